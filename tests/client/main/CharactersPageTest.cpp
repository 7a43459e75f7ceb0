// The characters page: the visible roster and its order, the search forms and filters, paging,
// lock icons and opacity, the double press, and the tag selection other pages send.
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include "LobbyFixture.h"
#include "data/characters/Characters.h"
#include "data/skills/Skills.h"
#include "data/users/User.h"
#include "ingame/main/characters/CharacterSelectionSlot.h"
#include "ingame/main/characters/CharactersPage.h"
#include "ingame/main/user/UserInfo.h"
#include "singletons/LoggedUser.h"
#include "wire/FieldCode.h"

namespace {

// Page order is not id order: Moss Warden has id 2 and Ember Vale id 1, as the field code rows
// below show. The third name holds a search prefix on purpose.
const QStringList kRoster = {"Moss Warden", "Ember Vale", "Tag:Keeper"};

// Builds the text that follows the colon in a field code search, so the rows can name plain
// character ids.
QString code(std::vector<long long> ids) { return QString::fromStdString(wire::encodeFieldCode(std::move(ids))); }

// Searches only the faces drawn on the current page, by tool tip, and gives null for a character
// that is filtered out or on another page. Look a slot up again after anything that may redraw the
// grid.
CharacterSelectionSlot* slotOf(const LobbyFixture& lobby, const QString& name) {
  for (CharacterSelectionSlot* slot : lobby.faces()) {
    if (slot->toolTip() == name) return slot;
  }
  return nullptr;
}

}  // namespace

// Every test builds its own LobbyFixture, so filters, searches and the team start afresh in each
// test and in each row of a _data table.
class CharactersPageTest : public QObject {
  Q_OBJECT
 private slots:
  void rosterInPageOrderWithoutSecrets();
  void secretCharactersFromLevel399();
  void searchForms_data();
  void searchForms();
  void filters_data();
  void filters();
  void clearButtonResetsEverything();
  void paging_data();
  void paging();
  void locksAndOpacity();
  void doublePress_data();
  void doublePress();
  void tagSelection_data();
  void tagSelection();
  void displayCharacterAndSkill();
};

void CharactersPageTest::rosterInPageOrderWithoutSecrets() {
  LobbyFixture lobby;
  lobby.open();
  QCOMPARE(lobby.drawnNames(), kRoster);
  QCOMPARE(lobby.text("Label"), QStringLiteral("1/1"));
  // With a single page there is nowhere to turn to, so both arrows are hidden.
  QVERIFY(lobby.find<QWidget>("PageLeft")->isHidden());
  QVERIFY(lobby.find<QWidget>("PageRight")->isHidden());
}

void CharactersPageTest::secretCharactersFromLevel399() {
  wire::Json player = LobbyFixture::player();
  // The level is set before the fixture is built from the player. The secret character then joins
  // at the end of the roster.
  player["user_level"] = 399;
  LobbyFixture lobby(player);
  lobby.open();
  QCOMPARE(lobby.drawnNames(), kRoster + QStringList{"Hidden One"});
}

void CharactersPageTest::searchForms_data() {
  QTest::addColumn<QString>("search");
  QTest::addColumn<QStringList>("drawn");
  QTest::newRow("empty") << "" << kRoster;
  QTest::newRow("part of a name") << "ember" << QStringList{"Ember Vale"};
  QTest::newRow("name in capitals") << "MOSS" << QStringList{"Moss Warden"};
  // All three names hold an "e": Warden, Ember, Keeper.
  QTest::newRow("letters in several names") << "e" << kRoster;
  QTest::newRow("no such name") << "zzz" << QStringList{};
  QTest::newRow("skill with capitals") << "Skill:FIRE" << QStringList{"Ember Vale"};
  QTest::newRow("skill") << "skill:lash" << QStringList{"Moss Warden"};
  QTest::newRow("skill nobody has") << "skill:frost" << QStringList{};
  QTest::newRow("mission") << "mission:salt" << QStringList{"Ember Vale"};
  QTest::newRow("mission nobody unlocks with") << "mission:ice" << QStringList{};
  // A number after "tag:" is taken as an id, any other text as part of a tag name, as in the
  // "tag:lea" row, which finds a character through Lea Harbor.
  QTest::newRow("tag id") << "tag:5" << QStringList{"Moss Warden"};
  QTest::newRow("tag id of two") << "tag:2" << QStringList{"Ember Vale"};
  QTest::newRow("tag name") << "tag:lea" << QStringList{"Ember Vale"};
  QTest::newRow("tag name of several") << "TAG:a" << kRoster;
  QTest::newRow("tag id nobody has") << "tag:99" << QStringList{};
  // No tag has to match here: the character's own name contains the whole search text.
  QTest::newRow("name holding a prefix") << "tag:keeper" << QStringList{"Tag:Keeper"};
  QTest::newRow("second prefix ends the rest") << "skill:step skill:x" << QStringList{};
  // An empty code selects nobody, unlike an empty search, which draws the whole roster.
  QTest::newRow("field code alone") << ":" << QStringList{};
  QTest::newRow("field code of one") << ":" + code({2}) << QStringList{"Moss Warden"};
  // The part after the second colon would find Moss Warden as a name, but only ids 1 and 3 are
  // drawn.
  QTest::newRow("field code, rest ignored") << ":" + code({1, 3}) + ":moss" << QStringList{"Ember Vale", "Tag:Keeper"};
  // Id 4 is the secret character. Asking for it by id does not get round the level limit.
  QTest::newRow("field code of the secret") << ":" + code({4}) << QStringList{};
  QTest::newRow("field code with foreign symbols") << ":\u00e9\u00e9\u00e9" << QStringList{};
  // The run is far above what 32 bits hold, about 4.29 billion. It has to end with the whole
  // roster drawn and not with an endless or failing decode.
  QTest::newRow("field code with a huge run") << ":999999999999_" << kRoster;
  QTest::newRow("a long field code") << ":" + QString(2000, QLatin1Char('_')) << kRoster;
}

void CharactersPageTest::searchForms() {
  QFETCH(QString, search);
  QFETCH(QStringList, drawn);
  LobbyFixture lobby;
  lobby.open();
  lobby.searchFor(search);
  QCOMPARE(lobby.find<QLineEdit>("SearchCharacter")->text(), search);
  QCOMPARE(lobby.drawnNames(), drawn);
  // The current page stays 1 even when nothing matches, so the label then reads "1/0".
  QCOMPARE(lobby.text("Label"), QStringLiteral("1/%1").arg(drawn.isEmpty() ? 0 : 1));
}

// The item is an index into the combo box; in the lock filter, 0 shows all characters.
void CharactersPageTest::filters_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<int>("item");
  QTest::addColumn<QStringList>("drawn");
  QTest::newRow("unlocked only") << "LockedFilter" << 1 << QStringList{"Ember Vale", "Tag:Keeper"};
  QTest::newRow("locked only") << "LockedFilter" << 2 << QStringList{"Moss Warden"};
  QTest::newRow("location Lea Harbor") << "LocationFilter" << 1 << QStringList{"Ember Vale"};
  QTest::newRow("location Stone Pass") << "LocationFilter" << 2 << QStringList{"Moss Warden"};
  QTest::newRow("rank Captain") << "RankFilter" << 1 << QStringList{"Moss Warden"};
  // Choosing an era changes the box but not the list. The double press test relies on this to
  // redraw the grid without losing a face.
  QTest::newRow("era never narrows") << "EraFilter" << 1 << kRoster;
  QTest::newRow("back to all") << "LockedFilter" << 0 << kRoster;
}

void CharactersPageTest::filters() {
  QFETCH(QString, box);
  QFETCH(int, item);
  QFETCH(QStringList, drawn);
  LobbyFixture lobby;
  lobby.open();
  lobby.choose(box, item);
  QCOMPARE(lobby.drawnNames(), drawn);
}

void CharactersPageTest::clearButtonResetsEverything() {
  LobbyFixture lobby;
  lobby.open();
  // The two conditions are joined: Moss Warden is the only locked character and does not match
  // "ember", so nothing is left. One press of the clear button has to undo both.
  lobby.choose("LockedFilter", 2);
  lobby.searchFor("ember");
  QCOMPARE(lobby.drawnNames(), QStringList{});
  lobby.press("ClearFilters");
  QCOMPARE(lobby.drawnNames(), kRoster);
  QCOMPARE(lobby.find<QComboBox>("LockedFilter")->currentIndex(), 0);
  QVERIFY(lobby.find<QLineEdit>("SearchCharacter")->text().isEmpty());
}

void CharactersPageTest::paging_data() {
  QTest::addColumn<int>("extra");
  QTest::addColumn<QStringList>("presses");
  QTest::addColumn<QString>("label");
  QTest::addColumn<int>("drawn");
  // Three public characters of the four, and the extra ones.
  QTest::newRow("18 give one page") << 15 << QStringList{} << "1/1" << 18;
  // A page holds 18 faces. 16 extra characters and the 3 public ones make 19, so the second page
  // holds one.
  QTest::newRow("19 give two") << 16 << QStringList{} << "1/2" << 18;
  QTest::newRow("right to page 2") << 16 << QStringList{"PageRight"} << "2/2" << 1;
  QTest::newRow("right wraps to page 1") << 16 << QStringList{"PageRight", "PageRight"} << "1/2" << 18;
  QTest::newRow("left wraps to the last") << 16 << QStringList{"PageLeft"} << "2/2" << 1;
  // 34 and 3 make 37, which is 18 + 18 + 1. A single press to the left goes from page 1 straight
  // to page 3.
  QTest::newRow("37 give three") << 34 << QStringList{"PageLeft"} << "3/3" << 1;
}

void CharactersPageTest::paging() {
  QFETCH(int, extra);
  QFETCH(QStringList, presses);
  QFETCH(QString, label);
  QFETCH(int, drawn);
  LobbyFixture lobby(LobbyFixture::player(), extra);
  lobby.open();
  for (const QString& arrow : presses) lobby.press(arrow);
  QCOMPARE(lobby.text("Label"), label);
  // faces() returns the slots of the current page only, so the count is that of one page and not
  // of the roster.
  QCOMPARE(static_cast<int>(lobby.faces().size()), drawn);
}

void CharactersPageTest::locksAndOpacity() {
  wire::Json player = LobbyFixture::player();
  // Puts character 3, Tag:Keeper, in the first place of the team.
  player["team"] = "3|0|0";
  LobbyFixture lobby(player);
  lobby.open();
  struct Expected {
    const char* name;
    bool locked;
    double opacity;
  };
  // A face is drawn at half opacity for either of two reasons: the character is locked, like Moss
  // Warden, or already in the team, like Tag:Keeper. Only the first also has the lock.
  for (const Expected& expected : {Expected{"Moss Warden", true, 0.5}, Expected{"Ember Vale", false, 1.0},
                                   Expected{"Tag:Keeper", false, 0.5}}) {
    CharacterSelectionSlot* slot = slotOf(lobby, expected.name);
    QVERIFY2(slot != nullptr, expected.name);
    QCOMPARE(slot->locked(), expected.locked);
    QCOMPARE(slot->faceOpacity(), expected.opacity);
  }
}

// The team column is the expected result: "1|0|0" means Ember Vale, id 1, took the first place,
// and "0|0|0" means the press did not count as double.
void CharactersPageTest::doublePress_data() {
  QTest::addColumn<QString>("face");
  QTest::addColumn<QString>("between");  // "frame", "none", "late", "other", "redraw"
  QTest::addColumn<bool>("searching");
  QTest::addColumn<QString>("team");
  QTest::newRow("second press a frame later") << "Ember Vale" << "frame" << false << "1|0|0";
  // Two presses without a step between them do not make a pair; time has to move on first.
  QTest::newRow("second press in the same frame") << "Ember Vale" << "none" << false << "0|0|0";
  QTest::newRow("second press after 0.2 s") << "Ember Vale" << "late" << false << "0|0|0";
  QTest::newRow("another face between") << "Ember Vale" << "other" << false << "0|0|0";
  QTest::newRow("the grid redrawn between") << "Ember Vale" << "redraw" << false << "0|0|0";
  QTest::newRow("a locked face") << "Moss Warden" << "frame" << false << "0|0|0";
  QTest::newRow("while a search runs") << "Ember Vale" << "frame" << true << "0|0|0";
}

void CharactersPageTest::doublePress() {
  QFETCH(QString, face);
  QFETCH(QString, between);
  QFETCH(bool, searching);
  QFETCH(QString, team);
  LobbyFixture lobby;
  MainPages& root = lobby.open();
  // A queue value, even 0, means that a search is running; an empty optional means none.
  root.setCurrentQueue(searching ? std::optional<int>(0) : std::nullopt);
  // The spy starts after the page is open, so it counts only what the presses below cause.
  QSignalSpy shown(&root.charactersPage(), &CharactersPage::characterInfoShown);
  QTest::mouseClick(slotOf(lobby, face), Qt::LeftButton);
  if (between == "frame") lobby.step(0.05);
  if (between == "late") {
    // Five steps of 0.05 s make 0.25 s, past the limit of 0.2 s.
    for (int i = 0; i < 5; ++i) lobby.step(0.05);
  }
  if (between == "other") {
    lobby.step(0.05);
    QTest::mouseClick(slotOf(lobby, "Tag:Keeper"), Qt::LeftButton);
    lobby.step(0.05);
  }
  if (between == "redraw") {
    lobby.step(0.05);
    lobby.choose("EraFilter", 1);  // refilters and redraws, the list stays whole
    lobby.step(0.05);
  }
  // The slot is looked up again, because in the "redraw" case the first one may no longer be the
  // one on the page.
  QTest::mouseClick(slotOf(lobby, face), Qt::LeftButton);
  QCOMPARE(root.currentTeam(), team);
  // Each press shows the character's information, even when it places nobody in the team. The
  // "other" case presses three times, hence at least two.
  QVERIFY(shown.count() >= 2);
  QCOMPARE(qvariant_cast<Character*>(shown.last().at(0))->getName(), face);
}

void CharactersPageTest::tagSelection_data() {
  QTest::addColumn<QList<qint64>>("tags");
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("item");
  QTest::addColumn<QStringList>("drawn");
  QTest::addColumn<int>("page");
  QTest::newRow("location") << QList<qint64>{2} << "LocationFilter" << "Lea Harbor" << QStringList{"Ember Vale"} << 1;
  // The era box takes the item, but as in the filters above the list stays whole.
  QTest::newRow("era sets its box only") << QList<qint64>{1} << "EraFilter" << "Ash Age" << kRoster << 1;
  QTest::newRow("search tag") << QList<qint64>{4} << "" << "" << QStringList{"Tag:Keeper"} << 1;
  // One search tag finds Tag:Keeper; the same tag given twice finds nobody, so the tags are not
  // reduced to one.
  QTest::newRow("two search tags match nothing") << QList<qint64>{4, 4} << "" << "" << QStringList{} << 1;
  // Page 0 means the lobby did not switch to the characters page. A tag it cannot place leaves
  // everything as it was.
  QTest::newRow("unknown tag changes nothing") << QList<qint64>{99} << "" << "" << kRoster << 0;
}

void CharactersPageTest::tagSelection() {
  QFETCH(QList<qint64>, tags);
  QFETCH(QString, box);
  QFETCH(QString, item);
  QFETCH(QStringList, drawn);
  QFETCH(int, page);
  LobbyFixture lobby;
  MainPages& root = lobby.open();
  root.charactersPage().loadCharactersFilterTags(tags);
  // An empty box name marks the rows in which no combo box is expected to change.
  if (!box.isEmpty()) QCOMPARE(lobby.find<QComboBox>(box)->currentText(), item);
  QCOMPARE(lobby.drawnNames(), drawn);
  QCOMPARE(lobby.visiblePage(), page);
  QVERIFY(lobby.find<QLineEdit>("SearchCharacter")->text().isEmpty());  // the page was hidden
}

void CharactersPageTest::displayCharacterAndSkill() {
  LobbyFixture lobby;
  MainPages& root = lobby.open();
  CharactersPage& page = root.charactersPage();
  QSignalSpy characters(&page, &CharactersPage::characterInfoShown);
  QSignalSpy skills(&page, &CharactersPage::skillInfoShown);
  // Null is accepted by both calls and does nothing: no change of page and no signal.
  page.displayCharacter(nullptr);
  page.displaySkill(nullptr);
  QCOMPARE(lobby.visiblePage(), 0);
  QCOMPARE(characters.count() + skills.count(), 0);
  // Skill 2 belongs to Moss Warden. Showing a skill opens the page and shows its owner as well, so
  // both signals are sent.
  page.displaySkill(lobby.services().skills().getSkill(2));
  QCOMPARE(lobby.visiblePage(), 1);
  QCOMPARE(qvariant_cast<Character*>(characters.last().at(0))->getName(), QStringLiteral("Moss Warden"));
  QCOMPARE(skills.count(), 1);
  // Leaves the characters page first; otherwise the last check would hold without displayCharacter
  // switching to it.
  lobby.press("Logo");
  page.displayCharacter(lobby.services().characters().getCharacter(1));
  QCOMPARE(lobby.visiblePage(), 1);
}

QTEST_MAIN(CharactersPageTest)
#include "CharactersPageTest.moc"
