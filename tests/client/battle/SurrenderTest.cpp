// The surrender, pressed through the window frame's top bar and its surrender panel: the exact
// request, one per screen, and the end payload of its reply.
#include <QAbstractButton>
#include <QSignalSpy>
#include <QtTest>

#include "BattleFixture.h"
#include "ingame/Screens.h"
#include "ingame/battle/BattleScene.h"
#include "window/Menubar.h"
#include "window/ScreenRegistry.h"
#include "wire/CompactJson.h"

// Presses the surrender buttons in a real Menubar and checks which requests go out and what the
// scene reports back. FramedBattle holds a state, opens the battle screen in the frame and finds
// the buttons by name. The tests set the reply first where a request is expected, then click and
// read the bodies recorded under kSurrender. Requests finish asynchronously, so an expected one is
// waited for, while the absence of one is checked after a pause of 300 ms.
class SurrenderTest : public QObject {
  Q_OBJECT
 private slots:
  void surrenderIsSentOnce_data();
  void surrenderIsSentOnce();
  void declinedSurrenderSendsNothing();
  void surrenderWaitsForTheMatchId();
  void failedSurrenderIsSentAgain();
};

namespace {

const QString kSurrender = QStringLiteral("battle/classes/surrender/");

// The battle screen opened by the real frame, as the lobby's hand-over does.
struct FramedBattle {
  // Declared before the frame so that it is built first and destroyed last; the frame never
  // outlives the fixture.
  BattleFixture battle;
  Menubar frame{gameScreens()};

  explicit FramedBattle(bool playerFirst) : FramedBattle(BattleFixture::matchState(playerFirst)) {}
  explicit FramedBattle(const wire::Json& state) {
    battle.hold(state);
    frame.openScreen(screen_ids::kBattle);
    frame.show();
  }
  // Call this only while the battle screen is the current one. A label that does not exist counts
  // as not shown.
  bool pendingShown() const {
    auto* label = scene()->findChild<QWidget*>(QStringLiteral("SurrenderPending"));
    return label != nullptr && label->isVisible();
  }
  // Null while the current screen is missing or of another type, which is why the waits below test
  // it before asking for finished_loading().
  BattleScene* scene() const { return qobject_cast<BattleScene*>(frame.currentScreen()); }
  // Only the part after the last slash is used, so a plain name such as "SurrenderYes" passes
  // through whole. The button must already be visible, and a failed check leaves this helper but
  // not the calling test.
  void click(const QString& path) const {
    auto* button = frame.findChild<QAbstractButton*>(path.section('/', -1));
    QVERIFY2(button != nullptr, qPrintable(path));
    QVERIFY2(button->isVisible(), qPrintable(path));
    QTest::mouseClick(button, Qt::LeftButton);
  }
};

}  // namespace

void SurrenderTest::surrenderIsSentOnce_data() {
  QTest::addColumn<bool>("playerFirst");
  QTest::addColumn<QString>("reply");
  QTest::addColumn<int>("payloads");
  // A reply that ends the match is a verdict, the separator $$$ and a JSON payload; matchEnded
  // must carry just the text after the separator. "NOPE" has no separator and yields no payload.
  QTest::newRow("first player, lost") << true << R"(USER LOST$$${"winner":34,"users_state":"[]"})" << 1;
  QTest::newRow("second player, won") << false << R"(ENEMY LOST$$${"winner":21,"users_state":"[]"})" << 1;
  QTest::newRow("a refusal") << true << "NOPE" << 0;
}

void SurrenderTest::surrenderIsSentOnce() {
  QFETCH(bool, playerFirst);
  QFETCH(QString, reply);
  QFETCH(int, payloads);
  FramedBattle framed(playerFirst);
  framed.battle.respond(kSurrender, reply.toStdString());
  BattleScene* scene = framed.scene();
  QVERIFY(scene != nullptr);
  QSignalSpy ended(scene, &BattleScene::matchEnded);
  framed.click("Surrender");
  framed.click("SurrenderYes");
  QVERIFY(BattleFixture::waitFor([&] { return framed.battle.bodiesOf(kSurrender).size() == 1; }));
  // The dumped texts are compared, so types count: the player's id is the string "21", while the
  // match id, match type and enemy id are numbers.
  const wire::Json expected{{"userIDSurrender", "21"}, {"match_id", 77}, {"match_type", 1},
                            {"enemyIDSurrender", 34}, {"sk", "sk-21"}};
  QCOMPARE(QString::fromStdString(framed.battle.bodiesOf(kSurrender).front().dump()),
           QString::fromStdString(expected.dump()));
  if (payloads > 0) {
    QVERIFY(BattleFixture::waitFor([&] { return ended.count() == 1; }));
    QCOMPARE(ended.front().front().toString(), reply.section("$$$", 1));
  }
  // A second surrender in the same screen sends nothing.
  framed.click("Surrender");
  framed.click("SurrenderYes");
  QTest::qWait(300);
  QCOMPARE(framed.battle.bodiesOf(kSurrender).size(), std::size_t(1));
  // For the refusal this is the first look at the count, and the pause above has given a late
  // signal time to arrive. A refusal is an answer, so unlike a failed request it is not sent
  // again.
  QCOMPARE(ended.count(), payloads);
}

void SurrenderTest::declinedSurrenderSendsNothing() {
  FramedBattle framed(true);
  framed.click("Surrender");
  framed.click("SurrenderNo");
  QTest::qWait(300);
  QVERIFY(framed.battle.bodiesOf(kSurrender).empty());
}

// Pressed while the held state names no match: sent with the first state that does.
void SurrenderTest::surrenderWaitsForTheMatchId() {
  wire::Json early = BattleFixture::matchState(true, 0);
  early.erase("id_match");
  FramedBattle framed(early);
  framed.battle.respond(kSurrender, R"(USER LOST$$${"winner":34,"users_state":"[]"})");
  QVERIFY(BattleFixture::waitFor([&] { return framed.scene() && framed.scene()->finished_loading(); }));
  framed.click("Surrender");
  framed.click("SurrenderYes");
  QTest::qWait(300);
  QVERIFY(framed.battle.bodiesOf(kSurrender).empty());
  QVERIFY(framed.pendingShown());
  // Turn 1 is the opponent's, since the player is first: the waiting surrender goes out as soon as
  // the match id is known, whoever is to act.
  framed.battle.respond(BattleFixture::kMatchState, wire::compact(BattleFixture::matchState(true, 1)));
  QVERIFY(BattleFixture::waitFor([&] { return framed.battle.bodiesOf(kSurrender).size() == 1; }));
  QCOMPARE(framed.battle.bodiesOf(kSurrender).front()["match_id"], 77);
  QTest::qWait(300);
  QCOMPARE(framed.battle.bodiesOf(kSurrender).size(), std::size_t(1));
}

// A surrender that gets no answer goes again, and the player sees it is still pending.
void SurrenderTest::failedSurrenderIsSentAgain() {
  FramedBattle framed(true);
  framed.battle.respond(kSurrender, "", 500);
  QVERIFY(BattleFixture::waitFor([&] { return framed.scene() && framed.scene()->finished_loading(); }));
  QSignalSpy ended(framed.scene(), &BattleScene::matchEnded);
  framed.click("Surrender");
  framed.click("SurrenderYes");
  QVERIFY(BattleFixture::waitFor([&] { return framed.battle.bodiesOf(kSurrender).size() == 1; }));
  QVERIFY(framed.pendingShown());
  // Replaces the failing reply, so the repeat succeeds. There is no second click: the two requests
  // counted below are the failed one and the one the screen sent by itself.
  framed.battle.respond(kSurrender, R"(USER LOST$$${"winner":34,"users_state":"[]"})");
  QVERIFY(BattleFixture::waitFor([&] { return ended.count() == 1; }));
  QCOMPARE(framed.battle.bodiesOf(kSurrender).size(), std::size_t(2));
  QVERIFY(!framed.pendingShown());
}

QTEST_MAIN(SurrenderTest)
#include "SurrenderTest.moc"
