// The game manual panel inside the window frame: each overview element shows its manual item,
// the rank names, the terminology from item 26 on and its scroll to a concept, the overview
// links, the browser's search and boxes, the character and skill pages, and every link of its
// texts reaching its target.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QtTest>

#include "LinkKeys.h"
#include "ManualCatalog.h"
#include "PlayerInput.h"
#include "platform/RichText.h"
#include "singletons/ParseText.h"
#include "window/Menubar.h"
#include "window/manual/GameManual.h"
#include "window/manual/ManualTile.h"

using namespace ManualCatalog;

namespace {

// Expected texts are written in the game's own [url=...] markup and pass through the converter
// here, so a comparison with a label's text doesn't depend on how the converter writes its links.
QString shown(const QString& markup) { return RichText::toQtRichText(markup); }

}  // namespace

// Qt Test runs init() and cleanup() around each test function and each data row, so no test sees
// the tabs, filters or scroll positions another one left behind. A slot ending in _data supplies
// the rows for the slot of the same name.
class GameManualTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void overviewElementsShowTheirItems_data();
  void overviewElementsShowTheirItems();
  void rankNamesFillEveryThirdCell();
  void pageButtonsShowOnePage();
  void terminologyFromItem26OnWithColouredLinks();
  void readyFillsOnce();
  void conceptLinkScrollsTheTerminology_data();
  void conceptLinkScrollsTheTerminology();
  void overviewLinksKeepTheSelectedTab();
  void boxesAndSearchNarrowTheList_data();
  void boxesAndSearchNarrowTheList();
  void characterPage();
  void skillPageTexts_data();
  void skillPageTexts();
  void arrowsLeadToTheAlternateAndBack();
  void backAndFacepic();
  void tagLinkSelectsBoxesAndSearch();
  void linksOfTheCharacterPage_data();
  void linksOfTheCharacterPage();
  void missingRecordsShowNothing();

 private:
  // Searches the whole tree under the manual by type and object name. On a miss it warns and
  // returns null, and most callers use the result at once, so the warning names the element that
  // was looked for. Names repeat between pages ("Battles", "Description"), so a repeated name has
  // to be looked up inside its page.
  template <class T>
  T* find(const QString& name) const {
    T* found = manual()->findChild<T*>(name);
    if (found == nullptr) qWarning() << "no" << name;
    return found;
  }
  // The frame owns the panel: the pointer is good only between init() and cleanup().
  GameManual* manual() const { return _frame->gameManual(); }
  void openManual() const;
  void pressTile(const QString& name, const QString& objectName) const;
  QStringList tiles() const;
  QStringList energyIcons() const;
  int terminologyScroll() const { return find<QScrollArea>("Terminology")->verticalScrollBar()->value(); }

  // Declared before _frame, so that even without cleanup() the members are destroyed with the
  // frame first and the services last.
  std::unique_ptr<TestServices> _services;
  std::unique_ptr<Menubar> _frame;
};

// The records must be loaded before readyGameManual(), which fills the panel from them. A check
// that fails in here makes Qt Test skip the test function itself.
void GameManualTest::init() {
  _services = std::make_unique<TestServices>();
  load(**_services);
  _frame = std::make_unique<Menubar>(ScreenRegistry{});
  _frame->show();
  _frame->activateWindow();
  // The tests send F1 to the window and set the focus on boxes and fields, which needs an active
  // window.
  QVERIFY(QTest::qWaitForWindowActive(_frame.get()));
  _frame->readyGameManual();
}

// Takes things down in the reverse order of init(), so no widget outlives the services.
void GameManualTest::cleanup() {
  _frame.reset();
  _services.reset();
}

// F1 toggles the panel, so call this only while the manual is hidden; a second press closes it, as
// some tests do on purpose. A failed check leaves just this helper, and the calling test goes on.
void GameManualTest::openManual() const {
  QTest::keyClick(_frame->windowHandle(), Qt::Key_F1);
  QVERIFY(manual()->isVisible());
}

// Finds a tile by its tooltip, which carries the character's or skill's name; objectName tells
// roster tiles ("CharacterBase") from skill tiles ("SkillBase"). Hidden tiles are passed over, so
// the page that holds the tile must be open first.
void GameManualTest::pressTile(const QString& name, const QString& objectName) const {
  for (ManualTile* tile : manual()->findChildren<ManualTile*>(objectName)) {
    if (tile->toolTip() == name && tile->isVisible()) {
      QTest::mouseClick(tile, Qt::LeftButton);
      // Leaving right after the click keeps the loop away from tiles that the click may have
      // replaced.
      return;
    }
  }
  QFAIL(qPrintable("no tile " + name));
}

// Lists the roster in child order, hidden tiles included. The filter tests therefore pass only if
// a filtered character's tile is gone from the panel, not merely hidden.
QStringList GameManualTest::tiles() const {
  QStringList names;
  for (const ManualTile* tile : manual()->findChildren<ManualTile*>(QStringLiteral("CharacterBase"))) {
    names << tile->toolTip();
  }
  return names;
}

// Gives one name per energy icon, repeats included: a cost of 1 of the first kind and 2 of the
// last gives TaijutsuBase, RandomBase, RandomBase. Labels whose names don't end in "Base" are left
// out.
QStringList GameManualTest::energyIcons() const {
  QStringList names;
  for (const QLabel* icon : find<QWidget>("Chakra")->findChildren<QLabel*>()) {
    if (icon->objectName().endsWith(QLatin1String("Base"))) names << icon->objectName();
  }
  return names;
}

void GameManualTest::overviewElementsShowTheirItems_data() {
  QTest::addColumn<QString>("page");
  QTest::addColumn<QString>("element");
  QTest::addColumn<int>("item");
  // Items 1 to 18 in order, each with the page and the label that must show it. "Battles" names a
  // label on five pages, so a row needs both names.
  const struct {
    const char* page;
    const char* element;
    int item;
  } rows[] = {{"Basics", "Title", 1},        {"Basics", "Introduction", 2},     {"Selection", "CharacterSelection", 3},
              {"Selection", "Selection", 4}, {"Battles", "Battles", 5},         {"Battles", "Description", 6},
              {"Ingame", "Battles", 7},      {"Ingame", "Description", 8},      {"Ingame", "Description2", 9},
              {"Ingame", "Description3", 10}, {"Missions", "Battles", 11},      {"Missions", "Description", 12},
              {"Profile", "Profile", 13},    {"Profile", "Description", 14},    {"Clan", "Battles", 15},
              {"Clan", "Description", 16},   {"Customization", "Battles", 17},  {"Customization", "Description", 18}};
  for (const auto& row : rows) {
    QTest::addRow("%s %s", row.page, row.element) << row.page << row.element << row.item;
  }
}

void GameManualTest::overviewElementsShowTheirItems() {
  QFETCH(QString, page);
  QFETCH(QString, element);
  QFETCH(int, item);
  // Asking for a QScrollArea picks the page even where a label has the same name, as on "Battles"
  // or "Profile". The label is then searched inside that page alone.
  auto* label = find<QScrollArea>(page)->findChild<QLabel*>(element);
  QVERIFY(label != nullptr);
  // Each item's text contains its own number, so two swapped labels would fail here.
  QCOMPARE(label->text(), shown(manualText(item)));
}

void GameManualTest::rankNamesFillEveryThirdCell() {
  auto* profile = find<QScrollArea>("Profile");
  for (int rank = 1; rank <= 11; ++rank) {
    // The rank names sit three cells apart: rank 1 is in Data1, rank 2 in Data4 and rank 11 in
    // Data31.
    auto* cell = profile->findChild<QLabel*>(QStringLiteral("Data%1").arg(3 * rank - 2));
    QVERIFY(cell != nullptr);
    // Rank 11 is missing from the catalog: its cell stays empty.
    QCOMPARE(cell->text(), rank == kMissingRank ? QString() : QStringLiteral("Rank %1").arg(rank));
  }
  // Item 19 is the title of the terminology, between the overview's items 1 to 18 and the concepts
  // from 26 on.
  QCOMPARE(find<QWidget>("Terminology")->findChild<QLabel*>("Title")->text(), shown(manualText(19)));
}

// After each of the eight clicks all eight buttons and pages are checked, so a page left open or a
// button left pressed is caught. The manual has to be open, since isVisible() is false for a child
// of a hidden panel.
void GameManualTest::pageButtonsShowOnePage() {
  openManual();
  const QStringList pages = {"Basics", "Selection", "Battles", "Ingame", "Missions", "Profile", "Clan", "Customization"};
  for (int what = pages.size() - 1; what >= 0; --what) {
    QTest::mouseClick(find<QPushButton>(pages[what] + "Button"), Qt::LeftButton);
    for (int i = 0; i < pages.size(); ++i) {
      QCOMPARE(find<QPushButton>(pages[i] + "Button")->isChecked(), i == what);
      QCOMPARE(find<QWidget>(pages[i])->isVisible(), i == what);
    }
  }
}

void GameManualTest::terminologyFromItem26OnWithColouredLinks() {
  ParseText& parse = (**_services).parseText();
  // Concept n shows item 25 + n: Concept1 holds item 26, and the last entry, number kManualItems -
  // 25, holds the last item.
  for (int n = 1; n <= kManualItems - 25; ++n) {
    auto* entry = find<QLabel>(QStringLiteral("Concept%1").arg(n));
    QVERIFY(entry != nullptr);
    QCOMPARE(entry->text(), shown(parse.parseTextColor(manualText(25 + n))));
  }
  // This is the colour that item 23 of the catalog gives to k1.
  QVERIFY(find<QLabel>("Concept1")->text().contains("#ff7a5c"));
  // k2 has no colour: its link is gone, its text stays.
  QVERIFY(!find<QLabel>("Concept2")->text().contains("href"));
  // One number past the last entry must not exist. findChild() is called directly because find()
  // would warn about a miss that is expected here.
  QCOMPARE(manual()->findChild<QLabel*>(QStringLiteral("Concept%1").arg(kManualItems - 24)), nullptr);
  QVERIFY(find<QLabel>("ConceptBase")->isHidden());
}

// init() has already filled the panel once. A second call must not signal again, add entries twice
// or leave F1 blocked.
void GameManualTest::readyFillsOnce() {
  QSignalSpy readied(manual(), &GameManual::readied);
  _frame->readyGameManual();
  QCOMPARE(readied.count(), 0);
  // The pattern asks for digits after "Concept", which keeps ConceptBase out of the count.
  QCOMPARE(manual()->findChildren<QLabel*>(QRegularExpression("^Concept\\d+$")).size(), kManualItems - 25);
  // The catalog has two tags of the location type, Harbor and Stone Pass; with the entry at index
  // 0 that makes three. A second filling would show up as more.
  QCOMPARE(find<QComboBox>("LocationFilter")->count(), 3);
  QVERIFY(!_frame->f1_blocked());
}

void GameManualTest::conceptLinkScrollsTheTerminology_data() {
  QTest::addColumn<int>("number");
  QTest::newRow("k1") << 1;
  QTest::newRow("k3") << 3;
  QTest::newRow("k5") << 5;
}

// Asked from outside (an info box), whatever tab was shown: the manual opens at the concept.
void GameManualTest::conceptLinkScrollsTheTerminology() {
  QFETCH(int, number);
  openManual();
  // Leaves another page selected and closes the panel, so the link has to open the manual, change
  // the tab and scroll by itself.
  QTest::mouseClick(find<QPushButton>("MissionsButton"), Qt::LeftButton);
  QTest::keyClick(_frame->windowHandle(), Qt::Key_F1);
  QVERIFY(manual()->isHidden());
  _frame->openGameManualAt(QStringLiteral("k%1").arg(number));
  QVERIFY(manual()->isVisible());
  QCOMPARE(find<QTabBar>("Tabs")->currentIndex(), 2);
  QCOMPARE(find<QStackedWidget>("TabPages")->currentWidget()->objectName(), QStringLiteral("Terminology"));
  // The same sum as conceptScrollPosition(), taken from the real label heights: k1 scrolls to 45,
  // and k3 to 45 + (10 + height of Concept1) + (10 + height of Concept2).
  int expected = 45;
  for (int n = 1; n < number; ++n) expected += 10 + find<QLabel>(QStringLiteral("Concept%1").arg(n))->height();
  // Retries while events are handled, so the scroll may arrive after the call has returned.
  QTRY_COMPARE(terminologyScroll(), expected);
}

// An overview link changes the page in the stack but leaves the tab bar at index 2, where the
// concept link put it. Tab index and visible page can thus differ, so both are checked.
void GameManualTest::overviewLinksKeepTheSelectedTab() {
  openManual();
  _frame->openGameManualAt(QStringLiteral("k1"));
  // Waits until the first scroll has arrived before the next link is opened.
  QTRY_COMPARE(terminologyScroll(), 45);
  _frame->openGameManualAt(QStringLiteral("y2"));
  QCOMPARE(find<QTabBar>("Tabs")->currentIndex(), 2);
  QCOMPARE(find<QStackedWidget>("TabPages")->currentWidget()->objectName(), QStringLiteral("Overview"));
  QVERIFY(find<QWidget>("Ingame")->isVisible());
  // A scroll bar cuts a value down to its maximum, so 730 can be reached only while the catalog's
  // texts are long enough.
  QTRY_COMPARE(find<QScrollArea>("Ingame")->verticalScrollBar()->value(), 730);
  _frame->openGameManualAt(QStringLiteral("y1"));
  QVERIFY(find<QWidget>("Missions")->isVisible());
  QVERIFY(find<QWidget>("Ingame")->isHidden());
  QCOMPARE(find<QTabBar>("Tabs")->currentIndex(), 2);
}

void GameManualTest::boxesAndSearchNarrowTheList_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("entry");
  QTest::addColumn<QString>("search");
  QTest::addColumn<QStringList>("expected");
  QTest::newRow("nothing") << "" << "" << "" << rosterInOrder();
  // The search ignores case and looks at skill names: "REED" finds Reed Song, and the list shows
  // its owner.
  QTest::newRow("search") << "" << "" << "skill:REED" << QStringList{"Quiet Reed"};
  // A prefix with nothing after it matches no character; it is not treated like an empty search.
  QTest::newRow("search alone prefix") << "" << "" << "mission:" << QStringList{};
  QTest::newRow("era") << "EraFilter" << "Age of Ash" << "" << QStringList{"Ember Vale"};
  QTest::newRow("location") << "LocationFilter" << "Stone Pass" << "" << QStringList{"Moss Warden"};
  QTest::newRow("rank") << "RankFilter" << "Captain" << "" << QStringList{"Moss Warden"};
  QTest::newRow("team") << "TeamFilter" << "Tidewatch" << "" << QStringList{"Ember Vale"};
  QTest::newRow("clan") << "ClanFilter" << "House Brine" << "" << QStringList{"Moss Warden"};
  // The test logs in with Ember Vale and Tag:Keeper unlocked, which leaves the other two, still in
  // roster order.
  QTest::newRow("locked only") << "LockedFilter" << "LOCKED" << "" << QStringList{"Moss Warden", "Quiet Reed"};
  // Box and search must both match: Harbor keeps Ember Vale, "moss" doesn't, so nothing is left.
  QTest::newRow("box and search") << "LocationFilter" << "Harbor" << "moss" << QStringList{};
}

void GameManualTest::boxesAndSearchNarrowTheList() {
  QFETCH(QString, box);
  QFETCH(QString, entry);
  QFETCH(QString, search);
  QFETCH(QStringList, expected);
  // The locked filter compares the roster with the player's unlocked characters, so the player is
  // set before the manual opens.
  logIn(**_services, {kEmber, kKeeper}, {});
  openManual();
  find<QTabBar>("Tabs")->setFocus();
  QTest::mouseClick(find<QTabBar>("Tabs"), Qt::LeftButton, {}, find<QTabBar>("Tabs")->tabRect(1).center());
  QCOMPARE(find<QStackedWidget>("TabPages")->currentWidget()->objectName(), QStringLiteral("CharactersAndSkills"));
  // Starts from the full roster, so a shorter list further down comes from the row's own box or
  // search.
  QCOMPARE(tiles(), rosterInOrder());
  if (!box.isEmpty()) {
    auto* combo = find<QComboBox>(box);
    const int index = combo->findText(entry);
    // findText() gives -1 for a missing entry, and index 0 is the entry without a filter; neither
    // would test anything.
    QVERIFY(index > 0);
    combo->setFocus();
    // Home goes to index 0, then one Down per step reaches the entry. Keys choose an entry as a
    // player does, while setCurrentIndex() would not send the box's activated signal.
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < index; ++i) QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), index);
  }
  if (!search.isEmpty()) typeInto(find<QLineEdit>("SearchText"), search);
  QCOMPARE(tiles(), expected);
}

void GameManualTest::characterPage() {
  openManual();
  // An empty tag list brings up the unfiltered roster, which pressTile() needs because it clicks
  // visible tiles only.
  manual()->filter_tags({});
  pressTile("Ember Vale", "CharacterBase");
  QVERIFY(find<QWidget>("Character")->isVisible());
  QVERIFY(find<QWidget>("CharacterList")->isHidden());
  QVERIFY(find<QPushButton>("Back")->isEnabled());
  QCOMPARE(find<QLabel>("Name")->text(), QStringLiteral("Ember Vale"));
  // The first tag is "Alive": the text starts with the second one's link.
  QCOMPARE(find<QLabel>("TagsText")->text(),
           shown("Character Tags:\n[url=t1]Age of Ash[/url], [url=t2]Harbor[/url], [url=t4]Tidewatch[/url]"));
  QVERIFY(find<QWidget>("Tags")->isVisible());
  QVERIFY(find<QWidget>("Skill")->isHidden());
  QStringList skills;
  for (const ManualTile* tile : find<QWidget>("SkillList")->findChildren<ManualTile*>()) skills << tile->toolTip();
  // Fireball Unbound has no owner in the catalog, so it gets no tile here and is reached through
  // the arrow.
  QCOMPARE(skills, QStringList{"Fireball"});
}

void GameManualTest::skillPageTexts_data() {
  QTest::addColumn<QString>("owner");
  QTest::addColumn<QString>("skill");
  QTest::addColumn<QString>("classes");
  QTest::addColumn<QString>("cooldown");
  QTest::addColumn<QStringList>("icons");
  QTest::addColumn<bool>("left");
  QTest::addColumn<bool>("right");
  // Fireball's classes are stored as 2|1|0|0|3. The second field comes first on the page: 1 there
  // is Melee (l3), 2 in the first field is Energy (l2), the zeros are skipped, and 3 in the last
  // field is Strategic (l13). A cooldown of 0 reads "None".
  QTest::newRow("costs 1, 0, 0, 0, 2, an alternate")
      << "Ember Vale" << "Fireball"
      << "Classes: [url=l3]Melee[/url], [url=l2]Energy[/url], [url=l13]Strategic[/url]" << "Cooldown: None"
      << QStringList{"TaijutsuBase", "RandomBase", "RandomBase"} << false << true;
  QTest::newRow("no cost, cooldown 3")
      << "Moss Warden" << "Thorn Lash"
      << "Classes: [url=l3]Melee[/url], [url=l1]Physical[/url], [url=l7]Unique[/url], [url=l8]Instant[/url], "
         "[url=l11]Harmful[/url]"
      << "Cooldown: 3" << QStringList{} << false << false;
  QTest::newRow("kinds 2 and 3") << "Tag:Keeper" << "Quiet Step" << "Classes: [url=l4]Ranged[/url], [url=l1]Physical[/url]"
                                 << "Cooldown: 1" << QStringList{"NinjutsuBase", "GenjutsuBase"} << false << false;
}

void GameManualTest::skillPageTexts() {
  QFETCH(QString, owner);
  QFETCH(QString, skill);
  QFETCH(QString, classes);
  QFETCH(QString, cooldown);
  QFETCH(QStringList, icons);
  QFETCH(bool, left);
  QFETCH(bool, right);
  openManual();
  manual()->filter_tags({});
  pressTile(owner, "CharacterBase");
  pressTile(skill, "SkillBase");
  QVERIFY(find<QWidget>("Skill")->isVisible());
  QVERIFY(find<QWidget>("Tags")->isHidden());
  QCOMPARE(find<QLabel>("SkillName")->text(), skill);
  QCOMPARE(find<QLabel>("Classes")->text(), shown(classes));
  QCOMPARE(find<QLabel>("Cooldown")->text(), cooldown);
  QCOMPARE(energyIcons(), icons);
  // The "None" label stands in for the icons, so it shows exactly when the skill costs nothing.
  QCOMPARE(find<QLabel>("None")->isVisible(), icons.isEmpty());
  QCOMPARE(find<QWidget>("Left")->isVisible(), left);
  QCOMPARE(find<QWidget>("Right")->isVisible(), right);
}

// The two skills point at each other through replace_to and replace_back. Each end shows just the
// arrow that leads to the other one.
void GameManualTest::arrowsLeadToTheAlternateAndBack() {
  openManual();
  manual()->filter_tags({});
  pressTile("Ember Vale", "CharacterBase");
  pressTile("Fireball", "SkillBase");
  QTest::mouseClick(find<QWidget>("Right"), Qt::LeftButton);
  QCOMPARE(find<QLabel>("SkillName")->text(), QStringLiteral("Fireball Unbound"));
  QVERIFY(find<QWidget>("Left")->isVisible());
  QVERIFY(find<QWidget>("Right")->isHidden());
  // A single icon also proves that the three icons of Fireball were removed.
  QCOMPARE(energyIcons(), QStringList{"BloodBase"});
  // The alternate has no owner of its own, so the page must keep the character it was opened from.
  QCOMPARE(find<QLabel>("Name")->text(), QStringLiteral("Ember Vale"));
  QTest::mouseClick(find<QWidget>("Left"), Qt::LeftButton);
  QCOMPARE(find<QLabel>("SkillName")->text(), QStringLiteral("Fireball"));
}

// The face picture goes from a skill to the same character's tags. Back goes from there to the
// list, where it is disabled because nothing lies behind it.
void GameManualTest::backAndFacepic() {
  openManual();
  manual()->filter_tags({});
  pressTile("Moss Warden", "CharacterBase");
  pressTile("Thorn Lash", "SkillBase");
  QTest::mouseClick(find<QWidget>("Facepic"), Qt::LeftButton);
  QVERIFY(find<QWidget>("Tags")->isVisible());
  QVERIFY(find<QWidget>("Skill")->isHidden());
  QTest::mouseClick(find<QWidget>("Back"), Qt::LeftButton);
  QVERIFY(find<QWidget>("CharacterList")->isVisible());
  QVERIFY(find<QWidget>("Character")->isHidden());
  QVERIFY(!find<QWidget>("Back")->isEnabled());
}

void GameManualTest::tagLinkSelectsBoxesAndSearch() {
  openManual();
  auto* locked = find<QComboBox>("LockedFilter");
  locked->setCurrentIndex(0);
  // Sets a box the link doesn't mention, to show that the link resets it to index 0.
  find<QComboBox>("EraFilter")->setCurrentIndex(1);
  // Stone Pass is a location and selects its box. Moonmarked and Exile are of a type without a
  // box, and the first of them goes into the search as "tag:Moonmarked".
  _frame->openGameManualAt(QStringLiteral("t%1|%2|%3").arg(kMoonmarked).arg(kStonePass).arg(kExile));
  QCOMPARE(find<QComboBox>("LocationFilter")->currentText(), QStringLiteral("Stone Pass"));
  QCOMPARE(find<QComboBox>("EraFilter")->currentIndex(), 0);
  QCOMPARE(find<QLineEdit>("SearchText")->text(), QStringLiteral("tag:Moonmarked"));
  QCOMPARE(tiles(), QStringList{"Moss Warden"});
  QVERIFY(find<QWidget>("CharacterList")->isVisible());
  QVERIFY(!find<QWidget>("Back")->isEnabled());
  QCOMPARE(find<QTabBar>("Tabs")->currentIndex(), 1);
}

void GameManualTest::linksOfTheCharacterPage_data() {
  // The link number counts from 0 in the character's description, and the expected result is
  // written as kind:what. Ember Vale's text holds a tag, a skill and a character link, in that
  // order.
  QTest::addColumn<QString>("character");
  QTest::addColumn<int>("link");
  QTest::addColumn<QString>("expect");
  QTest::newRow("tag link") << "Ember Vale" << 0 << "list:Ember Vale";
  QTest::newRow("skill link") << "Ember Vale" << 1 << "skill:Fireball";
  QTest::newRow("character link") << "Ember Vale" << 2 << "character:Moss Warden";
  QTest::newRow("tag link of several tags") << "Moss Warden" << 0 << "list:Moss Warden";
  QTest::newRow("concept link") << "Tag:Keeper" << 0 << "terminology";
  QTest::newRow("mission link") << "Quiet Reed" << 0 << "mission:1";
  QTest::newRow("overview link") << "Quiet Reed" << 1 << "overview:Ingame";
}

void GameManualTest::linksOfTheCharacterPage() {
  QFETCH(QString, character);
  QFETCH(int, link);
  QFETCH(QString, expect);
  openManual();
  manual()->filter_tags({});
  pressTile(character, "CharacterBase");
  // The spy must be listening before the click, or the signal would be missed.
  QSignalSpy missions(manual(), &GameManual::missionRequested);
  // Overview pages also have labels called "Description", so the search starts at the character
  // page.
  followLink(find<QWidget>("Character")->findChild<QLabel*>("Description"), link);
  const QString kind = expect.section(':', 0, 0);
  const QString what = expect.section(':', 1);
  const QString page = find<QStackedWidget>("TabPages")->currentWidget()->objectName();
  // A new kind of expectation needs its own branch, since one that matches none gets just the
  // visibility check at the end.
  if (kind == "list") {
    QVERIFY(find<QWidget>("CharacterList")->isVisible());
    QCOMPARE(tiles(), QStringList{what});
  } else if (kind == "skill") {
    QVERIFY(find<QWidget>("Skill")->isVisible());
    QCOMPARE(find<QLabel>("SkillName")->text(), what);
  } else if (kind == "character") {
    QCOMPARE(find<QLabel>("Name")->text(), what);
    QVERIFY(find<QWidget>("Tags")->isVisible());
  } else if (kind == "terminology") {
    QCOMPARE(page, QStringLiteral("Terminology"));
  } else if (kind == "mission") {
    // A mission link opens no page of the manual; it is passed on as one signal with the mission's
    // id.
    QCOMPARE(missions.count(), 1);
    QCOMPARE(missions.first().first().toLongLong(), what.toLongLong());
  } else if (kind == "overview") {
    QCOMPARE(page, QStringLiteral("Overview"));
    QVERIFY(find<QWidget>(what)->isVisible());
  }
  QVERIFY(manual()->isVisible());
}

void GameManualTest::missingRecordsShowNothing() {
  openManual();
  // The second F1 closes the manual, so the checks below can tell whether a link opened it.
  QTest::keyClick(_frame->windowHandle(), Qt::Key_F1);
  _frame->openGameManualAt(QStringLiteral("c99"));
  _frame->openGameManualAt(QStringLiteral("s99"));
  // Class 3 is in the catalog, yet a class link must leave the closed manual closed, like the
  // missing character and skill before it.
  _frame->openGameManualAt(QStringLiteral("l3"));
  QVERIFY(manual()->isHidden());
  QCOMPARE(find<QTabBar>("Tabs")->currentIndex(), 1);
  // A concept link differs: the terminology opens even when no entry has the number.
  _frame->openGameManualAt(QStringLiteral("k99"));
  QVERIFY(manual()->isVisible());
  QCOMPARE(find<QTabBar>("Tabs")->currentIndex(), 2);
}

// Provides the main function with a QApplication, which widgets need. The .moc file is included
// below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(GameManualTest)
#include "GameManualTest.moc"
