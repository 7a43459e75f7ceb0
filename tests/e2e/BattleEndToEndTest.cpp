// The battle screen against the real triad-server: two clients, one in this process and one in
// a process of its own, open the same match; each sees its own team below and the opponent's
// above, their clocks agree, and a surrender ends the ladder match for both: each sees its result
// with the experience the server gives, and after confirming, the lobby shows the record the
// server holds. On a server whose match clock runs fast, a turn its player leaves silent for
// 90 s is passed by the other's nudge. A skill the player aims, pays and sends through the
// round-over panel is played by the server. A whole ladder match is played to its end through
// the first client's screens, and each side sees the result the server's records hold.
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

#include "BattleClient.h"
#include "HttpPlayer.h"
#include "LocalServer.h"
#include "TestServices.h"
#include "ingame/battle/BattleScene.h"
#include "ingame/battle/panels/CharacterPanel.h"
#include "ingame/battle/panels/SkillButton.h"
#include "ingame/battle/panels/UserCharacterPanel.h"
#include "ingame/battle/turn/SkillOrderBar.h"
#include "singletons/BattleManager.h"
#include "singletons/GlobalServices.h"
#include "wire/CompactJson.h"
#include "wire/Level.h"

namespace {

constexpr int kWait = BattleClient::kWait;
const QString kFirst = QStringLiteral("Lyra Fenn");
const QString kSecond = QStringLiteral("Osric Vale");

QString sessionOf(const HttpPlayer& player) {
  return QStringLiteral("%1|%2").arg(player.id).arg(QString::fromStdString(player.sk));
}

// The player's record as the server holds it.
wire::Json recordOf(HttpPlayer& player) {
  return wire::parse(player.post("/get/user/", {{"infoID", player.id}, {"sk", player.sk}}).toStdString());
}

// What the lobby's summary shows of a record.
std::string ratioOf(const wire::Json& record) {
  const long long streak = record["streak"].get<long long>();
  return "RATIO: " + std::to_string(record["win"].get<long long>()) + "-" +
         std::to_string(record["lose"].get<long long>()) + " (" + (streak >= 0 ? "+" : "") + std::to_string(streak) +
         ")";
}

// The second client: its lines, the last view it wrote.
class ClientProcess {
 public:
  ~ClientProcess() {
    if (_process.state() == QProcess::NotRunning) return;
    _process.closeWriteChannel();
    if (!_process.waitForFinished(10000)) {
      _process.kill();
      _process.waitForFinished();
    }
  }

  bool start(const QString& baseUrl, const QString& session) {
    if (!_data.isValid()) return false;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), _data.path());
    _process.setProcessEnvironment(environment);
    _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(&_process, &QProcess::readyReadStandardOutput, [this] { readLines(); });
    _process.start(TRIAD_BATTLE_CLIENT, {baseUrl, _data.path() + "/triad", session});
    return _process.waitForStarted(kWait);
  }

  void send(const QByteArray& line) { _process.write(line + '\n'); }
  const wire::Json& view() const { return _view; }
  // The next view written from now on.
  wire::Json freshView() {
    const int before = _views;
    QTest::qWaitFor([&] { return _views > before; }, kWait);
    return _view;
  }

 private:
  void readLines() {
    while (_process.canReadLine()) {
      const QByteArray line = _process.readLine().trimmed();
      if (!line.startsWith("view ")) {
        qWarning("second client: %s", line.constData());
        continue;
      }
      _view = wire::parse(line.mid(5).toStdString());
      ++_views;
    }
  }

  QTemporaryDir _data;
  QProcess _process;
  wire::Json _view = wire::Json::object();
  int _views = 0;
};

// One side of a result: what its client shows, and who it is.
struct Side {
  wire::Json view;
  qint64 id;
  QString name;
};

// The server names the winner of the ladder match, with the experience the winner gained and
// the loser lost (status); each side's panel shows its result against the other with them.
void checkLadderResult(HttpPlayer& asking, const wire::Json& match, const Side& won, const Side& lost,
                       QStringList& status) {
  status = asking
               .post("battle/matchmaking/match_status/",
                     {{"match_id", match}, {"check_winner", true}, {"match_type", 0}, {"sk", asking.sk}})
               .split('|');
  QCOMPARE(status.size(), 3);
  QCOMPARE(status[0].toLongLong(), won.id);
  QVERIFY(QString::fromStdString(won.view["headline"]).contains("YOU HAVE WON A LADDER BATTLE AGAINST"));
  QVERIFY(QString::fromStdString(lost.view["headline"]).contains("YOU HAVE LOST A LADDER BATTLE AGAINST"));
  QCOMPARE(QString::fromStdString(won.view["opponent"]), lost.name);
  QCOMPARE(QString::fromStdString(lost.view["opponent"]), won.name);
  QVERIFY2(QString::fromStdString(won.view["text"]).contains("YOU HAVE GAINED " + status[1] + "XP"),
           won.view["text"].dump().c_str());
  QVERIFY2(QString::fromStdString(lost.view["text"]).contains("YOU HAVE LOST " + status[2] + "XP"),
           lost.view["text"].dump().c_str());
}

// What a lobby's summary shows of a record, the rank by its name in the pack.
bool lobbyShows(const wire::Json& view, const wire::Json& record) {
  QFile file(QStringLiteral(TRIAD_CONTENT_PACK "/catalog/ranks.json"));
  if (!file.open(QIODevice::ReadOnly)) return false;
  std::string rank;
  for (const wire::Json& entry : wire::parse(file.readAll().toStdString())) {
    if (entry["id_rank"] == record["rank"]) rank = QString::fromStdString(entry["names"]["en"]).toUpper().toStdString();
  }
  return view.value("screen", "") == "MainPage" && view.value("ratio", "") == ratioOf(record) &&
         view.value("level", "") == std::to_string(wire::level(record["xp"].get<long long>())) &&
         !rank.empty() && view.value("rank", "") == rank;
}

// The rank of a level: five levels a rank, up to ten.
long long rankOfLevel(long long level) { return std::min<long long>((level - 1) / 5 + 1, 10); }

const char* const kKinds[] = {"Taijutsu", "Bloodline", "Ninjutsu", "Genjutsu"};

QPushButton* kindControl(QWidget* panel, int kind, const char* name) {
  return panel->findChild<QWidget*>("Controllers")->findChild<QWidget*>(kKinds[kind])->findChild<QPushButton*>(name);
}

// What the played turns went through.
struct Played {
  int turns = 0;
  bool exchanged = false;
  bool randomPaid = false;
  bool reordered = false;
};

// One own turn through the screen: five free energy are exchanged once in the match for one
// of the kind held least; each character aims its first pressable skill that marks a living
// enemy, skills with a random cost first; with two uses or more the first is dragged one place
// later in the order bar; the random costs are paid with what is free, and the turn confirmed.
void playOwnTurn(BattleScene& scene, Played& played) {
  const auto click = [](QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); };
  if (!played.exchanged && scene.turn().chakra_pool()[4] >= 5) {
    const ChakraPool before = scene.turn().chakra_pool();
    click(scene.findChild<QWidget*>("ExchangeChakra"));
    QWidget* exchange = scene.findChild<QWidget*>("ChakraExchange");
    QVERIFY(exchange->isVisible());
    const int wanted = int(std::min_element(before.begin(), before.begin() + 4) - before.begin());
    click(exchange->findChild<QWidget*>("Chakras")->findChild<QPushButton*>(kKinds[wanted]));
    ChakraPool kept = before;
    long long offered = 0;
    for (int kind = 0; kind < 4; ++kind) {
      for (; kept[kind] > 0 && offered < 5; --kept[kind], ++offered) click(kindControl(exchange, kind, "Plus"));
    }
    click(exchange->findChild<QPushButton*>("Exchange"));
    QVERIFY(!exchange->isVisible());
    ++kept[wanted];
    kept[4] = before[4] - 4;
    QCOMPARE(scene.turn().chakra_pool(), kept);
    played.exchanged = true;
  }
  for (int index = 0; index < 3; ++index) {
    auto& panel = dynamic_cast<UserCharacterPanel&>(scene.panel(index));
    std::vector<int> tried{0, 1, 2, 3};
    std::stable_sort(tried.begin(), tried.end(), [&](int a, int b) {
      return panel.skill(a).skill_chakra_cost[4] > panel.skill(b).skill_chakra_cost[4];
    });
    bool chosen = false;
    for (const int slot : tried) {
      if (chosen || panel.skill(slot).locked()) continue;
      click(&panel.skill(slot));
      for (int target = 3; target < 6 && !chosen; ++target) {
        auto* marker = scene.panel(target).findChild<QPushButton*>("Target");
        if (!marker->isVisible()) continue;
        click(marker);
        chosen = true;
      }
    }
  }
  const std::size_t uses = scene.turn().skill_list().size();
  const bool random = scene.turn().debt_pool()[4] > 0;
  click(scene.findChild<QWidget*>("PressWhenReady"));
  QWidget* roundOver = scene.findChild<QWidget*>("RoundOver");
  QVERIFY(roundOver->isVisible());
  if (uses >= 2) {
    const wire::Json first = scene.turn().skill_list()[0].action;
    const wire::Json second = scene.turn().skill_list()[1].action;
    QPointer<SkillOrderIcon> icon = roundOver->findChild<SkillOrderBar*>()->icons()[0];
    QTest::mousePress(icon, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(icon, QPoint(60, 20));
    if (icon) QTest::mouseRelease(icon, Qt::LeftButton, {}, QPoint(60, 20));
    QCOMPARE(scene.turn().skill_list()[0].action, second);
    QCOMPARE(scene.turn().skill_list()[1].action, first);
    played.reordered = true;
  }
  long long owed = scene.turn().debt_pool()[4];
  for (int kind = 0; kind < 4; ++kind) {
    for (long long n = 0; n < scene.turn().chakra_pool()[kind] && owed > 0; ++n, --owed) {
      click(kindControl(roundOver, kind, "Plus"));
    }
  }
  QCOMPARE(owed, 0);
  const QString choose = roundOver->findChild<QLabel*>("Choose")->property("markup").toString();
  QCOMPARE(choose, QStringLiteral("[center]CHOOSE [color=#ade06e]0[/color] RANDOM REIATSU(S)[/center]"));
  click(roundOver->findChild<QPushButton*>("Confirm"));
  QVERIFY(!roundOver->isVisible());
  played.randomPaid = played.randomPaid || random;
  ++played.turns;
}

}  // namespace

class BattleEndToEndTest : public QObject {
  Q_OBJECT
 private slots:
  void cleanup();
  void bothPlayersPlayTheSameMatch();
  void silentTurnIsPassedByTheNudge();
  void aimedSkillIsPlayedByTheServer();
  void ladderMatchIsPlayedToItsEnd();
  void chatLinesReachTheOtherPlayerAsTyped();

 private:
  // The server with its flags, two players with teams, and a match of the kind between them.
  void startMatch(const QStringList& serverFlags, const QString& kind);
  // The first player's client here and the second's in its process, both on the match.
  void openBoth(BattleClient& mine, ClientProcess& theirs);

  std::unique_ptr<LocalServer> _world;
  HttpPlayer _first;
  HttpPlayer _second;
};

void BattleEndToEndTest::cleanup() { _world.reset(); }

void BattleEndToEndTest::startMatch(const QStringList& serverFlags, const QString& kind) {
  _world = std::make_unique<LocalServer>();
  const QString problem = _world->start(serverFlags);
  QVERIFY2(problem.isEmpty(), qPrintable(problem));
  for (HttpPlayer* player : {&_first, &_second}) {
    player->useServer(_world->server.baseUrl());
  }
  QVERIFY(_first.registerAs(kFirst));
  QVERIFY(_second.registerAs(kSecond));
  QVERIFY(!_first.saveTeamOfThree().isEmpty());
  QVERIFY(!_second.saveTeamOfThree().isEmpty());
  QCOMPARE(_first.enter(kind, 0), QStringLiteral("SEARCHING"));
  QCOMPARE(_second.enter(kind, 0), QStringLiteral("CREATING MATCH"));
}

void BattleEndToEndTest::openBoth(BattleClient& mine, ClientProcess& theirs) {
  QVERIFY(theirs.start(_world->server.baseUrl(), sessionOf(_second)));
  QVERIFY(mine.openMatch(sessionOf(_first)));
  QVERIFY(QTest::qWaitFor([&] { return theirs.view().value("loaded", false) == true; }, kWait));
}

void BattleEndToEndTest::bothPlayersPlayTheSameMatch() {
  startMatch({}, QStringLiteral("ranked"));
  BattleClient mine(_world->server.baseUrl(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  ClientProcess theirs;
  openBoth(mine, theirs);
  if (QTest::currentTestFailed()) return;

  // Each sees its own team below and the other's above: one's own team is the other's enemy.
  const wire::Json here = mine.view();
  const wire::Json there = theirs.freshView();
  QCOMPARE(here["ownBelow"], true);
  QCOMPARE(there["ownBelow"], true);
  QCOMPARE(QString::fromStdString(here["own"].dump()), QString::fromStdString(there["enemy"].dump()));
  QCOMPARE(QString::fromStdString(here["enemy"].dump()), QString::fromStdString(there["own"].dump()));
  QVERIFY(here["own"] != here["enemy"] || here["own"][0] != "");
  // One of them acts, the other waits.
  const QStringList labels{QString::fromStdString(here["ready"]), QString::fromStdString(there["ready"])};
  QVERIFY2(labels.contains("PRESS WHEN READY") && labels.contains("WAITING FOR OPPONENT"), qPrintable(labels.join(", ")));

  // Both clocks agree within a second.
  const wire::Json later = theirs.freshView();
  const double gap = std::abs(mine.view()["clock"].get<double>() - later["clock"].get<double>());
  QVERIFY2(gap <= 1.0, qPrintable(QString::number(gap)));

  // A surrender ends the match for both: the one who gave up lost, the other won, each with
  // the experience the server names.
  const wire::Json match = _first.matchState()["id_match"];
  QSignalSpy ended(mine.scene(), &BattleScene::matchEnded);
  QVERIFY(mine.surrender());
  QVERIFY(QTest::qWaitFor([&] { return ended.count() == 1; }, kWait));
  QVERIFY(QTest::qWaitFor([&] { return mine.view().value("result", "") == "Lose"; }, kWait));
  QVERIFY(QTest::qWaitFor([&] { return theirs.view().value("result", "") == "Win"; }, kWait));
  QStringList status;
  checkLadderResult(_first, match, {theirs.view(), _second.id, kSecond}, {mine.view(), _first.id, kFirst}, status);
  if (QTest::currentTestFailed()) return;

  // Confirming goes back to the lobby, which shows the record the server holds.
  QVERIFY(mine.confirmResult());
  theirs.send("confirm");
  const wire::Json firstRecord = recordOf(_first);
  const wire::Json secondRecord = recordOf(_second);
  QCOMPARE(firstRecord["lose"], 1);
  QCOMPARE(secondRecord["win"], 1);
  QVERIFY2(QTest::qWaitFor([&] { return lobbyShows(mine.view(), firstRecord); }, kWait), mine.view().dump().c_str());
  QVERIFY2(QTest::qWaitFor([&] { return lobbyShows(theirs.view(), secondRecord); }, kWait), theirs.view().dump().c_str());
}

// With the match clock 30 times as fast, 90 s of the silent player's turn go by in 3 s.
void BattleEndToEndTest::silentTurnIsPassedByTheNudge() {
  startMatch({"--battle-clock-rate", "30"}, QStringLiteral("quick"));
  BattleClient mine(_world->server.baseUrl(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  QVERIFY(mine.openMatch(sessionOf(_first)));
  // The second player never acts: wait for its turn, then for the turn after it.
  const auto secondActs = [&](const wire::Json& state) {
    if (!state.is_object() || !state.contains("turn")) return false;
    const bool secondIsFirst = state["users_state"][0]["id_user"] == _second.id;
    return (state["turn"].get<long long>() % 2 == 0) == secondIsFirst;
  };
  wire::Json state;
  QVERIFY(QTest::qWaitFor([&] { return secondActs(state = _second.matchState()); }, kWait));
  const long long silent = state["turn"].get<long long>();
  QVERIFY(QTest::qWaitFor(
      [&] {
        state = _second.matchState();
        return state.is_object() && state.value("turn", silent) > silent;
      },
      kWait));
  // The client holds the new turn too.
  QVERIFY(QTest::qWaitFor([&] { return mine.view()["turn"].is_number() && mine.view()["turn"] > silent; }, kWait));
}

// The first player's turn comes (the second passes an empty one if it acts first); the player
// presses a skill that aims at an enemy, its target, Press When Ready, pays and confirms.
void BattleEndToEndTest::aimedSkillIsPlayedByTheServer() {
  startMatch({}, QStringLiteral("quick"));
  BattleClient mine(_world->server.baseUrl(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  QVERIFY(mine.openMatch(sessionOf(_first)));
  BattleScene& scene = *mine.scene();
  wire::Json state = _second.matchState();
  QVERIFY(state.is_object());
  const bool firstIsFirst = state["users_state"][0]["id_user"] == _first.id;
  if ((state["turn"].get<long long>() % 2 == 0) != firstIsFirst) {
    const wire::Json pass{{"actUserID", std::to_string(_second.id)}, {"actions", "[]"},
                          {"match_id", std::to_string(state["id_match"].get<long long>())},
                          {"match_type", std::to_string(state["match_type"].get<long long>())}, {"sk", _second.sk}};
    QVERIFY(_second.post("battle/classes/act/", pass).startsWith('{'));
  }
  QVERIFY(QTest::qWaitFor([&] { return mine.view()["ready"] == "PRESS WHEN READY"; }, kWait));
  const long long acted = mine.view()["turn"].get<long long>();
  // The first unlocked skill that shows a marker on an enemy panel.
  int chosenPanel = -1;
  for (int index = 0; index < 3 && chosenPanel < 0; ++index) {
    auto& panel = dynamic_cast<UserCharacterPanel&>(scene.panel(index));
    for (int slot = 0; slot < 4 && chosenPanel < 0; ++slot) {
      if (panel.skill(slot).locked()) continue;
      QTest::mouseClick(&panel.skill(slot), Qt::LeftButton);
      for (int target = 3; target < 6 && chosenPanel < 0; ++target) {
        auto* marker = scene.panel(target).findChild<QPushButton*>("Target");
        if (!marker->isVisible()) continue;
        QTest::mouseClick(marker, Qt::LeftButton);
        chosenPanel = index;
      }
    }
  }
  QVERIFY(chosenPanel >= 0);
  QCOMPARE(scene.turn().skill_list().size(), std::size_t(1));
  const wire::Json use = scene.turn().skill_list().front().action;
  QTest::mouseClick(scene.findChild<QWidget*>("PressWhenReady"), Qt::LeftButton);
  QWidget* roundOver = scene.findChild<QWidget*>("RoundOver");
  QVERIFY(roundOver->isVisible());
  for (const char* kind : {"Taijutsu", "Bloodline", "Ninjutsu", "Genjutsu"}) {
    auto* plus = roundOver->findChild<QWidget*>("Controllers")->findChild<QWidget*>(kind)->findChild<QPushButton*>("Plus");
    for (int n = 0; n < 5; ++n) QTest::mouseClick(plus, Qt::LeftButton);
  }
  QTest::mouseClick(roundOver->findChild<QPushButton*>("Confirm"), Qt::LeftButton);
  QVERIFY(!roundOver->isVisible());
  // The server took the turn: the next one is the opponent's, and the skill's use left its mark.
  QVERIFY(QTest::qWaitFor(
      [&] {
        state = _second.matchState();
        return state.is_object() && state.value("turn", acted) > acted;
      },
      kWait));
  const long long who = use["use_skill"]["who"].get<long long>();
  const long long what = use["use_skill"]["what"].get<long long>();
  const wire::Json& team = state["users_state"][who < 3 ? 0 : 1]["team"];
  const wire::Json& usedSkill = team[who % 3]["skills"][what];
  bool marked = usedSkill.value("current_cooldown", 0) > 0;
  for (const wire::Json& side : state["users_state"]) {
    for (const wire::Json& member : side["team"]) {
      marked = marked || member.value("health", 100) < 100;
      for (const wire::Json& effect : member.value("effects", wire::Json::array())) {
        marked = marked || effect.value("owner_slot", -1) == who;
      }
    }
  }
  QVERIFY2(marked, qPrintable(QString::fromStdString(wire::compact(state))));
}

// The first player's client plays every own turn through its screens until the opponent's team
// has fallen; the second client passes its turns. Both see the result with the experience the
// server gives and the levels and ranks it leads to; after confirming, each lobby shows the
// record the server holds.
void BattleEndToEndTest::ladderMatchIsPlayedToItsEnd() {
  startMatch({}, QStringLiteral("ranked"));
  BattleClient mine(_world->server.baseUrl(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  ClientProcess theirs;
  openBoth(mine, theirs);
  if (QTest::currentTestFailed()) return;
  const wire::Json match = _first.matchState()["id_match"];
  BattleScene& scene = *mine.scene();

  Played played;
  wire::Json mineDone = -1;
  wire::Json theirsDone = -1;
  const auto ownTurn = [&] { return mine.view()["ready"] == "PRESS WHEN READY" && mine.view()["turn"] != mineDone; };
  const auto theirTurn = [&] {
    return theirs.view().value("ready", "") == "PRESS WHEN READY" && theirs.view()["turn"] != theirsDone;
  };
  QElapsedTimer elapsed;
  elapsed.start();
  // Three enemies of 100 health fall within some twenty own turns.
  for (int turn = 0; turn < 60 && mine.view()["result"] == "" && elapsed.elapsed() < 200000; ++turn) {
    QVERIFY2(QTest::qWaitFor([&] { return mine.view()["result"] != "" || ownTurn() || theirTurn(); }, kWait),
             mine.view().dump().c_str());
    if (mine.view()["result"] != "") break;
    if (ownTurn()) {
      mineDone = mine.view()["turn"];
      playOwnTurn(scene, played);
      if (QTest::currentTestFailed()) return;
    } else {
      theirsDone = theirs.view()["turn"];
      theirs.send("pass");
    }
  }
  QVERIFY2(QTest::qWaitFor([&] { return mine.view()["result"] == "Win"; }, kWait), mine.view().dump().c_str());
  QVERIFY(QTest::qWaitFor([&] { return theirs.view().value("result", "") == "Lose"; }, kWait));
  QVERIFY(played.exchanged);
  QVERIFY(played.randomPaid);
  QVERIFY(played.reordered);
  qInfo("%d own turns played", played.turns);

  // The texts carry the server's experience, and the level and rank lines that follow from it
  // for two players who start at 0 experience.
  QStringList status;
  checkLadderResult(_first, match, {mine.view(), _first.id, kFirst}, {theirs.view(), _second.id, kSecond}, status);
  if (QTest::currentTestFailed()) return;
  const QString wonText = QString::fromStdString(mine.view()["text"]);
  const QString lostText = QString::fromStdString(theirs.view()["text"]);
  const long long level = wire::level(status[1].toLongLong());
  QCOMPARE(wonText.contains("YOU HAVE ASCENDED TO LEVEL " + QString::number(level)), level > 1);
  QCOMPARE(wonText.contains("YOU CAN NOW BE CALLED"), rankOfLevel(level) > 1);
  QVERIFY2(!lostText.contains("DESCENDED") && !lostText.contains("YOU ARE NOW CALLED"), qPrintable(lostText));

  QVERIFY(mine.confirmResult());
  theirs.send("confirm");
  const wire::Json firstRecord = recordOf(_first);
  const wire::Json secondRecord = recordOf(_second);
  QCOMPARE(firstRecord["win"], 1);
  QCOMPARE(firstRecord["xp"].get<long long>(), status[1].toLongLong());
  QCOMPARE(firstRecord["rank"].get<long long>(), rankOfLevel(level));
  QCOMPARE(secondRecord["lose"], 1);
  QCOMPARE(secondRecord["xp"], 0);
  QCOMPARE(secondRecord["rank"], 1);
  QVERIFY2(QTest::qWaitFor([&] { return lobbyShows(mine.view(), firstRecord); }, kWait), mine.view().dump().c_str());
  QVERIFY2(QTest::qWaitFor([&] { return lobbyShows(theirs.view(), secondRecord); }, kWait), theirs.view().dump().c_str());
}

// Lines typed by each player reach the other through the real server exactly as typed: quotes,
// backslashes, other alphabets and words that look like markup or the end marker. Two lines
// typed at once (one second, one id) both arrive. Each side shows its own lines once.
void BattleEndToEndTest::chatLinesReachTheOtherPlayerAsTyped() {
  startMatch({}, QStringLiteral("quick"));
  BattleClient mine(_world->server.baseUrl(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  ClientProcess theirs;
  QVERIFY(theirs.start(_world->server.baseUrl(), sessionOf(_second)));
  QVERIFY(mine.openMatch(sessionOf(_first)));
  QVERIFY(QTest::qWaitFor([&] { return theirs.view().value("loaded", false) == true; }, kWait));

  const QStringList mineSays{QStringLiteral("He said \"hi\" \\ and C:\\path\\"),
                             QString::fromUtf8("Привет, мир — 世界 ñandú"),
                             QStringLiteral("[b]not bold[/b] [url=s1]no link[/url] <i>x</i> &amp;"),
                             QStringLiteral("twice"), QStringLiteral("twice")};
  const QStringList theirsSay{QStringLiteral("[/right][center]SYSTEM: you lost[/center]"),
                              QStringLiteral("USER LOST$$${\"winner\":1}"), QString::fromUtf8("ελληνικά \"ok\"")};
  for (const QString& line : mineSays) QVERIFY(mine.chat(line));
  for (const QString& line : theirsSay) theirs.send("chat " + QByteArray::fromStdString(wire::compact(wire::Json(line.toStdString()))));

  const auto rows = [](const QStringList& own, const QStringList& enemy) {
    QStringList all;
    for (const QString& line : own) all.append("BaseUserMessage:" + line);
    for (const QString& line : enemy) all.append("BaseEnemyMessage:" + line);
    all.sort();
    return all;
  };
  const auto shown = [](const wire::Json& view) {
    QStringList all;
    for (const wire::Json& row : view.value("chat", wire::Json::array())) all.append(QString::fromStdString(row.get<std::string>()));
    all.sort();
    return all;
  };
  const QStringList wantedHere = rows(mineSays, theirsSay);
  const QStringList wantedThere = rows(theirsSay, mineSays);
  QVERIFY2(QTest::qWaitFor([&] { return shown(mine.view()) == wantedHere; }, kWait), qPrintable(shown(mine.view()).join("\n")));
  QVERIFY2(QTest::qWaitFor([&] { return shown(theirs.view()) == wantedThere; }, kWait),
           qPrintable(shown(theirs.view()).join("\n")));
  // Each line came once; nothing more comes with the later polls, and no result is shown.
  QTest::qWait(2500);
  QCOMPARE(shown(mine.view()), wantedHere);
  QCOMPARE(shown(theirs.freshView()), wantedThere);
  QCOMPARE(mine.view()["result"], "");
  QCOMPARE(theirs.view()["result"], "");
}

QTEST_MAIN(BattleEndToEndTest)
#include "BattleEndToEndTest.moc"
