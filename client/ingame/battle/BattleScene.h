#pragma once
// The battle screen: plays one match from the state BattleManager holds. It sets the frame
// up, maps both teams onto its six character panels (the own team below, the opponent's
// above), polls the server for every new state, applies it to the panels and the turn clock,
// shows whose turn it is and sends the player's surrender.
#include <QMetaObject>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>

class CharacterPanel;
class FrameControls;
class TurnClock;
class TurnManager;
class UserCharacterPanel;

namespace Ui {
class BattleScene;
}

class BattleScene : public QWidget {
  Q_OBJECT
 public:
  static constexpr const char* kWaitingText = "WAITING FOR OPPONENT";
  static constexpr const char* kReadyText = "PRESS WHEN READY";

  explicit BattleScene(FrameControls& frame, QWidget* parent = nullptr);
  ~BattleScene() override;

  // Applies the held state to the panels and the turn display.
  void update_state();
  bool isUserCharacterFromAbsoluteSlot(int slot) const;

  // Panel slots 0-2 the own panels, 3-5 the enemy panels.
  CharacterPanel& panel(int panelSlot) const { return *_panels[panelSlot]; }
  TurnClock& clock() const { return *_clock; }

 signals:
  // The server ended the match: the end payload that followed "$$$" in a reply.
  void matchEnded(const QString& payload);

 private:
  void setUpFrame();
  // Builds the six panels from the held state; false when the state cannot be played.
  bool buildTeams();
  void showOwnTurn();
  void showEnemyTurn();
  // The border colours of the two team rows.
  void markActingTeam(const QString& own, const QString& enemy);
  void returnToLobby(const char* why);
  // Until the result panel exists, an ended match goes back to the lobby after the 2 s the
  // result would wait once confirmed.
  void leaveAfterTheEnd();
  // The frame's surrender, heard once per screen.
  void on_surrender_pressed();
  void _on_surrender_response(const QString& reply);

  std::unique_ptr<Ui::BattleScene> ui;
  FrameControls& _frame;
  std::array<CharacterPanel*, 6> _panels{};
  std::array<UserCharacterPanel*, 3> _ownPanels{};
  TurnClock* _clock;
  TurnManager* _turnManager;
  QMetaObject::Connection _surrender;
  bool _leaving = false;
};
