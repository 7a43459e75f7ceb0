/*
 * Carries a chosen picture from the file dialog to the server and turns the reply into a change of
 * the user or clan record. Each of the two pictures has its own track, so a user upload and a clan
 * upload can run side by side. send() notes what to fall back to before it shows a preview; take()
 * sorts replies by number, keeps that fallback current and lets only the latest through to a
 * response method. After an accepted GIF the new picture is announced once the record reports its
 * video loaded.
 */
#include "ingame/main/uploads/PictureUploads.h"

#include "data/clans/Clan.h"
#include "data/clans/Clans.h"
#include "data/users/User.h"
#include "data/users/Users.h"
#include "ingame/main/uploads/UploadSequence.h"
#include "singletons/FileManager.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"
#include "window/filedialog/FileDialogBorrower.h"

namespace {

const QString kStill = QStringLiteral("p");
const QString kAnimated = QStringLiteral("g");

// The casts are unchecked. They hold because send() is given a User for _userpic and a Clan for
// _clanpic, and nothing else sets the records.
User& asUser(AccountRecord& record) { return static_cast<User&>(record); }
Clan& asClan(AccountRecord& record) { return static_cast<Clan&>(record); }

}  // namespace

PictureUploads::PictureUploads(FileDialogBorrower& dialog, const PictureLimits& limits, QObject* parent)
    : QObject(parent), _dialog(dialog), _limits(limits) {
  _userpic.sequence = new UploadSequence(QStringLiteral("set/userpic/"), this);
  _clanpic.sequence = new UploadSequence(QStringLiteral("set/clanpic/"), this);
  connect(_userpic.sequence, &UploadSequence::replied, this, [this](int number, const QString& reply, bool latest) {
    if (take(_userpic, number, reply, latest)) _request_userpic_response(reply);
  });
  connect(_clanpic.sequence, &UploadSequence::replied, this, [this](int number, const QString& reply, bool latest) {
    if (take(_clanpic, number, reply, latest)) _request_clanpic_response(reply);
  });
}

User* PictureUploads::user() const { return services().loggedUser().current_user.get(); }

Clan* PictureUploads::clan() const {
  const User* own = user();
  return own != nullptr ? own->getClan().get() : nullptr;
}

bool PictureUploads::mayManageClan() const {
  // clan() is non-null only when user() is, so user() needs no check of its own here.
  return clan() != nullptr && user()->getClanPermission(QStringLiteral("manage"));
}

void PictureUploads::_on_UpdateProfile_pressed() {
  _dialog.borrow(QStringLiteral("file_dialog_selected_userpic"), {QStringLiteral("Pictures (*.png *.jpg *.gif)")},
                 [this](const QString& path) { file_dialog_selected_userpic(path); });
}

void PictureUploads::_on_UpdateClanProfile_pressed() {
  if (!mayManageClan()) return;
  _dialog.borrow(QStringLiteral("file_dialog_selected_clanpic"), {QStringLiteral("Pictures (*.png *.gif)")},
                 [this](const QString& path) { file_dialog_selected_clanpic(path); });
}

void PictureUploads::file_dialog_selected_userpic(const QString& path) {
  const std::shared_ptr<User>& own = services().loggedUser().current_user;
  if (!own) return;
  const std::optional<ChosenPicture> chosen = readChosenPicture(path, PictureOwner::User, _limits);
  if (!chosen) return;
  wire::Json body{{"id_user", own->getID()},
                  {"pic_data", chosen->pic_data.toStdString()},
                  {"sk", services().loggedUser().skValue()}};
  send(_userpic, own, *chosen, std::move(body));
}

void PictureUploads::file_dialog_selected_clanpic(const QString& path) {
  // The right may have gone while the dialog was open.
  if (!mayManageClan()) return;
  const std::optional<ChosenPicture> chosen = readChosenPicture(path, PictureOwner::Clan, _limits);
  if (!chosen) return;
  const std::shared_ptr<Clan> own = user()->getClan();
  wire::Json body{{"id_user", user()->getID()},
                  {"id_clan", own->getID()},
                  {"pic_data", chosen->pic_data.toStdString()},
                  {"sk", services().loggedUser().skValue()}};
  if (!chosen->gif) emit clanpicChanged(own->getID(), chosen->preview, std::nullopt);
  send(_clanpic, own, *chosen, std::move(body));
}

void PictureUploads::send(Track& track, const std::shared_ptr<AccountRecord>& record, const ChosenPicture& chosen,
                          wire::Json body) {
  // The fallback is taken only when nothing is under way or the record is another one. In a burst
  // of uploads the record already holds a preview, and saving that would make a refusal restore a
  // picture the server never accepted. For the same reason this comes before setStill().
  if (track.sequence->idle() || track.record != record) {
    track.record = record;
    track.stored = record->pictureState();
    track.storedIsNew = false;
  }
  if (!chosen.gif) record->setStill(chosen.preview);
  body[chosen.gif ? "gif" : "png"] = true;
  track.previews.insert(track.sequence->send(std::move(body)), chosen.preview);
}

// Suppose uploads 2 and 3 are chosen while 1 waits for its reply: 3 replaces 2. Reply 1 arrives
// with latest false and only updates the fallback; reply 3 takes its own preview, drops the one
// left by 2 and returns true.
bool PictureUploads::take(Track& track, int number, const QString& reply, bool latest) {
  const QImage preview = track.previews.take(number);
  // An upload replaced while it waited is never answered.
  track.previews.removeIf([number](const auto& entry) { return entry.key() < number; });
  if (latest) return true;
  if (reply == kStill) {
    // A still kept meanwhile becomes the new fallback, without a video, and cancels an earlier
    // GIF's flag. A reply that is neither "p" nor "g" leaves the fallback alone.
    track.stored = {1, preview.isNull() ? track.stored.still : preview, std::nullopt};
    track.storedIsNew = false;
  } else if (reply == kAnimated) {
    track.storedIsNew = true;
  }
  return false;
}

void PictureUploads::_request_userpic_response(const QString& text) {
  User& own = asUser(*_userpic.record);
  if (text == kStill) {
    // The record has held this still since send(); only the type is left to set.
    own.setHasImageType(1);
    emit userpicChanged(own.getUserpic(), std::nullopt);
  } else if (text == kAnimated || _userpic.storedIsNew) {
    // Also reached when the latest upload is refused after an earlier GIF was kept: GIF 1 answered
    // "g", then still 2 refused, means the server holds GIF 1. The video is stopped and cleared
    // before the temporary files go, so that its file is no longer in use.
    emit userVideoStopped();
    own.clearVideo();
    emptyTemporaryVideos();
    own.setHasImageType(2);
    // Connected before the reload starts, so its end cannot be missed; a second GIF before that
    // end does not connect twice.
    connect(&own, &AccountRecord::finished_loading_ogv, this, &PictureUploads::pic_updated, Qt::UniqueConnection);
    services().loggedUser().update_user();
  } else {
    // Any other reply counts as a refusal and undoes the preview.
    own.setPictureState(_userpic.stored);
    emit userpicChanged(own.getUserpic(), own.getUserpicOgv());
  }
}

void PictureUploads::pic_updated() {
  User& own = asUser(*_userpic.record);
  // Works once per accepted GIF: without this, later video loads of the record would be announced
  // here too.
  disconnect(&own, &AccountRecord::finished_loading_ogv, this, &PictureUploads::pic_updated);
  emit userpicChanged(own.getUserpic(), own.getUserpicOgv());
}

// Follows the same three cases as the user's reply, but reloads through the clan's own init2() and
// names the clan in each signal.
void PictureUploads::_request_clanpic_response(const QString& text) {
  Clan& own = asClan(*_clanpic.record);
  if (text == kStill) {
    own.setHasImageType(1);
    emit clanpicChanged(own.getID(), own.getClanpic(), std::nullopt);
  } else if (text == kAnimated || _clanpic.storedIsNew) {
    emit clanVideosStopped(own.getID());
    own.clearVideo();
    emptyTemporaryVideos();
    own.setHasImageType(2);
    connect(&own, &AccountRecord::finished_loading_ogv, this, &PictureUploads::clanpic_updated, Qt::UniqueConnection);
    own.init2();
  } else {
    own.setPictureState(_clanpic.stored);
    emit clanpicChanged(own.getID(), own.getClanpic(), own.getClanpicOgv());
  }
}

void PictureUploads::clanpic_updated() {
  Clan& own = asClan(*_clanpic.record);
  disconnect(&own, &AccountRecord::finished_loading_ogv, this, &PictureUploads::clanpic_updated);
  emit clanpicChanged(own.getID(), own.getClanpic(), own.getClanpicOgv());
}

void PictureUploads::emptyTemporaryVideos() const {
  GlobalServices& globals = services();
  globals.fileManager().startRemoveTemp(globals.users().videosInUse() + globals.clans().videosInUse());
}
