#include "data/AccountRecord.h"

#include "data/ServiceContext.h"
#include "singletons/FileManager.h"
#include "singletons/Requests.h"
#include "wire/CompactJson.h"
#include "wire/Fields.h"
#include "wire/Level.h"

AccountRecord::AccountRecord(ServiceContext& context, QString picturesPath)
    : QObject(nullptr), _context(context), _picturesPath(std::move(picturesPath)) {}

int AccountRecord::getLevel() const { return wire::level(getXP()); }

QString AccountRecord::getLadderRank() const {
  const qint64 place = whole("ladder_rank");
  return place == 0 ? QStringLiteral("Unranked") : QStringLiteral("#%1").arg(place);
}

void AccountRecord::keep(const wire::Json& object) {
  data = object;
  _json = QString::fromStdString(wire::compact(data));
}

void AccountRecord::loadPictures(const QString& id, const QString& videoName) {
  const QString path = _context.url(_picturesPath + id);
  switch (getHasImageType()) {
    case 1:
      _context.requests.server_download_image(path + ".png", this, &AccountRecord::_picture_arrived);
      break;
    case 2:
      _videoName = videoName;
      _context.requests.server_download_ogv(path + ".ogv", this, &AccountRecord::_video_arrived);
      _context.requests.server_download_image(path + ".png", this, &AccountRecord::_still_arrived);
      break;
    default:
      emit finished_loading();
      break;
  }
}

void AccountRecord::_picture_arrived(const QImage& picture) {
  setPicture(picture);
  emit finished_loading();
}

// With a video, the video's arrival is what announces the record.
void AccountRecord::_still_arrived(const QImage& picture) { setPicture(picture); }

void AccountRecord::_video_arrived(const QByteArray& bytes) {
  // An empty body is a failed download; a failed write leaves nothing to play. Either way
  // there is no video, but the record is still done loading.
  const std::optional<QString> path =
      bytes.isEmpty() ? std::nullopt : _context.files.saveTempFile(_videoName, bytes);
  setVideo(path);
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
  auto it = object.is_object() ? object.find(key) : object.end();
  if (it == object.end()) return false;
  if (it->is_boolean()) return it->get<bool>();
  if (it->is_number()) return it->get<double>() != 0;
  return false;
}
