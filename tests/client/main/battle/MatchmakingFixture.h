#pragma once
// The battle page, its searching box and the poller over a loopback server whose replies a
// test sets path by path, with a logged-in player and a fake lobby root. By default the
// server answers as for a player who searches nothing and is in no match.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AccountServer.h"
#include "FakeLobby.h"
#include "wire/Json.h"

class BattlePage;
class BattleSearchTick;
class SearchingBox;

class MatchmakingFixture {
 public:
  static constexpr qint64 kPlayer = 21;
  static constexpr qint64 kOpponent = 34;
  static inline const QString kPlayerName = QStringLiteral("Mara Quill");
  static inline const QString kOpponentName = QStringLiteral("Ivo Brand");
  static inline const QString kIsSearching = QStringLiteral("battle/matchmaking/is_searching/");
  static inline const QString kMatchState = QStringLiteral("battle/classes/match_state/");
  static inline const QString kSetTeam = QStringLiteral("set/team/");

  MatchmakingFixture();
  ~MatchmakingFixture();

  // "battle/matchmaking/<kind>/<step>/".
  static QString path(int kind, const char* step);
  // A first match state with every member the battle reads.
  static wire::Json matchState();

  void respond(const QString& path, const std::string& body) { _server.respond(path, body); }
  // The reply of the name look-ups ("get/user/" with a name), or of the look-up of one name.
  void answerLookUp(const std::string& body);
  void answerLookUpOf(const QString& name, const std::string& body);
  // The bodies of the name look-ups sent so far.
  std::vector<wire::Json> lookUps() const;

  // The lobby entry: the page, the box and the poller as the root builds them.
  void open();
  void close();
  // Entry with the server's default replies, until the queue is idle.
  void reachIdle();
  // Then a press of the kind (the private kind with the opponent's name typed) until the
  // server took the entry and the poll timer runs.
  void reachSearching(int kind);

  GlobalServices& services() const { return *_server; }
  FakeLobby& lobby() { return _lobby; }
  BattlePage& page() const { return *_page; }
  SearchingBox& box() const { return *_box; }
  QWidget& host() const { return *_host; }

  std::vector<wire::Json> bodiesOf(const QString& path) const { return _server.bodiesOf(path); }
  int requestsOn(const QString& path) const { return _server.requestsOn(path); }
  bool waitForRequests(const QString& path, int count) const;
  static bool waitFor(const std::function<bool()>& done);

  QPushButton* kindButton(int kind) const;
  QPushButton* cancelButton(int kind) const;
  QLabel* counter(int kind) const;
  QPushButton* queueCancel() const;
  QLabel* leftCounter() const;
  QLabel* queueText() const;
  QLineEdit* enemyName() const;
  QLabel* entryMessage() const;
  QTimer* lockTimer() const;
  QTimer* pollTimer() const;

  // As the player does.
  void press(QAbstractButton* button) const;
  // Lets a running timer end now, through its own timeout.
  static bool expire(QTimer* timer);

 private:
  template <class T>
  T* node(QObject* root, const QString& name) const {
    return root->findChild<T*>(name);
  }

  AccountServer _server;
  Listener _listener;
  FakeLobby _lobby;
  std::unique_ptr<QWidget> _host;
  BattlePage* _page = nullptr;
  SearchingBox* _box = nullptr;
  BattleSearchTick* _tick = nullptr;
};
