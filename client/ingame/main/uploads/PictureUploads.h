#pragma once
// The lobby's picture uploads: the change buttons of the own picture and of the own clan's
// picture borrow the frame's file dialog; a chosen file is checked, previewed and sent whole
// as Base64; the replies update the user or clan record and tell the pages what to show.
// A refused upload puts back the picture the server still holds.
#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

#include "data/AccountRecord.h"
#include "ingame/main/uploads/ChosenPicture.h"

class Clan;
class FileDialogBorrower;
class UploadSequence;
class User;

class PictureUploads : public QObject {
  Q_OBJECT
 public:
  PictureUploads(FileDialogBorrower& dialog, const PictureLimits& limits, QObject* parent = nullptr);

  // The change buttons; the clan's only with a clan and the "manage" right.
  void _on_UpdateProfile_pressed();
  void _on_UpdateClanProfile_pressed();
  void file_dialog_selected_userpic(const QString& path);
  void file_dialog_selected_clanpic(const QString& path);

 signals:
  // The own picture for the summary and the own profile: the still, and the video to play
  // over it (nothing: no video).
  void userpicChanged(const QImage& still, const std::optional<QString>& video);
  // The summary's video stops and lets go of its file.
  void userVideoStopped();
  // The picture of clan for the clan page's views.
  void clanpicChanged(qint64 clan, const QImage& still, const std::optional<QString>& video);
  // Every video of clan's picture in the lobby stops and lets go of its file.
  void clanVideosStopped(qint64 clan);

 private:
  // The uploads of one record's picture.
  struct Track {
    UploadSequence* sequence = nullptr;
    std::shared_ptr<AccountRecord> record;
    // What the server holds as far as its replies have told.
    AccountRecord::PictureState stored;
    // A GIF was kept meanwhile: the server's new copy has to be fetched.
    bool storedIsNew = false;
    QHash<int, QImage> previews;  // by upload number; null for a GIF
  };

  void send(Track& track, const std::shared_ptr<AccountRecord>& record, const ChosenPicture& chosen, wire::Json body);
  // True when the reply is the latest one's, which the caller then applies.
  bool take(Track& track, int number, const QString& reply, bool latest);
  void _request_userpic_response(const QString& text);
  void _request_clanpic_response(const QString& text);
  void pic_updated();
  void clanpic_updated();
  // After "g": the videos still in use stay, the rest of the temporary videos go.
  void emptyTemporaryVideos() const;
  User* user() const;
  Clan* clan() const;
  bool mayManageClan() const;

  FileDialogBorrower& _dialog;
  PictureLimits _limits;
  Track _userpic;
  Track _clanpic;
};
