// The battle's info box as the player meets it: the opponent at the start, a player's and a
// clan's lines for a table of records, a character with its skill icons and its tags while
// the face is held, a skill from its icon and from its button with cost, classes, cooldown
// and alternates, the small pictures that lead between the views, and the links that open
// the game manual. Records that are missing or malformed show what they can.
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QToolButton>
#include <QtTest>

#include "BattleFixture.h"
#include "TestRecords.h"
#include "data/characters/Characters.h"
#include "data/classes/Classes.h"
#include "data/skills/Skills.h"
#include "data/tags/Tags.h"
#include "ingame/battle/BattleScene.h"
#include "ingame/battle/panels/CharacterPanel.h"
#include "ingame/battle/panels/SkillButton.h"
#include "platform/NodePath.h"
#include "platform/RichText.h"

// Lets Qt's meta-type system carry wire::Json, which the data columns and QFETCH rely on. It must
// stand before the first such use.
Q_DECLARE_METATYPE(wire::Json)

class BattleInfoboxTest : public QObject {
  Q_OBJECT
 private slots:
  void opponentIsShownAtTheStart();
  void userView_data();
  void userView();
  void clanViewLeadsBackToItsUser();
  void teamFacesOpenTheirCharacters();
  void characterView();
  void tagsShowWhileTheFaceIsHeld();
  void skillViewFromItsIcon_data();
  void skillViewFromItsIcon();
  void alternatesAndOwnerFace();
  void skillViewFromItsButton_data();
  void skillViewFromItsButton();
  void linksOpenTheManual_data();
  void linksOpenTheManual();
  void missingRecordsShowWhatTheyCan();
};

namespace {

constexpr qint64 kOpponent = BattleFixture::kOpponent;
// The first id after the 4 * 6 = 24 ordinary skills, so the substitute collides with none of them.
constexpr qint64 kSubstitute = 25;

// The fixture's character record under another name, so that the titles in the info box can be
// told apart.
wire::Json named(qint64 id, const QString& name) {
  wire::Json record = characterRecord(id);
  record["name"] = name.toStdString();
  return record;
}

// Both languages get the same name, so the expected texts do not depend on the language in use.
wire::Json tag(qint64 id, const std::string& name) {
  return {{"id_tag", id}, {"names", {{"en", name}, {"pt", name}}}, {"type", 1}};
}

wire::Json classRecord(qint64 id, const std::string& name) {
  return {{"id_class", id}, {"names", {{"en", name}, {"pt", name}}}};
}

// Changes the English text alone; the rest of the record stays as it was.
void setDescription(wire::Json& record, const std::string& text) { record["descriptions"]["en"] = text; }

// The fixture's catalog again, with tags, classes, links in the texts, costs of every form
// and a substitute for skill 1.
void loadCatalog(GlobalServices& globals) {
  // There is no tag 9 and, below, no class 5. Tests refer to both to see how an id without a
  // record is handled, so adding them would change what those tests prove.
  loadCached(globals, globals.tags(), wire::RecordKind::Tag, {tag(1, "Ash Age"), tag(2, "Alive"), tag(3, "Wanderer")},
             &Tags::loadTags);
  loadCached(globals, globals.classes(), wire::RecordKind::Class,
             {classRecord(1, "Melee"), classRecord(2, "Physical"), classRecord(3, "Ranged"), classRecord(4, "Instant")}, &Classes::loadClasses);
  std::vector<wire::Json> roster;
  // Ids 1 to 3 are the player's team and 4 to 6 the opponent's, in the order of the fixture's name
  // lists.
  for (int k = 0; k < 3; ++k) roster.push_back(named(k + 1, BattleFixture::kPlayerTeam[k]));
  for (int k = 0; k < 3; ++k) roster.push_back(named(k + 4, BattleFixture::kOpponentTeam[k]));
  // Holds an ordinary tag, an empty part, and an id without a record. tagsShowWhileTheFaceIsHeld()
  // expects just tag 3 to be left of these.
  roster[0]["tags"] = "2||3|9";
  setDescription(roster[0], "Friend of [url=c2]Moss[/url].");
  std::vector<wire::Json> skills;
  // Four skills for each of the six characters: (id + 3) / 4 gives owner 1 for ids 1 to 4, owner 2
  // for 5 to 8 and owner 6 for 24.
  for (qint64 id = 1; id <= 4 * 6; ++id) skills.push_back(skillRecord(id, (id + 3) / 4));
  // One link of each kind, in the order in which linksOpenTheManual() tabs through them. Moving a
  // link means changing the tab counts there.
  setDescription(skills[0], "[url=s2]Second[/url] [url=t1|3]Tags[/url] [url=k4]Concept[/url] [url=c99]Nobody[/url]");
  skills[0]["cooldown"] = 1;
  // The places stand for kinds of cost and the numbers for how many. This one is shown as one
  // Taijutsu, two Ninjutsu and one Random icon.
  skills[1]["chakra"] = "1|0|2|0|1";
  skills[1]["cooldown"] = 0;
  skills[2]["chakra"] = "0|0|0|0|0";
  // Bad counts next to good ones: a letter, one far too large, a negative, a plain 7 and one that
  // does not fit in 32 bits.
  skills[3]["chakra"] = "x|500|-4|7|99999999999";
  wire::Json substitute = skillRecord(kSubstitute, 1);
  substitute["name"] = "Ember Rise";
  // Skill 1 leads to skill 25 through "substitute", and "replace_back" leads from there back to
  // skill 1. The owner is character 1, so the substitute also appears among that character's
  // icons.
  substitute["substitute"] = 1;
  substitute["replace_back"] = "1";
  skills.push_back(substitute);
  // The fixture has already filled both stores, so they are emptied before the changed records are
  // loaded.
  globals.skills().reset();
  globals.characters().reset();
  loadCached(globals, globals.characters(), wire::RecordKind::Character, roster, &Characters::loadCharacters);
  loadCached(globals, globals.skills(), wire::RecordKind::Skill, skills, &Skills::loadSkills);
}

wire::Json opponentObject() {
  wire::Json object = userObject(kOpponent);
  object["name"] = "Oren Vale";
  return object;
}

// A battle opened on the catalog above, with short ways to reach and read the info box. The
// fixture owns the scene; the pointer is just a shortcut to it.
struct Battle {
  BattleFixture fixture;
  BattleScene* scene = nullptr;

  // Records and replies come first and open() last, since the scene asks for the opponent, clan
  // and pictures as it loads. The clan may be any JSON, which lets a test answer with something
  // that is no clan record.
  explicit Battle(const wire::Json& opponent = opponentObject(), const wire::Json& state = BattleFixture::matchState(),
                  const wire::Json& clan = clanObject(7)) {
    loadCatalog(fixture.services());
    fixture.respond("/get/clan/", clan.dump());
    fixture.respond("/get/user/pics/34.png", pngBytes(Qt::blue));
    fixture.respond("/get/clan/pics/7.png", pngBytes(Qt::green));
    // Bound to the id in the request body as well as to the path, so that a request for another
    // user does not get the opponent's record.
    fixture.respondTo("/get/user/", "\"infoID\":\"34\"", opponent.dump());
    fixture.hold(state);
    scene = &fixture.open();
  }

  QWidget* infobox() const { return node<QWidget>(scene, "Content/BottomContent/Infobox"); }
  // Finds a widget by its path below the info box. Labels are the commonest case and so the
  // default type.
  template <class T = QLabel>
  T* at(const QString& path) const {
    return node<T>(infobox(), path);
  }
  // The label's text without its markup, for checks where just the wording matters. The label must
  // exist.
  QString plain(const QString& path) const {
    QTextDocument document;
    document.setHtml(at<QLabel>(path)->text());
    return document.toPlainText();
  }
  // Shows exactly this markup.
  bool shows(const QString& path, const QString& markup) const {
    // Puts the expected markup through the same conversion as the game's texts, so colour,
    // alignment and links count as well as the words.
    const QLabel* label = at<QLabel>(path);
    return label != nullptr && label->text() == RichText::toQtRichText(markup);
  }
  QString line(const char* name) const { return plain(QStringLiteral("UserData/Margin/UserData/") + name); }
  // Asks whether the widget would be seen if the info box were, so the state of the window around
  // it does not matter. A missing widget counts as hidden, so a mistyped path passes a "not
  // visible" check.
  bool visible(const QString& path) const {
    const QWidget* widget = at<QWidget>(path);
    return widget != nullptr && widget->isVisibleTo(infobox());
  }
  void click(const QString& path) const { QTest::mouseClick(at<QWidget>(path), Qt::LeftButton); }
  // Presses and releases at a fixed point on the first face of the panel. Panel 0 is the player's
  // first character and panel 5 the opponent's last.
  void pressFace(int panelSlot) const {
    QWidget* face = fixture.panel(panelSlot).findChildren<QWidget*>("Facepic").value(0);
    QTest::mousePress(face, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(face, Qt::LeftButton, {}, QPoint(20, 20));
  }
  // Object names in child order, whether or not the icons are visible, so the test can check which
  // skills are listed and in what order.
  QStringList skillIcons() const {
    QStringList names;
    for (const QToolButton* icon : at<QWidget>("Descriptions/VBox/Skills")->findChildren<QToolButton*>()) {
      names << icon->objectName();
    }
    return names;
  }
  // One name for each unit of cost: a cost of two Ninjutsu gives "NinjutsuBase" twice.
  QStringList costIcons() const {
    QStringList names;
    for (const QLabel* icon : at<QWidget>("Descriptions/VBox/Info/Chakras")->findChildren<QLabel*>()) {
      names << icon->objectName();
    }
    return names;
  }

};

}  // namespace

void BattleInfoboxTest::opponentIsShownAtTheStart() {
  Battle battle;
  // The constructor returns with loading finished, so the title can be checked without waiting.
  QVERIFY(battle.scene->finished_loading());
  QVERIFY(battle.shows("UserData/Margin2/UserTeam/Title", "[right]OREN VALE[/right]"));
  QVERIFY(battle.visible("UserData"));
  QVERIFY(!battle.visible("Descriptions"));
  // Each profile picture shows its player.
  QTest::mouseClick(node<QWidget>(battle.scene, "UserProfile/Userpic"), Qt::LeftButton);
  QVERIFY(battle.shows("UserData/Margin2/UserTeam/Title", "[right]MARA QUILL[/right]"));
  QTest::mouseClick(node<QWidget>(battle.scene, "EnemyProfile/Userpic"), Qt::LeftButton);
  QVERIFY(battle.shows("UserData/Margin2/UserTeam/Title", "[right]OREN VALE[/right]"));
}

void BattleInfoboxTest::userView_data() {
  QTest::addColumn<wire::Json>("changes");
  // One text per label, in the order of the names array in userView(). The second, for "Title", is
  // empty in both rows.
  QTest::addColumn<QStringList>("lines");
  QTest::addColumn<bool>("clanShown");
  QTest::newRow("clanless and unranked, no games") << wire::Json{{"win", 0}, {"lose", 0}, {"streak", 0}}
      << QStringList{"RANK 1", "", "CLAN: CLANLESS", "LEVEL: 2(400XP) | RATIO: 0-0 (+0)", "LADDERRANK: UNRANKED",
                     "HIGHEST STREAK: +4", "HIGHEST LEVEL: 3"}
      << false;
  // The sign in brackets follows the streak: 0 is shown as +0, while -3 keeps its own minus. A
  // ladder rank of 12 becomes "#12" in place of UNRANKED.
  QTest::newRow("in a clan, ranked 12th, losing") << wire::Json{{"clan", 7}, {"ladder_rank", 12}, {"streak", -3},
                                                                {"xp", 0}, {"highest_streak", 9}}
      << QStringList{"RANK 1", "", "CLAN: WOLVES", "LEVEL: 1(0XP) | RATIO: 7-2 (-3)", "LADDERRANK: #12",
                     "HIGHEST STREAK: +9", "HIGHEST LEVEL: 3"}
      << true;
}

void BattleInfoboxTest::userView() {
  QFETCH(wire::Json, changes);
  QFETCH(QStringList, lines);
  QFETCH(bool, clanShown);
  wire::Json opponent = opponentObject();
  // Keys named in the row replace those of the ordinary opponent, and the others keep the
  // fixture's values.
  for (const auto& [key, value] : changes.items()) opponent[key] = value;
  Battle battle(opponent);
  const char* names[] = {"Rank", "Title", "Clan", "Level", "Ladderrank", "HighestStreak", "HighestLevel"};
  for (int k = 0; k < 7; ++k) QCOMPARE(battle.line(names[k]), lines[k]);
  QCOMPARE(battle.visible("Pics/Clanpic"), clanShown);
  // With a user in view there is nothing to hold, no owner's face, no way back to a user and no
  // description.
  for (const char* hidden : {"Pics/Infopic/FPClick", "Pics/Facepic", "Pics/Userpic", "Descriptions"}) {
    QVERIFY2(!battle.visible(hidden), hidden);
  }
  QVERIFY(battle.visible("UserData/Margin2/UserTeam/Characters"));
}

void BattleInfoboxTest::clanViewLeadsBackToItsUser() {
  wire::Json opponent = opponentObject();
  opponent["clan"] = 7;
  Battle battle(opponent);
  // The clan's picture needs replies of its own and may come after the scene has opened, so the
  // test waits for it before clicking.
  QTRY_VERIFY(battle.visible("Pics/Clanpic"));
  battle.click("Pics/Clanpic");
  QVERIFY(battle.shows("UserData/Margin2/UserTeam/Title", "[right]WOLVES[/right]"));
  // The clan view reuses the labels of the user view, so their names no longer match their
  // content: "Rank" holds the clan's name and "Clan" its level.
  QCOMPARE(battle.line("Rank"), "CLAN: WOLVES");
  QCOMPARE(battle.line("Title"), "ABBREVIATION: WLV");
  QCOMPARE(battle.line("Clan"), "LEVEL: 1(0XP)");
  QCOMPARE(battle.line("Level"), "RATIO: 0-0");
  QCOMPARE(battle.line("Ladderrank"), "WIN PERCENTAGE: 100%");
  QCOMPARE(battle.line("HighestStreak"), "LADDERRANK: UNRANKED");
  // The date itself is not compared. It is enough that one was read, as a failure to read it shows
  // "Unknown".
  QVERIFY(battle.line("HighestLevel").startsWith("CREATED ON: "));
  QVERIFY(battle.line("HighestLevel") != "CREATED ON: Unknown");
  QVERIFY(!battle.visible("UserData/Margin2/UserTeam/Characters"));
  QVERIFY(!battle.visible("Pics/Clanpic"));
  // The two small pictures swap places: the user leads to the clan and the clan back to the user.
  QVERIFY(battle.visible("Pics/Userpic"));
  battle.click("Pics/Userpic");
  QVERIFY(battle.shows("UserData/Margin2/UserTeam/Title", "[right]OREN VALE[/right]"));
  QCOMPARE(battle.line("Clan"), "CLAN: WOLVES");
}

void BattleInfoboxTest::teamFacesOpenTheirCharacters() {
  Battle battle;
  // Faces are numbered from 1, so Character2 is the second of the opponent's team.
  battle.click("UserData/Margin2/UserTeam/Characters/Character2");
  QVERIFY(battle.shows("Descriptions/VBox/Title", "[color=#FBB350]COLD LANTERN[/color]"));
  // The own player's faces are the own team's.
  QTest::mouseClick(node<QWidget>(battle.scene, "UserProfile/Userpic"), Qt::LeftButton);
  QVERIFY(battle.shows("UserData/Margin2/UserTeam/Title", "[right]MARA QUILL[/right]"));
  battle.click("UserData/Margin2/UserTeam/Characters/Character3");
  // A name with a colon in it must come through whole, with nothing but its case changed.
  QVERIFY(battle.shows("Descriptions/VBox/Title", "[color=#FBB350]TAG:KEEPER[/color]"));
}

void BattleInfoboxTest::characterView() {
  Battle battle;
  battle.pressFace(0);
  QVERIFY(battle.shows("Descriptions/VBox/Title", "[color=#FBB350]EMBER VALE[/color]"));
  // The link markup is gone and its words remain, as Moss is part of the sentence.
  QCOMPARE(battle.plain("Descriptions/VBox/Description"), "Friend of Moss.");
  // The substitute comes last, after the four ordinary skills, even though it stands in for the
  // first.
  QCOMPARE(battle.skillIcons(), (QStringList{"skill1", "skill2", "skill3", "skill4", "skill25"}));
  QVERIFY(battle.visible("Pics/Infopic/FPClick"));
  for (const char* hidden : {"Descriptions/VBox/Info", "Descriptions/VBox/HBox", "UserData", "Pics/Facepic",
                             "Pics/Userpic", "Pics/Clanpic", "Pics/Infopic/HBox/AltC/Alt"}) {
    QVERIFY2(!battle.visible(hidden), hidden);
  }
  // An enemy face too.
  battle.pressFace(5);
  QVERIFY(battle.shows("Descriptions/VBox/Title", "[color=#FBB350]REED WIDOW[/color]"));
}

void BattleInfoboxTest::tagsShowWhileTheFaceIsHeld() {
  Battle battle;
  battle.pressFace(0);
  QWidget* hold = battle.at<QWidget>("Pics/Infopic/FPClick");
  // Pressed and not yet released: the tags are to be seen just between the two, so the checks must
  // come before the release.
  QTest::mousePress(hold, Qt::LeftButton);
  // Tag 2 is "Alive", the empty part names none and tag 9 has no record: only tag 3, without
  // a leading ", ".
  QVERIFY(battle.shows("Descriptions/TagsHolder/Tags", "[u]Tags:[/u] Wanderer"));
  QVERIFY(battle.visible("Descriptions/TagsHolder"));
  QTest::mouseRelease(hold, Qt::LeftButton);
  QVERIFY(!battle.visible("Descriptions/TagsHolder"));
  // The label goes back to its bare heading, so the next press does not add to the old tags.
  QVERIFY(battle.shows("Descriptions/TagsHolder/Tags", "[u]Tags:[/u] "));
  // A skill hides the hold.
  battle.click("Descriptions/VBox/Skills/skill1");
  QVERIFY(!battle.visible("Pics/Infopic/FPClick"));
}

void BattleInfoboxTest::skillViewFromItsIcon_data() {
  QTest::addColumn<QString>("icon");
  QTest::addColumn<QString>("cost");
  QTest::addColumn<QStringList>("icons");
  QTest::addColumn<QString>("cooldown");
  QTest::addColumn<QString>("classes");
  QTest::newRow("one unit, cooldown 1") << "skill1" << "[right]Reiatsu Cost:[/right]" << QStringList{"TaijutsuBase"}
                                        << "[right]Cooldown: 1[/right]" << "Classes: Instant, Melee";
  // "1|0|2|0|1" gives four icons, in the order of the places, and zeros leave no gap. A cooldown
  // of 0 is written as "None".
  QTest::newRow("three kinds and random, no cooldown")
      << "skill2" << "[right]Reiatsu Cost:[/right]"
      << QStringList{"TaijutsuBase", "NinjutsuBase", "NinjutsuBase", "RandomBase"} << "[right]Cooldown: None[/right]"
      << "Classes: Instant, Melee";
  // When all counts are 0 the word "None" takes the place of the icons.
  QTest::newRow("free") << "skill3" << "[right]Reiatsu Cost: None[/right]" << QStringList{}
                        << "[right]Cooldown: 1[/right]" << "Classes: Instant, Melee";
  // "x", a count too large, a negative one and one past any number: at most ten icons of a
  // kind, none for what is not a count.
  QStringList capped(10, "BloodBase");
  // From "x|500|-4|7|99999999999" the 500 is cut to ten icons and the 7 is kept, 17 in all. The
  // other three places give none.
  capped += QStringList(7, "GenjutsuBase");
  QTest::newRow("malformed cost") << "skill4" << "[right]Reiatsu Cost:[/right]" << capped
                                  << "[right]Cooldown: 1[/right]" << "Classes: Instant, Melee";
}

void BattleInfoboxTest::skillViewFromItsIcon() {
  QFETCH(QString, icon);
  QFETCH(QString, cost);
  QFETCH(QStringList, icons);
  QFETCH(QString, cooldown);
  QFETCH(QString, classes);
  Battle battle;
  battle.pressFace(0);
  battle.click("Descriptions/VBox/Skills/" + icon);
  // The four skills share this title, so it shows that a skill is in view but not which one. The
  // cost and the cooldown tell them apart.
  QVERIFY(battle.shows("Descriptions/VBox/Title", "[color=#FBB350]CINDER ARC[/color]"));
  QVERIFY(battle.shows("Descriptions/VBox/Info/Cost", cost));
  QCOMPARE(battle.costIcons(), icons);
  QVERIFY(battle.shows("Descriptions/VBox/HBox/Cooldown", cooldown));
  QVERIFY(battle.shows("Descriptions/VBox/HBox/Classes", classes));
  // The owner's small face replaces the list of skills as the way back to the character.
  QVERIFY(battle.visible("Pics/Facepic"));
  QVERIFY(!battle.visible("Descriptions/VBox/Skills"));
}

void BattleInfoboxTest::alternatesAndOwnerFace() {
  Battle battle;
  battle.pressFace(0);
  battle.click("Descriptions/VBox/Skills/skill1");
  // At skill 1 there is just a way forward and at the substitute just a way back, so the two
  // arrows are never shown together here.
  QVERIFY(battle.visible("Pics/Infopic/HBox/AltC/Alt"));
  QVERIFY(!battle.visible("Pics/Infopic/HBox/AltBackC/AltBack"));
  battle.click("Pics/Infopic/HBox/AltC/Alt");
  QVERIFY(battle.shows("Descriptions/VBox/Title", "[color=#FBB350]EMBER RISE[/color]"));
  QVERIFY(!battle.visible("Pics/Infopic/HBox/AltC/Alt"));
  QVERIFY(battle.visible("Pics/Infopic/HBox/AltBackC/AltBack"));
  battle.click("Pics/Infopic/HBox/AltBackC/AltBack");
  QVERIFY(battle.shows("Descriptions/VBox/Title", "[color=#FBB350]CINDER ARC[/color]"));
  // The owner's small face leads to the owner.
  battle.click("Pics/Facepic");
  QVERIFY(battle.shows("Descriptions/VBox/Title", "[color=#FBB350]EMBER VALE[/color]"));
  QVERIFY(!battle.visible("Pics/Infopic/HBox/AltC/Alt"));
}

// From its button a skill is described by the match state and not by its record, so effects that
// change cost, cooldown or classes during the match are seen.
void BattleInfoboxTest::skillViewFromItsButton_data() {
  QTest::addColumn<wire::Json>("entry");
  QTest::addColumn<QStringList>("icons");
  QTest::addColumn<QString>("cost");
  QTest::addColumn<QString>("cooldown");
  QTest::addColumn<QString>("classes");
  // The cooldown shown is the skill's full 3, not the 2 turns that are left of it.
  QTest::newRow("cost from the state, cooldown after use")
      << wire::Json{{"chakra", {1, 0, 2, 0, 1}}, {"current_cooldown", 2}, {"cooldown", 3}, {"classes", {1, 0, 0, 0, 0}}}
      << QStringList{"TaijutsuBase", "NinjutsuBase", "NinjutsuBase", "RandomBase"} << "[right]Reiatsu Cost:[/right]"
      << "[right]Cooldown: 3[/right]" << "Classes: Melee";
  // In "classes" the place counts as well as the number: a 1 in the first place is Melee, and a 1
  // in the second is Ranged.
  QTest::newRow("free, no cooldown")
      << wire::Json{{"chakra", {0, 0, 0, 0, 0}}, {"current_cooldown", 0}, {"cooldown", 0}, {"classes", {0, 1, 0, 0, 0}}}
      << QStringList{} << "[right]Reiatsu Cost: None[/right]" << "[right]Cooldown: None[/right]" << "Classes: Ranged";
}

void BattleInfoboxTest::skillViewFromItsButton() {
  QFETCH(wire::Json, entry);
  QFETCH(QStringList, icons);
  QFETCH(QString, cost);
  QFETCH(QString, cooldown);
  QFETCH(QString, classes);
  wire::Json state = BattleFixture::matchState();
  // A reference into the state, so the changes must be made before the battle is built from it.
  // Index 1 is the second skill of the first character, the same one as button 1 below.
  wire::Json& skill = BattleFixture::playerOf(state, BattleFixture::kPlayer)["team"][0]["skills"][1];
  for (const auto& [key, value] : entry.items()) skill[key] = value;
  Battle battle(opponentObject(), state);
  SkillButton* button = battle.fixture.panel(0).findChildren<SkillButton*>().value(1);
  QVERIFY(button != nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  QCOMPARE(battle.costIcons(), icons);
  QVERIFY(battle.shows("Descriptions/VBox/Info/Cost", cost));
  QVERIFY(battle.shows("Descriptions/VBox/HBox/Cooldown", cooldown));
  QVERIFY(battle.shows("Descriptions/VBox/HBox/Classes", classes));
}

void BattleInfoboxTest::linksOpenTheManual_data() {
  // How many presses of Tab reach the link, counted from the start of the description.
  QTest::addColumn<int>("tabs");
  QTest::addColumn<QString>("link");
  QTest::newRow("skill") << 1 << "s2";
  QTest::newRow("tag selection") << 2 << "t1|3";
  QTest::newRow("concept") << 3 << "k4";
  QTest::newRow("character without a record") << 4 << "c99";
}

void BattleInfoboxTest::linksOpenTheManual() {
  QFETCH(int, tabs);
  QFETCH(QString, link);
  Battle battle;
  battle.pressFace(0);
  battle.click("Descriptions/VBox/Skills/skill1");
  auto* description = battle.at<QLabel>("Descriptions/VBox/Description");
  // The keys go to the label itself, so it needs the focus first. Tab then moves from link to link
  // and Return opens the current one, which spares the test from guessing where a link is drawn.
  description->setFocus();
  for (int k = 0; k < tabs; ++k) QTest::keyClick(description, Qt::Key_Tab);
  QTest::keyClick(description, Qt::Key_Return);
  // The link reaches the manual unchanged, including "t1|3" with its separator and "c99", for
  // which there is no character. One press opens one panel.
  QCOMPARE(battle.fixture.frame().manualLinks, QStringList{link});
  QCOMPARE(battle.fixture.frame().panels, QList<FrameControls::Panel>{FrameControls::Panel::GameManual});
}

void BattleInfoboxTest::missingRecordsShowWhatTheyCan() {
  // A user object with only what makes it one, in a clan the server has no record of, and a
  // skill whose classes name a class without a record.
  const wire::Json opponent{{"id_user", kOpponent}, {"name", "Oren Vale"}, {"rank", 1}, {"clan", 8}};
  wire::Json state = BattleFixture::matchState();
  // Class 1 is known and the 5 has no record in the catalog.
  BattleFixture::playerOf(state, BattleFixture::kPlayer)["team"][0]["skills"][0]["classes"] = {1, 0, 5, 0, 0};
  // The clan request is answered with a JSON string, where a clan record would be an object.
  Battle battle(opponent, state, wire::Json("no clan"));
  // XP, wins, losses and streak are absent from the record and read as 0, which also gives level
  // 1.
  QCOMPARE(battle.line("Level"), "LEVEL: 1(0XP) | RATIO: 0-0 (+0)");
  QCOMPARE(battle.line("Ladderrank"), "LADDERRANK: UNRANKED");
  // A missing highest streak is not read as 0: the sign stays and no number follows it.
  QCOMPARE(battle.line("HighestStreak"), "HIGHEST STREAK: +");
  QVERIFY(battle.line("Clan").startsWith("CLAN: "));
  // Whether the picture is shown for such a clan is left open. If it is, the view behind it must
  // cope without a creation date.
  if (battle.visible("Pics/Clanpic")) {
    battle.click("Pics/Clanpic");
    QCOMPARE(battle.line("HighestLevel"), "CREATED ON: Unknown");
  }
  QTest::mouseClick(battle.fixture.panel(0).findChildren<SkillButton*>().value(0), Qt::LeftButton);
  // The class without a record is dropped together with its separator, so no comma is left behind.
  QVERIFY(battle.shows("Descriptions/VBox/HBox/Classes", "Classes: Melee"));
}

#include "BattleInfoboxTest.moc"
QTEST_MAIN(BattleInfoboxTest)
