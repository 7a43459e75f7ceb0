#pragma once
// What user and clan records share: the object the server sent, the getters both read the
// same way, and the picture by picture kind ("hasImage" 0: the service's default picture,
// 1: a still picture, 2: a still picture and a short video kept in a temporary file).
// Account records are fetched afresh on every use, never cached, and live as long as a
// shared pointer holds them.
#include <QImage>
#include <QObject>
#include <QString>

#include <optional>
#include <string_view>

#include "wire/Json.h"

class AccountService;
struct ServiceContext;

class AccountRecord : public QObject {
  Q_OBJECT
 public:
  wire::Json data;  // null until an object with the right forms has arrived
  QString _json;    // data as compact JSON text

  qint64 getHasImageType() const { return whole("hasImage"); }
  qint64 getXP() const { return whole("xp"); }
  qint64 getWins() const { return whole("win"); }
  qint64 getLoses() const { return whole("lose"); }
  int getLevel() const;
  QString getLadderRank() const;  // "Unranked" for 0, else "#" and the place

  // The picture as the record holds it: what an upload keeps aside to put back when refused.
  struct PictureState {
    qint64 kind = 0;
    QImage still;
    std::optional<QString> video;
  };
  PictureState pictureState() const { return {getHasImageType(), still(), video()}; }
  void setPictureState(const PictureState& state);
  // Local changes an upload makes before the server's copy comes again.
  void setHasImageType(qint64 kind);
  void setStill(const QImage& picture) { setPicture(picture); }
  void clearVideo() { setVideo(std::nullopt); }

 signals:
  // After the first load, and again after every reload of the pictures.
  void finished_loading();
  // After finished_loading, when a video has been written to its temporary file.
  void finished_loading_ogv();

 protected:
  explicit AccountRecord(AccountService& service);

  void keep(const wire::Json& object);

  // Has the service download the pictures of the kind data names now; id names the files on
  // the server, videoName the temporary file. Any kind but 1 and 2 announces
  // finished_loading at once.
  void loadPictures(const QString& id, const QString& videoName);
  virtual void setPicture(const QImage& picture) = 0;
  virtual void setVideo(const std::optional<QString>& path) = 0;
  virtual QImage still() const = 0;
  virtual std::optional<QString> video() const = 0;

  QString text(std::string_view key) const;
  qint64 whole(std::string_view key, qint64 fallback = 0) const;
  bool truth(std::string_view key) const { return truthIn(data, key); }
  // A boolean, or a number other than 0; false for anything else.
  static bool truthIn(const wire::Json& object, std::string_view key);

 private:
  friend class AccountService;  // hands the pictures in
  void _picture_arrived(const QImage& picture);
  void _still_arrived(const QImage& picture);
  void _video_arrived(const QByteArray& bytes, const QString& videoName);
  void announceLoaded() { emit finished_loading(); }

  AccountService& _service;
};
