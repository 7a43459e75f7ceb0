#pragma once
// The lobby's clan page: a clan looked up by name, shown with its texts, bio and members by
// role; for the player's own clan the leave action and, with the "manage" right, the manage
// view; for a player without a clan the invitations and the create-clan form. Every load
// carries its own number, so replies of an older load never fill a newer one.
#include <QList>
#include <QPointer>
#include <QString>
#include <QFrame>

#include <memory>
#include <optional>

#include "wire/Json.h"

class Clan;
class QImage;
class LobbyControls;
class QLabel;
class QTimer;
class VideoPlayer;

namespace Ui {
class ClanProfilePage;
}

class ClanProfilePage : public QFrame {
  Q_OBJECT
 public:
  static inline const QString kSearchCaption = QStringLiteral("Clanname Search:");
  static constexpr int kBioDelayMs = 2000;

  ClanProfilePage(LobbyControls& lobby, QWidget* parent = nullptr);
  ~ClanProfilePage() override;

  // The clan shown; null before the first clan and after leaving.
  const std::shared_ptr<Clan>& current_clan_profile() const { return _current; }

  void loadClanless();
  void loadClan(const std::shared_ptr<Clan>& clan);
  // The clan look-up by name: the search field, ranking rows, invitation rows, a new clan.
  void _on_SearchClan_text_entered(const QString& name);
  // The lobby switched to this page: the player's own clan unless one is shown, or the
  // clanless view.
  void openedByLobby();
  // A new picture of clan (an upload's preview, the server's copy, or the one put back),
  // shown in both views while the page shows that clan; video: what plays over it.
  void showClanpic(qint64 clan, const QImage& still, const std::optional<QString>& video);
  // Stops both views' videos of clan, while the page shows it.
  void stopClanVideos(qint64 clan);

 signals:
  // A look-up started: the lobby shows this page alone.
  void pageWanted();
  // A member or invited player was pressed.
  void profileRequested(const QString& name);
  // The manage view's picture-change button.
  void updateClanProfilePressed();

 private slots:
  void _on_Manage_pressed();
  void _on_Back_pressed();
  void _on_Leave_pressed();
  void _on_Disband_pressed();
  void _on_Confirm_pressed();
  void _on_ConfirmLeaveLeader_pressed();
  void _on_ConfirmDisband_pressed();
  void _on_AddRole_Button_pressed();
  void _on_Bio_text_changed();
  void _on_BioTimer_timeout();
  void _on_Bio_meta_clicked(const QString& link);

 private:
  enum class View { None, Clanless, ClanProfile, ClanManage, ClanLeave, ClanLeaveLeader, ClanDisband };

  void showView(View view);
  void hideButtons();
  void setMessage(const QString& message);
  void lockSearch(bool locked);
  void endLoading(const QString& message);
  void _clanFromName(int load, const QString& reply);
  void _clan_from_search_loaded();
  void _invites_reply(const QString& reply);
  void _roles_reply(int load, const QString& reply);
  void _members_reply(int load, const QString& reply);
  void fillTexts(const Clan& clan);
  void showPicture(QLabel* label, VideoPlayer* video, const Clan* clan);
  void showPicture(QLabel* label, VideoPlayer* video, const QImage& still, const std::optional<QString>& path);
  bool shows(qint64 clan) const;
  void buildManageView(const QList<wire::Json>& members, bool managing);
  void placeButtons();
  void leaveOrDisband(const QString& path, const wire::Json& body);
  void _accept_reply(const QString& reply);
  void clearRows(QWidget* list);
  void appendRow(QWidget* list, QWidget* row);
  bool showsOwnClan() const;
  // Looks the player's own clan up again, which rebuilds the page from the server's state.
  void showOwnClanAgain();

  std::unique_ptr<Ui::ClanProfilePage> ui;
  LobbyControls& _lobby;
  std::shared_ptr<Clan> _current;
  std::shared_ptr<Clan> clan_from_search;
  QList<wire::Json> _roles;
  bool _rolesLoaded = false;
  int leaveMemberCount = 0;
  // The number of the load under way; a reply of any other load is passed over.
  int _load = 0;
  QPointer<QObject> _invitesGuard;
  QTimer* _bioTimer;
  VideoPlayer* _profileVideo;
  VideoPlayer* _manageVideo;
};
