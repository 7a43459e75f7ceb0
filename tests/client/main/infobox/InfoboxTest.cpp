// The lobby info box inside a real lobby: the character view's unlock line, tags and skill
// icons, the skill view's cost, classes, cooldown and alternate buttons, the tags panel under
// the pointer, and every link of its texts reaching its target.
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>

#include "LinkKeys.h"
#include "ManualCatalog.h"
#include "data/characters/Character.h"
#include "data/skills/Skill.h"
#include "ingame/main/MainPages.h"
#include "ingame/main/characters/CharacterSelectionSlot.h"
#include "ingame/main/characters/CharactersPage.h"
#include "ingame/main/infobox/Infobox.h"
#include "platform/RichText.h"
#include "window/Menubar.h"
#include "window/manual/GameManual.h"

using namespace ManualCatalog;

namespace {

// Expected texts are written in the game's own markup and sent through the converter here, so a
// comparison holds only when the label carries the converted form, links and colours included.
QString shown(const QString& markup) { return RichText::toQtRichText(markup); }

}  // namespace

// QtTest runs init() before and cleanup() after each data row, so no row sees the lobby of
// another. init() only loads the services; the test body must call open() before it uses find() or
// a show method, because those reach through _lobby.
class InfoboxTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void characterView_data();
  void characterView();
  void skillView_data();
  void skillView();
  void alternateButtons();
  void tagsPanelUnderThePointer();
  void links_data();
  void links();

 private:
  // The ids given here go into the login, so a completed mission is known before the lobby and its
  // info box are built.
  void open(const std::vector<long long>& completedMissions = {});
  void showCharacter(const QString& name) const;
  void showSkill(const QString& character, int index) const;
  template <class T>
  T* find(const QString& name) const {
    // The search covers the whole tree below the info box, not just direct children. The warning
    // is printed before the null is returned, so the log names the object that was looked for.
    T* found = _lobby->charactersPage().infobox().findChild<T*>(name);
    if (found == nullptr) qWarning() << "no" << name;
    return found;
  }
  QString text(const QString& label) const { return find<QLabel>(label)->text(); }
  QStringList costIcons() const;

  // Declared in the order they are built: the lobby takes a reference to the frame, so it must go
  // before the frame does. Reverse member destruction and cleanup() both keep to that.
  std::unique_ptr<TestServices> _services;
  std::unique_ptr<Menubar> _frame;
  std::unique_ptr<MainPages> _lobby;
};

// The double dereference goes through the unique_ptr first and then through the operator of
// TestServices to what load() and logIn() take.
void InfoboxTest::init() {
  _services = std::make_unique<TestServices>();
  load(**_services);
}

// The reverse of the building order: the lobby goes while the frame it refers to is still alive,
// and the services go last.
void InfoboxTest::cleanup() {
  _lobby.reset();
  _frame.reset();
  _services.reset();
}

void InfoboxTest::open(const std::vector<long long>& completedMissions) {
  logIn(**_services, {kEmber, kMoss, kKeeper, kReed}, completedMissions);
  _frame = std::make_unique<Menubar>(ScreenRegistry{});
  _frame->show();
  _frame->readyGameManual();
  _lobby = std::make_unique<MainPages>(*_frame);
  _lobby->resize(Menubar::kDefaultWidth, Menubar::kDefaultHeight);
  _lobby->show();
  // Clicks and isVisible() need a window that is really on screen: isVisible() is false for any
  // widget with a hidden ancestor, whatever its own state.
  QVERIFY(QTest::qWaitForWindowExposed(_lobby.get()));
  QTest::mouseClick(_lobby->findChild<QPushButton*>("Characters"), Qt::LeftButton);
  QVERIFY(_lobby->charactersPage().isVisible());
}

// A face is recognised by its tooltip, which holds the character's name. The first match is
// clicked and ends the search; a name without a face fails the test with that name in the message.
void InfoboxTest::showCharacter(const QString& name) const {
  for (CharacterSelectionSlot* face : _lobby->findChildren<CharacterSelectionSlot*>()) {
    if (face->toolTip() == name) {
      QTest::mouseClick(face, Qt::LeftButton);
      QCOMPARE(_lobby->charactersPage().infobox().current_character()->getName(), name);
      return;
    }
  }
  QFAIL(qPrintable("no face " + name));
}

// The skill buttons have their position as object name, so index 0 clicks the button named "0".
// The character must be shown first, because the row holds that character's skills.
void InfoboxTest::showSkill(const QString& character, int index) const {
  showCharacter(character);
  QTest::mouseClick(find<QWidget>("SkillRowHost")->findChild<QToolButton*>(QString::number(index)), Qt::LeftButton);
  QVERIFY(find<QWidget>("SkillInfo")->isVisible());
}

// The names come in child order and duplicates stay, so a comparison checks the sequence and the
// number of icons. A cost of one Taijutsu and two random gives TaijutsuBase, RandomBase,
// RandomBase.
QStringList InfoboxTest::costIcons() const {
  QStringList names;
  for (const QLabel* icon : find<QWidget>("ChakraCost")->findChildren<QLabel*>()) names << icon->objectName();
  return names;
}

// An empty unlock text stands for a character without an unlock mission. The first two rows differ
// only in whether the mission is complete, which turns the link's colour from #d71c24 to #00ff54.
void InfoboxTest::characterView_data() {
  QTest::addColumn<QString>("character");
  QTest::addColumn<bool>("missionComplete");
  QTest::addColumn<QString>("unlock");
  QTest::addColumn<QString>("tags");
  QTest::addColumn<int>("skills");
  QTest::newRow("mission not complete, first tag Alive")
      << "Ember Vale" << false << "[u]Requirement to Unlock:[/u] [color=#d71c24][u][url=1]The Salt Road[/url][/u][/color]"
      << "[u]Tags:[/u] Age of Ash, Harbor, Tidewatch" << 1;
  QTest::newRow("mission complete") << "Ember Vale" << true
                                    << "[u]Requirement to Unlock:[/u] [color=#00ff54][u][url=1]The Salt Road[/url][/u][/color]"
                                    << "[u]Tags:[/u] Age of Ash, Harbor, Tidewatch" << 1;
  QTest::newRow("no unlock mission") << "Moss Warden" << false << ""
                                     << "[u]Tags:[/u] Captain, Stone Pass, House Brine, Moonmarked" << 1;
  QTest::newRow("Unknown, empty and missing tags left out") << "Tag:Keeper" << false << ""
                                                            << "[u]Tags:[/u] Moonmarked" << 1;
}

void InfoboxTest::characterView() {
  QFETCH(QString, character);
  QFETCH(bool, missionComplete);
  QFETCH(QString, unlock);
  QFETCH(QString, tags);
  QFETCH(int, skills);
  open(missionComplete ? std::vector<long long>{kMission} : std::vector<long long>{});
  showCharacter(character);
  QVERIFY(find<QWidget>("CharacterInfo")->isVisible());
  QVERIFY(find<QWidget>("SkillInfo")->isHidden());
  QCOMPARE(text("Title"), character);
  // Exactly one of the two controls is visible: Control with an unlock line, Control2 without one.
  QCOMPARE(find<QWidget>("Control")->isVisible(), !unlock.isEmpty());
  QCOMPARE(find<QWidget>("Control2")->isVisible(), unlock.isEmpty());
  // Without an unlock mission the Mission label is hidden along with its line, so its text is not
  // compared.
  if (!unlock.isEmpty()) QCOMPARE(text("Mission"), shown(unlock));
  QCOMPARE(text("TagsText"), shown(tags));
  QCOMPARE(find<QWidget>("SkillRowHost")->findChildren<QToolButton*>().size(), skills);
  // BaseSkills belongs to the skill view, which is still hidden here, yet it is already filled
  // with as many buttons as the visible row.
  QCOMPARE(find<QWidget>("BaseSkills")->findChildren<QToolButton*>().size(), skills);
  QVERIFY(find<QWidget>("Alt")->isHidden());
  QVERIFY(find<QWidget>("AltBack")->isHidden());
}

void InfoboxTest::skillView_data() {
  QTest::addColumn<QString>("character");
  QTest::addColumn<QString>("skill");
  QTest::addColumn<QString>("cost");
  QTest::addColumn<QStringList>("icons");
  QTest::addColumn<QString>("classes");
  QTest::addColumn<QString>("cooldown");
  QTest::addColumn<bool>("alt");
  // The two cost entries become three icons, one for each point, and the heading then stands
  // without "None". A cooldown of 0 is written as "None" and not as a number.
  QTest::newRow("costs 1 and 2 random, cooldown 0, an alternate")
      << "Ember Vale" << "Fireball" << "[right]Chakra Cost:[/right]"
      << QStringList{"TaijutsuBase", "RandomBase", "RandomBase"} << "Classes: Melee, Energy, Strategic"
      << "[right]Cooldown: None[/right]" << true;
  // With no cost the heading itself says "None" and the icon list is empty.
  QTest::newRow("no cost, cooldown 3") << "Moss Warden" << "Thorn Lash" << "[right]Chakra Cost: None[/right]"
                                       << QStringList{} << "Classes: Melee, Physical, Unique, Instant, Harmful"
                                       << "[right]Cooldown: 3[/right]" << false;
}

void InfoboxTest::skillView() {
  QFETCH(QString, character);
  QFETCH(QString, skill);
  QFETCH(QString, cost);
  QFETCH(QStringList, icons);
  QFETCH(QString, classes);
  QFETCH(QString, cooldown);
  QFETCH(bool, alt);
  open();
  showSkill(character, 0);
  QVERIFY(find<QWidget>("CharacterInfo")->isHidden());
  QCOMPARE(text("SkillTitle"), skill);
  QCOMPARE(text("ChakraText"), shown(cost));
  QCOMPARE(costIcons(), icons);
  QCOMPARE(text("Classes"), shown(classes));
  QCOMPARE(text("Cooldown"), shown(cooldown));
  QCOMPARE(find<QWidget>("Alt")->isVisible(), alt);
  QVERIFY(find<QWidget>("AltBack")->isHidden());
  // Reads as a condition: if the Icon label has a picture, the skill's face must have one too.
  // Where Icon has none, an empty face is accepted.
  QVERIFY(!find<QLabel>("SkillFace")->pixmap().isNull() || find<QLabel>("Icon")->pixmap().isNull());
}

void InfoboxTest::alternateButtons() {
  open();
  showSkill("Ember Vale", 0);
  // Alt and AltBack replace each other: the alternate shows only the way back, and going back
  // restores the first skill's title.
  QTest::mouseClick(find<QWidget>("Alt"), Qt::LeftButton);
  QCOMPARE(text("SkillTitle"), QStringLiteral("Fireball Unbound"));
  QVERIFY(find<QWidget>("AltBack")->isVisible());
  QVERIFY(find<QWidget>("Alt")->isHidden());
  // The icons must be those of the alternate alone; any left from Fireball's three would make the
  // list longer.
  QCOMPARE(costIcons(), QStringList{"BloodBase"});
  QTest::mouseClick(find<QWidget>("AltBack"), Qt::LeftButton);
  QCOMPARE(text("SkillTitle"), QStringLiteral("Fireball"));
  // The owner's row in the skill view leads back to a skill; a character shown clears the skill.
  QTest::mouseClick(find<QWidget>("BaseSkills")->findChild<QToolButton*>("0"), Qt::LeftButton);
  QCOMPARE(text("SkillTitle"), QStringLiteral("Fireball"));
  showCharacter("Moss Warden");
  QCOMPARE(_lobby->charactersPage().infobox().current_skill(), nullptr);
  QVERIFY(find<QWidget>("Alt")->isHidden());
  QVERIFY(find<QWidget>("AltBack")->isHidden());
}

void InfoboxTest::tagsPanelUnderThePointer() {
  open();
  showCharacter("Ember Vale");
  QVERIFY(find<QWidget>("Tags")->isHidden());
  // The events are sent straight to the face, so the result doesn't depend on where the real
  // pointer is. sendEvent() returns after the handling, which is why the panel can be checked at
  // once.
  QEvent enter(QEvent::Enter);
  QCoreApplication::sendEvent(find<QWidget>("Face"), &enter);
  QVERIFY(find<QWidget>("Tags")->isVisible());
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(find<QWidget>("Face"), &leave);
  QVERIFY(find<QWidget>("Tags")->isHidden());
}

// The expect column is written as kind:what, and links() picks its checks by the kind. The link
// column is the number passed on to followLink(); one label can have several rows, as the
// Description of Ember Vale has for 0, 1 and 2. "missions:" has nothing after the colon because
// only the page is checked.
void InfoboxTest::links_data() {
  QTest::addColumn<QString>("character");
  QTest::addColumn<QString>("label");
  QTest::addColumn<int>("link");
  QTest::addColumn<QString>("expect");
  QTest::newRow("tag link") << "Ember Vale" << "Description" << 0 << "list:Ember Vale";
  QTest::newRow("skill link") << "Ember Vale" << "Description" << 1 << "skill:Fireball";
  QTest::newRow("character link") << "Ember Vale" << "Description" << 2 << "character:Moss Warden";
  QTest::newRow("tag link of several tags") << "Moss Warden" << "Description" << 0 << "list:Moss Warden";
  QTest::newRow("concept link") << "Tag:Keeper" << "Description" << 0 << "manual:Terminology";
  QTest::newRow("mission link") << "Quiet Reed" << "Description" << 0 << "missions:";
  QTest::newRow("overview link") << "Quiet Reed" << "Description" << 1 << "manual:Overview";
  QTest::newRow("unlock line") << "Ember Vale" << "Mission" << 0 << "missions:";
  QTest::newRow("skill description, skill link") << "Ember Vale" << "SkillDescription" << 1 << "skill:Thorn Lash";
  QTest::newRow("skill description, concept link") << "Ember Vale" << "SkillDescription" << 0
                                                   << "manual:Terminology";
}

void InfoboxTest::links() {
  QFETCH(QString, character);
  QFETCH(QString, label);
  QFETCH(int, link);
  QFETCH(QString, expect);
  open();
  if (label == "SkillDescription") showSkill(character, 0);
  else showCharacter(character);
  followLink(find<QLabel>(label), link);
  const QString kind = expect.section(':', 0, 0);
  // Takes everything after the first colon, so "skill:Thorn Lash" gives "Thorn Lash", and a name
  // with a colon of its own would stay whole.
  const QString what = expect.section(':', 1);
  Infobox& box = _lobby->charactersPage().infobox();
  GameManual* manual = _frame->gameManual();
  if (kind == "list") {
    // The followed tag must leave a single face in the lobby, the expected character's, while the
    // characters page stays in front.
    QStringList names;
    for (const CharacterSelectionSlot* face : _lobby->findChildren<CharacterSelectionSlot*>()) names << face->toolTip();
    QCOMPARE(names, QStringList{what});
    QVERIFY(_lobby->charactersPage().isVisible());
  } else if (kind == "skill") {
    QVERIFY(find<QWidget>("SkillInfo")->isVisible());
    QCOMPARE(box.current_skill()->getName(), what);
    // The linked skill may belong to another character: Thorn Lash is reached from Ember Vale, so
    // the box must also have moved to the skill's owner.
    QCOMPARE(box.current_character(), box.current_skill()->_owner.data());
  } else if (kind == "character") {
    QVERIFY(find<QWidget>("CharacterInfo")->isVisible());
    QCOMPARE(box.current_character()->getName(), what);
  } else if (kind == "manual") {
    QVERIFY(manual->isVisible());
    // The manual being open is not enough; its current tab page must be the one named.
    QCOMPARE(manual->findChild<QStackedWidget*>("TabPages")->currentWidget()->objectName(), what);
  } else if (kind == "missions") {
    QVERIFY(_lobby->findChild<QWidget*>("MissionsPage")->isVisible());
    QVERIFY(_lobby->charactersPage().isHidden());
  }
}

// The test class with its Q_OBJECT is defined in this source file, so the generated moc file has
// to be included at the end.
QTEST_MAIN(InfoboxTest)
#include "InfoboxTest.moc"
