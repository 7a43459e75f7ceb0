/*
 * Holds a server object both as parsed JSON and as compact text, and moves downloaded pictures
 * into the storage a subclass provides through setPicture and setVideo. loadPictures goes out
 * through the service, which calls back one of the arrival methods. Those store the result before
 * they emit, so a listener to finished_loading finds it in place.
 */
#include "data/AccountRecord.h"

#include "data/AccountService.h"
#include "data/CacheFiles.h"
#include "wire/CompactJson.h"
#include "wire/Fields.h"
#include "wire/Level.h"

AccountRecord::AccountRecord(AccountService& service) : QObject(nullptr), _service(service) {}

int AccountRecord::getLevel() const { return wire::level(getXP()); }

QString AccountRecord::getLadderRank() const {
  // An absent rank also reads as 0 and shows as "Unranked"; place 7 gives "#7".
  const qint64 place = whole("ladder_rank");
  return place == 0 ? QStringLiteral("Unranked") : QStringLiteral("#%1").arg(place);
}

void AccountRecord::keep(const wire::Json& object) {
  data = object;
  _json = QString::fromStdString(wire::compact(data));
}

void AccountRecord::setPictureState(const PictureState& state) {
  setHasImageType(state.kind);
  setPicture(state.still);
  setVideo(state.video);
  // The service must know the record again, or videosInUse would leave out the restored file.
  if (state.video) _service.trackVideo(*this);
}

void AccountRecord::setHasImageType(qint64 kind) {
  // Without this test, assigning by key to a null data would make it an object holding nothing but
  // "hasImage".
  if (!data.is_object()) return;
  data["hasImage"] = kind;
  _json = QString::fromStdString(wire::compact(data));
}

void AccountRecord::loadPictures(const QString& id, const QString& videoName) {
  _service.loadPictures(*this, id, videoName);
}

void AccountRecord::_picture_arrived(const QImage& picture) {
  setPicture(picture);
  emit finished_loading();
}

// With a video, the video's arrival is what announces the record.
void AccountRecord::_still_arrived(const QImage& picture) { setPicture(picture); }

void AccountRecord::_video_arrived(const QByteArray& bytes, const QString& videoName) {
  // An empty body is a failed download; a failed write leaves nothing to play. Either way
  // there is no video, but the record is still done loading.
  const std::optional<QString> path =
      bytes.isEmpty() ? std::nullopt : _service.context().files.saveTempFile(videoName, bytes);
  setVideo(path);
  if (path) _service.trackVideo(*this);
  emit finished_loading();
  if (path) emit finished_loading_ogv();
}

QString AccountRecord::text(std::string_view key) const {
  return QString::fromStdString(wire::textOr(data, key, ""));
}

qint64 AccountRecord::whole(std::string_view key, qint64 fallback) const {
  return wire::wholeOr(data, key, fallback);
}

bool AccountRecord::truthIn(const wire::Json& object, std::string_view key) {
  // A missing key and a value that is no object both end at end(), so one test covers them. The
  // number 0.5 gives true, the text "1" false.
  auto it = object.is_object() ? object.find(key) : object.end();
  if (it == object.end()) return false;
  if (it->is_boolean()) return it->get<bool>();
  if (it->is_number()) return it->get<double>() != 0;
  return false;
}
