#pragma once
// The battle screen: plays one match from the state BattleManager holds. It sets the frame
// up, loads both players' profiles behind the loading overlay, builds the six character
// panels (the own team below, the opponent's above), then polls the server for every new
// state, applies it to the panels, the clock and the energy counters, shows whose turn it is,
// passes the turn when the clock runs out, sends the player's surrender and shows the result.
#include <QMetaObject>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

#include "ingame/battle/turn/TurnData.h"
#include "wire/Json.h"

class BattleInfobox;
class BattleSounds;
class CharacterPanel;
class Chat;
class EnemyProfile;
class EnergyCounters;
class FrameControls;
class LoadingGate;
class MatchEnd;
class Menus;
class QLabel;
class QTimer;
class SkillTargeting;
class TurnClock;
class TurnManager;
class UserCharacterPanel;
class ProfileBox;
class UserProfile;

namespace Ui {
class BattleScene;
}

class BattleScene : public QWidget {
  Q_OBJECT
 public:
  static constexpr const char* kWaitingText = "WAITING FOR OPPONENT";
  static constexpr const char* kReadyText = "PRESS WHEN READY";
  static constexpr const char* kServerText = "WAITING FOR SERVER";
  static constexpr const char* kSurrenderPendingText = "SURRENDER PENDING";
  static constexpr const char* kTurnNotSentText = "THE TURN WAS NOT SENT: PRESS WHEN READY TO SEND IT AGAIN";
  // How long the loading overlay stays up at least.
  static constexpr int kLoadingMs = 1500;

  explicit BattleScene(FrameControls& frame, QWidget* parent = nullptr);
  ~BattleScene() override;

  // Applies the held state to the panels and the turn display.
  void update_state();
  bool isUserCharacterFromAbsoluteSlot(int slot) const;
  // Sends the own turn with the actions chosen so far; a turn the server did not take comes
  // back with every choice while its time lasts.
  void pass_turn();

  bool finished_loading() const;
  // Panel slots 0-2 the own panels, 3-5 the enemy panels.
  CharacterPanel& panel(int panelSlot) const { return *_panels[panelSlot]; }
  TurnClock& clock() const { return *_clock; }

  // The own turn's working data.
  const TurnData& turn() const { return _turn; }

  // The own (0) or the opponent's (1) player in the info box, with the click.
  void _on_Userpic_pressed(int which);

 signals:
  // The server ended the match: the end payload that followed "$$$" in a reply.
  void matchEnded(const QString& payload);

 private:
  void setUpFrame();
  void showPictures();
  void startProfiles();
  void _on_UserProfile_loaded();
  void _on_EnemyProfile_loaded();
  // The three panels of a side from its player state and rank; false when a record is missing.
  bool buildTeam(bool own, const ProfileBox& profile);
  // Panel slots 0-5: that panel's character in the info box, with the click.
  void _on_Facepic_pressed(int slot);
  void startMatch();
  void _on_LoadingTimer_timeout();
  void _on_Timer_timeout();
  void ownTurnSetUp(const std::vector<TurnData::Use>& reuses);
  void enemyTurnSetUp();
  void clearAim();
  void _on_Press_When_Ready_pressed();
  void _on_Exchange_Chakra_pressed();
  void update_chakra();
  // The sent turn back on screen after the server did not take it.
  void resumeTurn();
  void showWhoseTurn(bool own);
  void _on_options_changed();
  // The battle colours from the options.
  void loadOpt();
  void returnToLobby(const QString& why);
  // An end payload: the surrender waits no more and the winner check runs.
  void onMatchEnded(const QString& payload);
  void onResultShown(bool won);
  // The result was confirmed: the overlay comes up and the lobby opens 2 s later.
  void leaveAfterTheEnd();
  void on_pass_turn(const QString& reply);
  // The frame's surrender, heard once per screen; sent once the match is known and again
  // while it fails.
  void on_surrender_pressed();
  void sendSurrender();
  void _on_surrender_response(const QString& reply);
  void playClick();
  bool eventFilter(QObject* watched, QEvent* event) override;

  std::unique_ptr<Ui::BattleScene> ui;
  FrameControls& _frame;
  std::array<CharacterPanel*, 6> _panels{};
  std::array<UserCharacterPanel*, 3> _ownPanels{};
  TurnClock* _clock;
  TurnManager* _turnManager;
  EnergyCounters* _counters;
  Chat* _chat;
  UserProfile* _userProfile;
  EnemyProfile* _enemyProfile;
  BattleInfobox* _infobox;
  BattleSounds* _sounds;
  LoadingGate* _gate;
  MatchEnd* _end;
  QTimer* _loadingTimer;
  QLabel* _surrenderPending;
  QLabel* _turnNotSent;
  Menus* _menus;
  SkillTargeting* _targeting;
  QMetaObject::Connection _surrender;
  TurnData _turn;
  bool _ownTurnShown = false;
  // The turn last sent by pass_turn, what it carried and when its time ends (ms since the epoch).
  std::optional<long long> _passedTurn;
  TurnData _sentTurn;
  qint64 _sentDeadline = 0;
  // The surrender: pressed and not yet answered with an end.
  bool _surrenderWanted = false;
  bool _surrenderInFlight = false;
  bool _leaving = false;
};
