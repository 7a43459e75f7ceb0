#pragma once
// What the user and clan services share: the way to the server and the cache, the default
// picture of every record without one of its own, the pending list the loading screen waits
// on, and the picture downloads of their records. A record sends nothing itself: its service
// asks the server and hands each reply to the record it is for, while that record lives.
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "data/PendingList.h"
#include "data/PictureSync.h"
#include "data/ServiceContext.h"
#include "platform/LazyImage.h"

class AccountRecord;

class AccountService : public QObject {
  Q_OBJECT
 public:
  ServiceContext& context() const { return _context; }
  // One element until the default picture is in.
  const PendingList& updating() const { return _updating; }
  // Forgets the default picture and starts the pending list again, for a new start-up.
  void reset();

  // Downloads the pictures of the kind the record's data names now; id names the files on
  // the server, videoName the temporary file of a video.
  void loadPictures(AccountRecord& record, const QString& id, const QString& videoName);
  // The temporary video files that records still alive hold.
  QStringList videosInUse() const;

 protected:
  // picturesPath: where the records' own pictures are, e.g. "/get/user/pics/".
  AccountService(ServiceContext& context, QString picturesPath, QObject* parent);
  void loadDefaultPicture(const PictureSource& source, const QString& digest);
  const QImage& defaultPicture() const { return _defaultPicture.image(); }

 private:
  friend class AccountRecord;  // tells which records hold a video
  void trackVideo(AccountRecord& record);

  ServiceContext& _context;
  QString _picturesPath;
  LazyImage _defaultPicture;
  PendingList _updating{1};
  // Records that have held a video; gone ones drop out when the list is read or grows.
  mutable QList<QPointer<AccountRecord>> _withVideo;
};
