/*
 * Logs a player in against the loopback server and builds the battle screen in a host widget. The
 * constructor fills the character, skill and rank caches before any screen exists; a test then
 * stores a match state through hold(), and open() or build() creates the scene. waitFor() keeps
 * the event loop running, so replies and timers are handled while a test waits. The host widget
 * owns the scene, so _scene is a borrowed pointer that is valid only between build() and close().
 */
#include "BattleFixture.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QtTest>

#include "TestRecords.h"
#include "data/characters/Characters.h"
#include "data/ranks/Ranks.h"
#include "data/skills/Skills.h"
#include "data/users/Users.h"
#include "ingame/battle/BattleScene.h"
#include "ingame/battle/panels/CharacterPanel.h"
#include "singletons/BattleManager.h"
#include "singletons/LoggedUser.h"

namespace {

constexpr int kWait = 20000;  // ms; a bound on waiting, never a measure

wire::Json named(qint64 id, const QString& name) {
  wire::Json record = characterRecord(id);
  record["name"] = name.toStdString();
  return record;
}

wire::Json member(qint64 character, int health) {
  // Skill 11 is one of the 24 that the constructor loads. Costs and classes hold five entries
  // each, and the poll test drops one of them to get a malformed state.
  wire::Json skill{{"id_skill", 11},       {"chakra", {1, 0, 0, 0, 0}}, {"classes", {1, 0, 0, 0, 0}},
                   {"current_cooldown", 0}, {"cooldown", 1},          {"targetType", 8},
                   {"targetMultiple", false}, {"canUse", true}};
  return {{"id_character", character}, {"health", health}, {"effects", wire::Json::array()},
          {"skills", {skill, skill, skill, skill}}};
}

}  // namespace

BattleFixture::BattleFixture() {
  GlobalServices& globals = *_server;
  LoggedUser& session = globals.loggedUser();
  session.current_user = globals.users().getUserWithData(kPlayer, &_listener, &Listener::finished, userObject(kPlayer));
  session.sk = QStringLiteral("sk-21");
  // The digest array lists the records by id, from 1.
  std::vector<wire::Json> roster;
  for (int k = 0; k < 3; ++k) roster.push_back(named(k + 1, kPlayerTeam[k]));
  for (int k = 0; k < 3; ++k) roster.push_back(named(k + 4, kOpponentTeam[k]));
  loadCached(globals, globals.characters(), wire::RecordKind::Character, roster, &Characters::loadCharacters);
  // Four skills each, character c owning 4c-3 to 4c.
  std::vector<wire::Json> skills;
  // Integer division finds the owner: id 4 gives 7/4 = 1, id 5 gives 8/4 = 2 and id 24 gives 27/4
  // = 6.
  for (qint64 id = 1; id <= 4 * 6; ++id) skills.push_back(skillRecord(id, (id + 3) / 4));
  loadCached(globals, globals.skills(), wire::RecordKind::Skill, skills, &Skills::loadSkills);
  loadCached(globals, globals.ranks(), wire::RecordKind::Rank, {rankRecord(1)}, &Ranks::loadRanks);
  respond(kUser, userObject(kPlayer).dump());
  respond(kMatchState, "");
}

BattleFixture::~BattleFixture() { close(); }

wire::Json BattleFixture::matchState(bool playerFirst, int turn) {
  const wire::Json player{{"id_user", kPlayer},
                          {"team", {member(1, 100), member(2, 90), member(3, 80)}},
                          {"chakra_pool", {1, 0, 2, 0}}};
  const wire::Json opponent{{"id_user", kOpponent},
                            {"team", {member(4, 70), member(5, 60), member(6, 50)}},
                            {"chakra_pool", {0, 1, 0, 0}}};
  // The server time lies 10 s after the turn start, so a screen opened on this state begins with
  // 10 s elapsed.
  return {{"users_state", playerFirst ? wire::Json{player, opponent} : wire::Json{opponent, player}},
          {"turn", turn},
          {"turnStartTime", 1767168000},
          {"matchServerTime", 1767168010},
          {"chat", nullptr},
          {"id_match", 77},
          {"match_type", 1}};
}

// Returns a reference into the state, so a test can edit it in place. An id that doesn't match the
// first entry yields the second.
wire::Json& BattleFixture::playerOf(wire::Json& state, qint64 user) {
  wire::Json& players = state["users_state"];
  return players[0]["id_user"] == user ? players[0] : players[1];
}

void BattleFixture::hold(const wire::Json& state) { services().battleManager().set_matchState(state); }

BattleScene& BattleFixture::open() {
  build();
  // Going back to the lobby also ends the wait; otherwise a refused state would cost the full 20
  // s.
  waitFor([&] { return _scene->finished_loading() || !_frame.opened.isEmpty(); });
  return *_scene;
}

void BattleFixture::openExpectingTheLobby() {
  // Must come before open(): only a message logged after this call is matched, and the test fails
  // if none arrives.
  QTest::ignoreMessage(QtWarningMsg, QRegularExpression("back to the lobby"));
  open();
  QVERIFY(waitFor([&] { return !_frame.opened.isEmpty(); }));
  QCOMPARE(_frame.opened, QStringList{"Lobby"});
  QVERIFY(!services().battleManager().during_match());
}

BattleScene& BattleFixture::build() {
  close();
  _host = std::make_unique<QWidget>();
  auto* layout = new QVBoxLayout(_host.get());
  _scene = new BattleScene(_frame, _host.get());
  layout->addWidget(_scene);
  _host->resize(1280, 720);
  _host->show();
  return *_scene;
}

void BattleFixture::close() {
  // Deleting the host deletes the scene as its child, so the pointer is cleared right after.
  _host.reset();
  _scene = nullptr;
}

bool BattleFixture::waitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, kWait); }

CharacterPanel& BattleFixture::panel(int panelSlot) const { return _scene->panel(panelSlot); }

QString BattleFixture::text(const QString& label) const {
  const auto* found = _scene->findChild<QLabel*>(label);
  return found ? found->text() : QString();
}
