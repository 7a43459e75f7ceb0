/*
 * Puts the battle page, the searching box and the poller in one host widget and runs them against
 * scripted server replies. The constructor signs the player in and sets replies for an idle lobby;
 * a test overrides some of them, then calls open(), which builds the widgets. reachIdle() and
 * reachSearching() call open() themselves and drive the page to a known point. Waiting runs the
 * event loop, so replies and timers are handled only inside the wait helpers, and widgets are
 * looked up by object name after open().
 */
#include "MatchmakingFixture.h"

#include <QHBoxLayout>
#include <QtTest>

#include "data/users/Users.h"
#include "ingame/main/battle/BattlePage.h"
#include "ingame/main/battle/BattleSearchTick.h"
#include "ingame/main/battle/SearchingBox.h"
#include "singletons/LoggedUser.h"
#include "PlayerInput.h"
#include "wire/CompactJson.h"

namespace {

constexpr int kWait = 20000;  // ms; a bound on waiting, never a measure
// Both tables are indexed by kind, 0 to 2, and must keep the same order; the index is not checked.
const char* const kSegments[] = {"ranked", "quick", "private"};
const char* const kPrefixes[] = {"Ranked", "Quick", "Private"};

QString named(int kind, const char* what) { return QString::fromLatin1(kPrefixes[kind]) + QString::fromLatin1(what); }

}  // namespace

MatchmakingFixture::MatchmakingFixture() {
  LoggedUser& session = _server->loggedUser();
  session.current_user = _server->users().getUserWithData(kPlayer, &_listener, &Listener::finished, userObject(kPlayer));
  session.sk = QStringLiteral("sk-21");
  // The record the team save fetches again; the name look-ups share its path.
  respond(QStringLiteral("/get/user/"), wire::compact(userObject(kPlayer)));
  // Look-ups go to the same path as the record above and are told apart by the "username" key in
  // the request body.
  answerLookUp(wire::compact(wire::Json{{"id_user", kOpponent}, {"name", kOpponentName.toStdString()}}));
  // Empty replies mean no search and no match, so a fixture left as it is opens idle.
  respond(kIsSearching, "");
  respond(kMatchState, "");
  respond(kSetTeam, "1");
  for (int kind = 0; kind < 3; ++kind) {
    respond(path(kind, "enter"), "OK");
    // A search stays under way until a test replaces this reply.
    respond(path(kind, "update"), "SEARCHING");
    respond(path(kind, "exit"), "");
  }
}

// The destructor body runs before the members are destroyed, so the widgets go while the lobby and
// server they use still exist.
MatchmakingFixture::~MatchmakingFixture() { close(); }

QString MatchmakingFixture::path(int kind, const char* step) {
  return QStringLiteral("battle/matchmaking/%1/%2/").arg(QString::fromLatin1(kSegments[kind]), QString::fromLatin1(step));
}

// Built anew with fixed values on each call, so a test may alter its copy and two calls compare
// equal. The signed-in player comes first in users_state, and turn is 0.
wire::Json MatchmakingFixture::matchState() {
  wire::Json skill{{"id_skill", 11},     {"chakra", {1, 0, 0, 0, 0}}, {"classes", {1, 0, 0, 0, 0}},
                   {"current_cooldown", 0}, {"cooldown", 1},          {"targetType", 8},
                   {"targetMultiple", false}, {"canUse", true}};
  wire::Json member{{"id_character", 4}, {"health", 100}, {"effects", wire::Json::array()},
                    {"skills", {skill, skill, skill, skill}}};
  auto player = [&](qint64 id) {
    return wire::Json{{"id_user", id}, {"team", {member, member, member}}, {"chakra_pool", {1, 0, 0, 0}}};
  };
  return {{"users_state", {player(kPlayer), player(kOpponent)}},
          {"turn", 0},
          {"turnStartTime", 1767168000},
          {"matchServerTime", 1767168000},
          {"chat", nullptr},
          {"id_match", 77},
          {"match_type", 1}};
}

void MatchmakingFixture::answerLookUp(const std::string& body) {
  _server.http().respondTo("/get/user/", "\"username\":", 200, body);
}

// The closing quote is part of the match, so an answer for "Ann" is not given for "Anna". The
// match also relies on a compact body, with no space after the colon.
void MatchmakingFixture::answerLookUpOf(const QString& name, const std::string& body) {
  _server.http().respondTo("/get/user/", "\"username\":\"" + name.toStdString() + "\"", 200, body);
}

// The team save's record fetch shares this path, so bodies without a username are left out.
std::vector<wire::Json> MatchmakingFixture::lookUps() const {
  std::vector<wire::Json> found;
  for (const wire::Json& body : bodiesOf(QStringLiteral("get/user/"))) {
    if (body.contains("username")) found.push_back(body);
  }
  return found;
}

// May be called again: the earlier widgets are closed first. The layout gives the box and page to
// the host, and the tick has the host as its parent, so deleting the host deletes all three. The
// box is made before the page, which takes a reference to it.
void MatchmakingFixture::open() {
  close();
  _host = std::make_unique<QWidget>();
  auto* layout = new QHBoxLayout(_host.get());
  _box = new SearchingBox(_server->frameClock());
  _page = new BattlePage(_lobby, *_box);
  layout->addWidget(_box);
  layout->addWidget(_page);
  _tick = new BattleSearchTick(_lobby, *_page, _host.get());
  _host->resize(900, 600);
  _host->show();
}

// The raw pointers are cleared because what they point to died with the host.
void MatchmakingFixture::close() {
  _host.reset();
  _page = nullptr;
  _box = nullptr;
  _tick = nullptr;
}

void MatchmakingFixture::reachIdle() {
  open();
  // The queue is empty from the start, so the request count is what shows that entry has asked.
  QVERIFY(waitFor([&] { return requestsOn(kIsSearching) == 1 && !_lobby.queue.has_value(); }));
  QVERIFY(waitFor([&] { return pollTimer()->isActive(); }));  // the match-state reply: no match
}

void MatchmakingFixture::reachSearching(int kind) {
  reachIdle();
  // A private match needs an opponent, so the name is typed before the button is pressed.
  if (kind == 2) typeInto(enemyName(), kOpponentName);
  press(kindButton(kind));
  QVERIFY(waitForRequests(path(kind, "enter"), 1));
  QVERIFY(waitFor([&] { return pollTimer()->isActive(); }));
  QCOMPARE(_lobby.queue, std::optional<int>(kind));
}

// Takes at least count requests, so it cannot prove that no more were sent; tests use requestsOn()
// for that.
bool MatchmakingFixture::waitForRequests(const QString& path, int count) const {
  return waitFor([&] { return requestsOn(path) >= count; });
}

// Returns true as soon as the condition holds and false once kWait has passed.
bool MatchmakingFixture::waitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, kWait); }

// The kind's prefix and the suffix make the object name: kind 1 with "Battle" finds "QuickBattle".
QPushButton* MatchmakingFixture::kindButton(int kind) const { return node<QPushButton>(_page, named(kind, "Battle")); }
QPushButton* MatchmakingFixture::cancelButton(int kind) const { return node<QPushButton>(_page, named(kind, "Cancel")); }
QLabel* MatchmakingFixture::counter(int kind) const { return node<QLabel>(_page, named(kind, "Counter")); }
QPushButton* MatchmakingFixture::queueCancel() const { return node<QPushButton>(_box, QStringLiteral("QueueCancel")); }
QLabel* MatchmakingFixture::leftCounter() const { return node<QLabel>(_box, QStringLiteral("Counter")); }
QLabel* MatchmakingFixture::queueText() const { return node<QLabel>(_box, QStringLiteral("QueueText")); }
QLineEdit* MatchmakingFixture::enemyName() const { return node<QLineEdit>(_page, QStringLiteral("EnemyName")); }
QLabel* MatchmakingFixture::entryMessage() const { return node<QLabel>(_page, QStringLiteral("EntryMessage")); }
QTimer* MatchmakingFixture::lockTimer() const { return node<QTimer>(_page, QStringLiteral("Timer")); }
// The page has a child of the same name, the lock timer; searching below the tick is what picks
// the poll timer.
QTimer* MatchmakingFixture::pollTimer() const { return node<QTimer>(_tick, QStringLiteral("Timer")); }

void MatchmakingFixture::press(QAbstractButton* button) const { QTest::mouseClick(button, Qt::LeftButton); }

// Makes a running timer fire at once; a stopped one gives false, so a test cannot force a tick
// that was not due. start(0) also overwrites the interval. Success means the timer was seen
// inactive, so it has to be single-shot or be stopped by its handler, and replies to the tick's
// requests may still be on their way.
bool MatchmakingFixture::expire(QTimer* timer) {
  if (!timer->isActive()) return false;
  timer->start(0);
  return waitFor([timer] { return !timer->isActive(); });
}
