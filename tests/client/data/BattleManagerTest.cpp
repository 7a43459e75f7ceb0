// The match holder: which entry of the state is the player's and whose turn it is.
#include <QtTest>

#include "AccountServer.h"
#include "data/users/Users.h"
#include "singletons/BattleManager.h"
#include "singletons/LoggedUser.h"

namespace {

// Puts match states into BattleManager and reads back which entry is the logged-in player's, whose
// turn it is and which match id is held. The helper writes the first player's id as a number and
// the second's as text, so finding the player must work across both forms. The current user has to
// be set before the state is questioned, since the answers depend on it. By default that is player
// 9, who stands second in the state.
wire::Json state(const wire::Json& turn, qint64 first = 5, qint64 second = 9) {
  return {{"id_match", 31},
          {"match_type", 1},
          {"turn", turn},
          {"users_state", wire::Json::array({{{"id_user", first}}, {{"id_user", std::to_string(second)}}})}};
}

}  // namespace

// QtTest runs the private slots as tests in the order declared. A slot ending in _data only fills
// the rows of the test it is named after, and init and cleanup run around each row.
class BattleManagerTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void turns_data();
  void turns();
  void entries();
  void noAnswerOutsideAMatch_data();
  void noAnswerOutsideAMatch();
  void matchIdKeepsItsFirstValue();
  void aStateThatIsNoObjectIsHeldAsNone();

 private:
  std::unique_ptr<AccountServer> _server;
  Listener _listener;
};

// A new server for each row means that no held state, match id or passing flag carries over. The
// user is built from given data, so no reply has to be set for it.
void BattleManagerTest::init() {
  _server = std::make_unique<AccountServer>();
  (*_server)->loggedUser().current_user =
      (*_server)->users().getUserWithData(9, &_listener, &Listener::finished, userObject(9));
}

// Members are destroyed in reverse order, so without this the last server would outlive _listener,
// which its user was given as receiver.
void BattleManagerTest::cleanup() { _server.reset(); }

void BattleManagerTest::turns_data() {
  QTest::addColumn<qint64>("player");
  QTest::addColumn<wire::Json>("turn");
  QTest::addColumn<bool>("passing");
  QTest::addColumn<bool>("mine");
  // Odd turns belong to the second entry and even turns to the first. With players 5 and 9, turn 3
  // is 9's and turn 4 is 5's.
  QTest::newRow("second player, odd turn") << qint64(9) << wire::Json(3) << false << true;
  QTest::newRow("second player, even turn") << qint64(9) << wire::Json(4) << false << false;
  QTest::newRow("first player, even turn") << qint64(5) << wire::Json(4) << false << true;
  QTest::newRow("first player, odd turn") << qint64(5) << wire::Json("3") << false << false;
  // Turn 3 would be player 9's, but while the passed turn is on its way the answer is no, whatever
  // the parity.
  QTest::newRow("turn being sent") << qint64(9) << wire::Json(3) << true << false;
  // A text that gives no number makes it nobody's turn rather than counting as turn 0, which would
  // be even.
  QTest::newRow("turn not a number") << qint64(9) << wire::Json("third") << false << false;
  QTest::newRow("player in neither entry") << qint64(40) << wire::Json(3) << false << false;
}

void BattleManagerTest::turns() {
  QFETCH(qint64, player);
  QFETCH(wire::Json, turn);
  QFETCH(bool, passing);
  QFETCH(bool, mine);
  (*_server)->loggedUser().current_user =
      (*_server)->users().getUserWithData(player, &_listener, &Listener::finished, userObject(player));
  BattleManager& battle = (*_server)->battleManager();
  battle.set_during_match(true);
  battle.set_matchState(state(turn));
  battle.set_turn_passed_request(passing);
  QCOMPARE(battle.is_my_turn(), mine);
}

void BattleManagerTest::entries() {
  BattleManager& battle = (*_server)->battleManager();
  battle.set_during_match(true);
  battle.set_matchState(state(3, 9, 5));
  QCOMPARE(battle.get_user(), state(3, 9, 5)["users_state"][0]);
  QVERIFY(battle.user_is_first());
  // The new state moves the player from the first entry to the second, so the answers must follow
  // the state now held and not the one read before.
  battle.set_matchState(state(3));
  QCOMPARE(battle.get_user(), state(3)["users_state"][1]);
  QVERIFY(!battle.user_is_first());
  QCOMPARE(battle.get_enemy(), state(3)["users_state"][0]);
}

void BattleManagerTest::noAnswerOutsideAMatch_data() {
  QTest::addColumn<bool>("during");
  QTest::addColumn<wire::Json>("held");
  QTest::newRow("not during a match") << false << state(3);
  QTest::newRow("no state") << true << wire::Json();
  QTest::newRow("users_state not an array") << true << wire::Json{{"turn", 3}, {"users_state", "x"}};
  // The player's own entry is there, but without an opponent the state is not used at all: even
  // get_user answers null.
  QTest::newRow("one entry only") << true << wire::Json{{"turn", 3}, {"users_state", {{{"id_user", 9}}}}};
  QTest::newRow("entries not objects") << true << wire::Json{{"turn", 3}, {"users_state", {9, 5}}};
}

void BattleManagerTest::noAnswerOutsideAMatch() {
  QFETCH(bool, during);
  QFETCH(wire::Json, held);
  BattleManager& battle = (*_server)->battleManager();
  battle.set_during_match(during);
  battle.set_matchState(held);
  QVERIFY(battle.get_user().is_null());
  QVERIFY(battle.get_enemy().is_null());
  QVERIFY(!battle.is_my_turn());
}

// The turn is asked for before each reading of the match id, and its answer is dropped.
void BattleManagerTest::matchIdKeepsItsFirstValue() {
  BattleManager& battle = (*_server)->battleManager();
  battle.set_during_match(true);
  battle.set_matchState(state(3));
  battle.is_my_turn();
  QCOMPARE(battle.current_match_id(), wire::Json(31));
  QCOMPARE(battle.current_match_type(), wire::Json(1));
  wire::Json next = state(3);
  next["id_match"] = 32;
  // A state with id 32 arrives while 31 is held and the match has not ended, so 31 stays.
  battle.set_matchState(next);
  battle.is_my_turn();
  QCOMPARE(battle.current_match_id(), wire::Json(31));

  // The end of the match forgets it all; the next match fills its own id.
  battle.end_match();
  QVERIFY(!battle.during_match());
  QVERIFY(battle.matchState().is_null());
  QVERIFY(battle.current_match_id().is_null() && battle.current_match_type().is_null());
  QVERIFY(!battle.user_is_first());
  battle.set_during_match(true);
  battle.set_matchState(next);
  battle.is_my_turn();
  // The same state that could not replace 31 now supplies 32, because end_match cleared the held
  // id.
  QCOMPARE(battle.current_match_id(), wire::Json(32));
}

// A good state is set first, so the null at the end shows that the array replaced it and was not
// merely ignored.
void BattleManagerTest::aStateThatIsNoObjectIsHeldAsNone() {
  BattleManager& battle = (*_server)->battleManager();
  battle.set_matchState(state(3));
  battle.set_matchState(wire::Json::array({1, 2}));
  QVERIFY(battle.matchState().is_null());
}

// QTEST_MAIN supplies the main function that runs the slots. The moc output is included below
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(BattleManagerTest)
#include "BattleManagerTest.moc"
