#pragma once
// The lobby's user profile page: one player's account and ladder texts, player card, clan
// box and three match histories; the own profile with the hide-team toggle and the title
// button, another clanless player's with the invite button. Every other player is reached by
// a look-up by name, from the page's search field or from a link.
#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class AccountVideo;
class Character;
class Clan;
class ClanInfo;
class LobbyControls;
class MatchHistoryList;
class PlayerCard;
class QImage;
class QLineEdit;
class User;

namespace Ui {
class ProfilePage;
}

class ProfilePage : public QWidget {
  Q_OBJECT
 public:
  // container: the lobby page that holds this page.
  ProfilePage(LobbyControls& lobby, QWidget& container);
  ~ProfilePage() override;

  // The lobby's client pictures for the card.
  void setCardPictures(const QImage& background, const QImage& renders);

  // Fills the page from a record and asks for its histories. The profile is the player's own
  // only for the logged-in player's record itself.
  void loadUser(const std::shared_ptr<User>& user);
  const std::shared_ptr<User>& current_user_profile() const { return _current_user_profile; }

  // Look-ups by name: from links (which also hide the top-100 window) and from the search field.
  void _load_from_username(const QString& name);
  void _on_SearchUser_text_entered(const QString& text);

  QLineEdit* searchField() const;

  // The logged-in player's new picture, shown while the page shows the own profile.
  void showOwnUserpic(const QImage& still, const std::optional<QString>& video);
  // Stops the clan box's video.
  void stopClanVideo();

 signals:
  void titleOptionsPressed();
  // The own profile's picture-change button.
  void updateProfilePressed();
  // A user-name link of a history row.
  void nameLinkClicked(const QString& name);
  void characterPressed(Character* character);
  // The clan button, with the shown player's clan.
  void clanPressed(const std::shared_ptr<Clan>& clan);
  // A look-up from a link has begun.
  void linkLookUpStarted();

 private:
  void lookUp(const QString& name, bool fromLink);
  void _on_lookup_answer(const QString& reply, bool fromLink);
  void _on_user_loaded();
  void _check_loaded();
  void forgetSearchedUser();
  void showNotFound();
  void fillClan(const User& user);
  void fillTexts(const User& user);
  void requestHistories(const User& user);
  void request_response_last_matches(const QString& text);
  void _on_ClanClick_pressed();
  void _on_Invite_pressed();
  void _on_HideTeam_toggled(bool pressed);
  bool mayInvite() const;

  std::unique_ptr<Ui::ProfilePage> ui;
  LobbyControls& _lobby;
  QWidget& _container;
  PlayerCard* _card;
  ClanInfo* _clanInfo;
  AccountVideo* _userpicVideo;
  std::array<MatchHistoryList*, 3> _histories{};
  std::shared_ptr<User> _current_user_profile;
  std::shared_ptr<User> _user_from_search;
  bool _checkingLoaded = false;
  // Dropped with each new look-up or fill, so that a late reply reaches nobody.
  QPointer<QObject> _lookupGuard;
  QPointer<QObject> _historyGuard;
};
