#pragma once
// The battle screen over a loopback server whose replies a test sets path by path: a
// logged-in player, six named characters, a held match state and a window frame that
// records what the screen asks of it.
#include <QString>
#include <QStringList>
#include <QWidget>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AccountServer.h"
#include "window/FrameControls.h"
#include "wire/Json.h"

class BattleScene;
class CharacterPanel;

class RecordingFrame : public FrameControls {
 public:
  std::map<TopBarButton, bool> shown;
  bool f5Blocked = true;
  QStringList opened;
  QStringList manualLinks;
  QList<Panel> panels;

  void setTopBarButtonShown(TopBarButton button, bool show) override { shown[button] = show; }
  void _f5_set(bool value) override { f5Blocked = value; }
  void openScreen(const QString& id) override { opened.append(id); }
  void openPanel(Panel panel) override { panels.append(panel); }
  QMetaObject::Connection onSurrenderPressed(QObject*, std::function<void()>) override { return {}; }
  void readyGameManual() override {}
  void openGameManualAt(const QString& link) override { manualLinks.append(link); }
  void refreshQuitBanner() override {}
  void readyOptions() override {}
  void setAccountOptionsEnabled(bool) override {}
};

class BattleFixture {
 public:
  static constexpr qint64 kPlayer = 21;
  static constexpr qint64 kOpponent = 34;
  static inline const QStringList kPlayerTeam = {QStringLiteral("Ember Vale"), QStringLiteral("Moss Warden"),
                                                 QStringLiteral("Tag:Keeper")};
  static inline const QStringList kOpponentTeam = {QStringLiteral("Ash Rider"), QStringLiteral("Cold Lantern"),
                                                   QStringLiteral("Reed Widow")};
  static inline const QString kMatchState = QStringLiteral("battle/classes/match_state/");
  static inline const QString kUser = QStringLiteral("/get/user/");

  BattleFixture();
  ~BattleFixture();

  // A state of the match with every member the screen reads: the player's characters are
  // 1-3 with health 100, 90, 80, the opponent's 4-6 with 70, 60, 50; playerFirst puts the
  // player into the first entry of "users_state".
  static wire::Json matchState(bool playerFirst = true, int turn = 0);
  // The player state of a user in a state.
  static wire::Json& playerOf(wire::Json& state, qint64 user);

  void hold(const wire::Json& state);
  // Builds the screen and waits until its loading gate has passed or it went back to the lobby.
  BattleScene& open();
  // Builds the screen and checks that it sends the player back to the lobby with a warning
  // and lets the match go.
  void openExpectingTheLobby();
  // Builds the screen and returns at once, in the middle of its loading.
  BattleScene& build();
  void close();

  void respond(const QString& path, const std::string& body, int status = 200) { _server.respond(path, body, status); }
  // The reply of path to a request whose body holds the text bodyHolds (path written as the server sees it).
  void respondTo(const std::string& path, const std::string& bodyHolds, const std::string& body) {
    _server.http().respondTo(path, bodyHolds, 200, body);
  }
  std::vector<wire::Json> bodiesOf(const QString& path) const { return _server.bodiesOf(path); }
  // Requests on path wait for releaseHeld() before they are answered.
  void holdOn(const QString& path) { _server.http().holdOn("/" + path.toStdString()); }
  int heldRequests() { return _server.http().held(); }
  void releaseHeld() { _server.http().release(1); }
  static bool waitFor(const std::function<bool()>& done);

  GlobalServices& services() const { return *_server; }
  RecordingFrame& frame() { return _frame; }
  BattleScene& scene() const { return *_scene; }
  CharacterPanel& panel(int panelSlot) const;
  QString text(const QString& label) const;

 private:
  AccountServer _server;
  Listener _listener;
  RecordingFrame _frame;
  std::unique_ptr<QWidget> _host;
  BattleScene* _scene = nullptr;
};
