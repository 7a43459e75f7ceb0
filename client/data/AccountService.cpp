/*
 * Chooses the download requests for a record's picture kind, routes each reply into that record
 * and keeps a list of records that have held a video. The reply callbacks hold the record by plain
 * reference, so they rely on the record, passed as the request's caller, still living when they
 * run. The video list holds QPointers instead, which turn null when a record is destroyed.
 */
#include "data/AccountService.h"

#include "data/AccountRecord.h"
#include "data/RequestSender.h"

AccountService::AccountService(ServiceContext& context, QString picturesPath, QObject* parent)
    : QObject(parent), _context(context), _picturesPath(std::move(picturesPath)) {}

void AccountService::reset() {
  _defaultPicture.clear();
  _updating.reset();
}

void AccountService::loadDefaultPicture(const PictureSource& source, const QString& digest) {
  syncPicture(_context, this, source, digest, _defaultPicture, _updating, false);
}

void AccountService::loadPictures(AccountRecord& record, const QString& id, const QString& videoName) {
  const QString path = _context.url(_picturesPath + id);
  RequestSender& requests = _context.requests;
  switch (record.getHasImageType()) {
    case 1:
      requests.server_download_image(path + ".png", &record,
                                     [&record](const QImage& picture) { record._picture_arrived(picture); });
      break;
    case 2:
      // videoName is copied into the callback, since the reply may come after this call has
      // returned.
      requests.server_download_ogv(path + ".ogv", &record, [&record, videoName](const QByteArray& bytes) {
        record._video_arrived(bytes, videoName);
      });
      requests.server_download_image(path + ".png", &record,
                                     [&record](const QImage& picture) { record._still_arrived(picture); });
      break;
    default:
      record.announceLoaded();
      break;
  }
}

void AccountService::trackVideo(AccountRecord& record) {
  _withVideo.removeAll(nullptr);
  // A record that loads its pictures again is tracked again; without this test its path would be
  // listed twice.
  if (!_withVideo.contains(&record)) _withVideo.append(&record);
}

QStringList AccountService::videosInUse() const {
  // Null entries must go first, because the loop dereferences each pointer.
  _withVideo.removeAll(nullptr);
  QStringList paths;
  for (const QPointer<AccountRecord>& record : _withVideo) {
    if (const std::optional<QString> path = record->video()) paths.append(*path);
  }
  return paths;
}
