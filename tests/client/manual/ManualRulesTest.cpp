// The rules under the manual's browser: which characters the search and every filter box keep,
// in position order with ties by id, and the classes text in its link and bare forms.
#include <QtTest>

#include "ManualCatalog.h"
#include "data/characters/Character.h"
#include "data/characters/PositionOrder.h"
#include "data/classes/ClassesText.h"
#include "singletons/LoggedUser.h"
#include "window/manual/ManualFilter.h"

using namespace ManualCatalog;

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for the
// slot of the same name. init() and cleanup() run around every row, so a row that logs a player in
// leaves nothing behind for the next one.
class ManualRulesTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup() { _services.reset(); }
  void positionTiesSortById();
  void searchAndBoxes_data();
  void searchAndBoxes();
  void classesText_data();
  void classesText();

 private:
  QStringList kept(const ManualFilterChoice& choice) const;
  // Null outside a running row. The _data slots run before init(), so their tables must be built
  // from constants and rosterInOrder(), not from the services.
  std::unique_ptr<TestServices> _services;
};

// The first * reaches the TestServices, the second the GlobalServices it holds, here and wherever
// **_services stands.
void ManualRulesTest::init() {
  _services = std::make_unique<TestServices>();
  load(**_services);
}

// Walks the roster in position order and collects the names that pass, so a single compare of
// lists checks both who is kept and in what order.
QStringList ManualRulesTest::kept(const ManualFilterChoice& choice) const {
  QStringList names;
  GlobalServices& globals = **_services;
  for (const Character* character : charactersByPosition(globals.characters())) {
    if (passesManualFilter(*character, choice, globals.tags(), globals.loggedUser().current_user.get())) {
      names << character->getName();
    }
  }
  return names;
}

// Ember Vale (id 1) and Quiet Reed (id 4) share position 2.
void ManualRulesTest::positionTiesSortById() {
  // The empty choice narrows nothing, so the whole roster comes back. Each pass sorts anew, and
  // Ember Vale must come before Quiet Reed every time.
  for (int run = 0; run < 3; ++run) QCOMPARE(kept({}), rosterInOrder());
}

void ManualRulesTest::searchAndBoxes_data() {
  // The order and types of these columns must match the values streamed into each row below.
  QTest::addColumn<QString>("search");
  QTest::addColumn<QList<qint64>>("boxes");  // era, location, rank, team, clan, locked
  QTest::addColumn<bool>("loggedIn");
  QTest::addColumn<QStringList>("expected");
  // 0 in a box means that nothing is chosen there.
  const QList<qint64> none = {0, 0, 0, 0, 0, 0};
  const QStringList all = rosterInOrder();
  // The reference in the return type is needed: a deduced type would be a value, while the fields
  // must go into the very row that newRow added to the table.
  auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
  row("nothing chosen") << "" << none << false << all;
  row("part of a name") << "ember" << none << false << QStringList{"Ember Vale"};
  row("name in capitals") << "MOSS" << none << false << QStringList{"Moss Warden"};
  row("no such name") << "zzz" << none << false << QStringList{};
  // Prefixes and the text after them match in any case, and part of a skill's name is enough.
  row("skill prefix in capitals") << "Skill:FIRE" << none << false << QStringList{"Ember Vale"};
  row("skill") << "skill:lash" << none << false << QStringList{"Moss Warden"};
  row("skill nobody has") << "skill:frost" << none << false << QStringList{};
  row("mission") << "MISSION:salt" << none << false << QStringList{"Ember Vale"};
  // 2 is kHarbor. A number after the prefix is taken as a tag id, with or without a plus sign.
  row("tag id") << "tag:2" << none << false << QStringList{"Ember Vale"};
  row("signed tag id") << "tag:+2" << none << false << QStringList{"Ember Vale"};
  // 99 has no entry in the catalog's tags, so this holds only while ids are matched against what
  // characters carry, without looking up a record first.
  row("tag id without a tag record") << "tag:99" << none << false << QStringList{"Tag:Keeper"};
  row("tag name") << "Tag:MOON" << none << false << QStringList{"Moss Warden", "Tag:Keeper"};
  // With nothing after it, a prefix works as plain name text: no name holds "skill:" or
  // "mission:", but "Tag:Keeper" holds "tag:".
  row("skill: alone") << "skill:" << none << false << QStringList{};
  row("mission: alone") << "mission:" << none << false << QStringList{};
  row("tag: alone finds only the name holding it") << "tag:" << none << false << QStringList{"Tag:Keeper"};
  // The name is searched for the whole text as well, so a tag search does not hide a character
  // whose own name looks like one.
  row("name holding a prefix") << "tag:kee" << none << false << QStringList{"Tag:Keeper"};
  row("unknown prefix") << "era:ash" << none << false << QStringList{};
  row("era box") << "" << QList<qint64>{kAshAge, 0, 0, 0, 0, 0} << false << QStringList{"Ember Vale"};
  row("location box") << "" << QList<qint64>{0, kStonePass, 0, 0, 0, 0} << false << QStringList{"Moss Warden"};
  row("rank box") << "" << QList<qint64>{0, 0, kCaptain, 0, 0, 0} << false << QStringList{"Moss Warden"};
  row("team box") << "" << QList<qint64>{0, 0, 0, kTidewatch, 0, 0} << false << QStringList{"Ember Vale"};
  row("clan box") << "" << QList<qint64>{0, 0, 0, 0, kHouseBrine, 0} << false << QStringList{"Moss Warden"};
  // Logged in, so that a -1 in the locked box would show if it narrowed anything.
  row("a negative entry narrows nothing") << "" << QList<qint64>{-1, -1, -1, -1, -1, -1} << true << all;
  // In the last box 1 keeps the unlocked and 2 the locked. The login unlocks Ember Vale and
  // Tag:Keeper, so the two rows split the roster between them.
  row("unlocked only") << "" << QList<qint64>{0, 0, 0, 0, 0, 1} << true << QStringList{"Ember Vale", "Tag:Keeper"};
  row("locked only") << "" << QList<qint64>{0, 0, 0, 0, 0, 2} << true << QStringList{"Moss Warden", "Quiet Reed"};
  // Locked has no meaning without a player, so the box is ignored rather than emptying the list.
  row("locked box with nobody logged in") << "" << QList<qint64>{0, 0, 0, 0, 0, 2} << false << all;
  // Moss Warden matches the search but is at kStonePass, not kHarbor: search and boxes must all
  // hold.
  row("search and box together") << "moss" << QList<qint64>{0, kHarbor, 0, 0, 0, 0} << false << QStringList{};
  row("two boxes") << "" << QList<qint64>{kAshAge, kHarbor, 0, kTidewatch, 0, 1} << true
                   << QStringList{"Ember Vale"};
}

void ManualRulesTest::searchAndBoxes() {
  QFETCH(QString, search);
  QFETCH(QList<qint64>, boxes);
  QFETCH(bool, loggedIn);
  QFETCH(QStringList, expected);
  // Must come before kept(), which reads the current user.
  if (loggedIn) logIn(**_services, {kEmber, kKeeper}, {});
  ManualFilterChoice choice;
  // The indexes follow the order given beside the boxes column; a new box has to be added in both
  // places.
  choice.era = boxes[0];
  choice.location = boxes[1];
  choice.rank = boxes[2];
  choice.team = boxes[3];
  choice.clan = boxes[4];
  choice.locked = boxes[5];
  choice.search = search;
  QCOMPARE(kept(choice), expected);
}

// A field is a choice within its place, not a class id: 1 gives class 3 in the first place, 1 in
// the second and 11 in the fifth. 0 chooses none and leaves no stray comma.
void ManualRulesTest::classesText_data() {
  QTest::addColumn<QString>("fields");
  QTest::addColumn<QString>("links");
  QTest::addColumn<QString>("bare");
  QTest::newRow("ids 3, 2 and 13 in place order")
      << "2|1|0|0|3" << "[url=l3]Melee[/url], [url=l2]Energy[/url], [url=l13]Strategic[/url]"
      << "Melee, Energy, Strategic";
  QTest::newRow("all five") << "1|1|1|1|1"
                            << "[url=l3]Melee[/url], [url=l1]Physical[/url], [url=l7]Unique[/url], "
                               "[url=l8]Instant[/url], [url=l11]Harmful[/url]"
                            << "Melee, Physical, Unique, Instant, Harmful";
  QTest::newRow("no class") << "0|0|0|0|0" << "" << "";
  // In the fifth place 1 is class 11 and 3 is class 13, so 5 points past the thirteen classes and
  // is dropped.
  QTest::newRow("a class the catalog lacks") << "1|1|0|0|5" << "[url=l3]Melee[/url], [url=l1]Physical[/url]"
                                             << "Melee, Physical";
  QTest::newRow("an id past the catalog") << "0|50|0|0|0" << "" << "";
  QTest::newRow("fewer than five fields") << "2" << "[url=l2]Energy[/url]" << "Energy";
  QTest::newRow("fields that are no numbers") << "x|y||" << "" << "";
}

void ManualRulesTest::classesText() {
  QFETCH(QString, fields);
  QFETCH(QString, links);
  QFETCH(QString, bare);
  // split() keeps empty parts, so every field stays at its place; "x|y||" gives four fields, two
  // of them empty.
  const QStringList split = fields.split(QLatin1Char('|'));
  QCOMPARE(getClassesText(split, (**_services).classes(), ClassNames::Links), links);
  QCOMPARE(getClassesText(split, (**_services).classes(), ClassNames::Bare), bare);
}

QTEST_MAIN(ManualRulesTest)
#include "ManualRulesTest.moc"
