// An own character panel on a table of team members: skill locks, cooldowns, death and
// revival, transformation, render backgrounds and presses.
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include "PanelFixture.h"
#include "data/characters/Characters.h"
#include "data/renderbackground/RenderBackgrounds.h"
#include "data/options/OptionsStore.h"
#include "data/skills/Skill.h"
#include "ingame/battle/panels/BattleHealthBar.h"
#include "ingame/battle/panels/PanelPictures.h"
#include "ingame/battle/panels/SkillButton.h"
#include "ingame/battle/panels/UserCharacterPanel.h"

// Member states in the form the server sends them go into one shown panel, and the tests compare
// the locks, labels, pictures and signals that come out. Panel::apply is the usual path: the turn
// is set, the state applied, frames run, the pool set, then the skills unlocked or locked. Some
// tests call updateCharacterState directly, to look at what the state alone does before or without
// those later steps. Glides and death depend on frames, which the fixture steps by hand, so their
// results are exact. No panel is shared between tests, so each data row starts from a fresh one.
class UserCharacterPanelTest : public QObject {
  Q_OBJECT
 private slots:
  void skillLocks_data();
  void skillLocks();
  void deathLocksAndRevivalUnlocks();
  void transformArt_data();
  void transformArt();
  void renderBackground_data();
  void renderBackground();
  void rowGlidesOpenAndShut();
  void newSkillRebuildsTheButton();
  void pressesAreReported();
};

using Locks = QList<bool>;

namespace {

// The fixture is declared before the panel, so it is built first and destroyed last, and its
// services outlive the panel that works with them. Keep that order of members.
struct Panel {
  PanelFixture fixture;
  UserCharacterPanel panel;
  // The panel gets a size and is shown, because the tests click its children and ask whether they
  // are visible.
  Panel() {
    panel.init(PanelFixture::kCharacter, nullptr);
    panel.resize(420, 200);
    panel.show();
  }
  // Applies the member as a new state does, then the turn's set-up.
  void apply(const wire::Json& member, bool myTurn, const ChakraPool& pool = {9, 9, 9, 9, 36}) {
    // The turn is set before the state goes in, so the state is applied with the right side to
    // move.
    fixture.setMyTurn(myTurn);
    panel.updateCharacterState(member);
    fixture.frames();
    // The pool is in place before the unlocking, so a skill whose cost the pool can't cover stays
    // locked although unlockAll was called.
    panel.setChakraPool(pool);
    if (myTurn) {
      panel.unlockAll();
    } else {
      panel.lockAll();
    }
  }
  Locks locks() const {
    Locks locked;
    for (int k = 0; k < 4; ++k) locked.append(panel.skill(k).locked());
    return locked;
  }
};

}  // namespace

// Each row changes one key of the second skill's entry, so a lock caused by that key appears at
// index 1 alone. An empty key leaves the member as the fixture made it. The fifth number of a pool
// is the sum of the other four, as in 9+9+9+9 = 36, and the fifth number of a cost can be met from
// any kind.
void UserCharacterPanelTest::skillLocks_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<QVariant>("value");
  QTest::addColumn<bool>("myTurn");
  QTest::addColumn<QList<qint64>>("pool");
  QTest::addColumn<Locks>("locked");
  QTest::addColumn<QStringList>("cooldowns");
  const QList<qint64> rich{9, 9, 9, 9, 36};
  const QStringList none{"", "", "", ""};
  QTest::newRow("own turn, all ready") << "" << QVariant() << true << rich << Locks{false, false, false, false} << none;
  QTest::newRow("enemy turn") << "" << QVariant() << false << rich << Locks{true, true, true, true} << none;
  QTest::newRow("stunned: canUse false") << "canUse" << QVariant(false) << true << rich << Locks{false, true, false, false}
                                         << none;
  // A running cooldown does two things: it locks the skill and puts the turns left on its button.
  QTest::newRow("cooldown 2") << "current_cooldown" << QVariant(2) << true << rich << Locks{false, true, false, false}
                              << QStringList{"", "2", "", ""};
  QTest::newRow("no target") << "targetType" << QVariant(0) << true << rich << Locks{false, true, false, false} << none;
  // One unit of the first kind and one of any kind make 2, exactly the pool's total, so the skill
  // stays open.
  QTest::newRow("cost [1,0,0,0,1] from [1,1,0,0,2]")
      << "chakra" << QVariant(QVariantList{1, 0, 0, 0, 1}) << true << QList<qint64>{1, 1, 0, 0, 2}
      << Locks{false, false, false, false} << none;
  // Three units of any kind are more than the total of 2, so the skill locks though no single kind
  // is asked for.
  QTest::newRow("cost [0,0,0,0,3] from [1,1,0,0,2]")
      << "chakra" << QVariant(QVariantList{0, 0, 0, 0, 3}) << true << QList<qint64>{1, 1, 0, 0, 2}
      << Locks{false, true, false, false} << none;
  // The total of 2 would cover the cost, but the first kind itself has 0, so each kind is checked
  // as well as the sum.
  QTest::newRow("cost [1,0,0,0,0] from [0,2,0,0,2]")
      << "chakra" << QVariant(QVariantList{1, 0, 0, 0, 0}) << true << QList<qint64>{0, 2, 0, 0, 2}
      << Locks{false, true, false, false} << none;
}

// The second skill's entry carries the change.
void UserCharacterPanelTest::skillLocks() {
  QFETCH(QString, key);
  QFETCH(QVariant, value);
  QFETCH(bool, myTurn);
  QFETCH(QList<qint64>, pool);
  QFETCH(Locks, locked);
  QFETCH(QStringList, cooldowns);
  Panel shown;
  wire::Json member = PanelFixture::member(100);
  if (!key.isEmpty()) {
    // A reference into member, so the writes below change the state that is applied.
    wire::Json& entry = member["skills"][1];
    // The type held by the QVariant picks the JSON type, so canUse arrives as a boolean, a cost as
    // an array and the rest as integers.
    if (value.typeId() == QMetaType::QVariantList) {
      entry[key.toStdString()] = wire::Json::array();
      for (const QVariant& amount : value.toList()) entry[key.toStdString()].push_back(amount.toInt());
    } else if (value.typeId() == QMetaType::Bool) {
      entry[key.toStdString()] = value.toBool();
    } else {
      entry[key.toStdString()] = value.toInt();
    }
  }
  shown.apply(member, myTurn, {pool[0], pool[1], pool[2], pool[3], pool[4]});
  QCOMPARE(shown.locks(), locked);
  QStringList labels;
  for (int k = 0; k < 4; ++k) labels.append(shown.panel.skill(k).cooldownText());
  QCOMPARE(labels, cooldowns);
  // The flag follows the turn: true after unlockAll, false after lockAll.
  QCOMPARE(shown.panel.scroll_retract, myTurn);
}

void UserCharacterPanelTest::deathLocksAndRevivalUnlocks() {
  Panel shown;
  wire::Json burning = PanelFixture::member(40);
  burning["effects"] = {PanelFixture::effect(1, "Burning")};
  // A cooldown on the first skill gives death a label to clear.
  burning["skills"][0]["current_cooldown"] = 3;
  shown.apply(burning, true);
  QCOMPARE(shown.panel.effects().icons().size(), 1);
  QCOMPARE(shown.panel.skill(0).cooldownText(), "3");

  wire::Json fallen = burning;
  fallen["health"] = 0;
  // The fallen state is a copy of the burning one, so it still carries the effect and the cooldown
  // of 3. What is gone afterwards was removed by the death, not by the state.
  fallen["dta"] = false;
  // It stays the player's own turn, so the locks checked below come from the death and not from a
  // change of turn.
  shown.fixture.setMyTurn(true);
  shown.panel.updateCharacterState(fallen);
  shown.fixture.frames(1);
  QVERIFY(!shown.panel.dead);  // the bar reaches 0 in this frame and declares it in the next
  shown.fixture.frames(1);
  QVERIFY(shown.panel.dead);
  QCOMPARE(shown.panel.lastAnimation(), "setDead");
  QCOMPARE(shown.locks(), (Locks{true, true, true, true}));
  QCOMPARE(shown.panel.skill(0).cooldownText(), "");
  QVERIFY(!shown.panel.scroll_retract);
  // Deferred deletions wait for an event loop, which this test does not run, so they are delivered
  // by hand before the icons are counted.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(shown.panel.effects().icons().isEmpty());

  // Dead, not targetable and still at 0: the panel is left as it is.
  wire::Json still = fallen;
  // The new "tr" and the copied effect are probes: if this state were applied, a transformation or
  // an icon would appear.
  still["tr"] = 2;
  shown.panel.updateCharacterState(still);
  QVERIFY(!shown.panel.transform.has_value());
  QVERIFY(shown.panel.effects().icons().isEmpty());

  wire::Json revived = PanelFixture::member(50);
  shown.panel.updateCharacterState(revived);
  shown.fixture.frames(1);
  QVERIFY(!shown.panel.dead);
  // The state's health of 50 revives the panel, while the bar has had one frame and its text still
  // reads 0. Revival therefore doesn't wait for the bar, unlike death.
  QCOMPARE(shown.panel.health().text(), "0");
  QCOMPARE(shown.panel.lastAnimation(), "setAlive");
  // The test calls no unlockAll here, so the panel itself opens the skills again when it revives.
  QCOMPARE(shown.locks(), (Locks{false, false, false, false}));
}

// A transformation holds until a state arrives without "tr": after 2, a 3 changes nothing, and an
// absent entry brings the normal art back.
void UserCharacterPanelTest::transformArt_data() {
  QTest::addColumn<QVariantList>("trs");  // one "tr" per state; an invalid entry leaves it out
  QTest::addColumn<qint64>("drawn");      // 0: the normal art
  QTest::newRow("none to 2") << QVariantList{QVariant(), 2} << qint64(2);
  QTest::newRow("2 to 3 keeps 2") << QVariantList{2, 3} << qint64(2);
  QTest::newRow("2 to absent") << QVariantList{2, QVariant()} << qint64(0);
}

void UserCharacterPanelTest::transformArt() {
  QFETCH(QVariantList, trs);
  QFETCH(qint64, drawn);
  Panel shown;
  for (const QVariant& tr : trs) {
    wire::Json member = PanelFixture::member(100);
    if (tr.isValid()) member["tr"] = tr.toInt();
    shown.panel.updateCharacterState(member);
  }
  QCOMPARE(shown.panel.transform.value_or(0), drawn);
  const Characters& characters = shown.fixture.services().characters();
  const QImage face = shown.panel.findChildren<QLabel*>("Facepic").value(0)->pixmap().toImage();
  const Character& character = *characters.getCharacter(PanelFixture::kCharacter);
  // The transformed faces lie in one row of 90 pixel cells counted from 1, so art 2 starts at x =
  // (2 - 1) * 90 = 90. The normal face has its offset in the character's record.
  const QPixmap expected = drawn == 0 ? atlasPicture(characters.facepics, character.getFacepicOffset(), {90, 90})
                                      : atlasPicture(characters.trfacepics, QPoint(int(drawn - 1) * 90, 0), {90, 90});
  // Two empty images would compare equal, so the expected one must exist first.
  QVERIFY(!expected.isNull());
  QCOMPARE(face, expected.toImage());
  // Render mode by default: the switch plays its render animation.
  QCOMPARE(shown.panel.lastAnimation(), "battleboom");
}

// The choice falls through three steps: the background imposed by the state, then the player's
// option, then the character's own. With 3 imposed and 4 as the option, 3 is shown; with 99
// imposed, which has no record, 4 is shown. An invalid allyBG leaves the option unset.
void UserCharacterPanelTest::renderBackground_data() {
  QTest::addColumn<QVariant>("tbr");
  QTest::addColumn<QVariant>("allyBG");
  QTest::addColumn<qint64>("shown");  // -1: the character's own
  QTest::newRow("imposed by the state") << QVariant(3) << QVariant(4) << qint64(3);
  QTest::newRow("unknown imposed, the option") << QVariant(99) << QVariant(4) << qint64(4);
  QTest::newRow("no option, the character's") << QVariant(99) << QVariant() << qint64(-1);
  QTest::newRow("unknown option, the character's") << QVariant(99) << QVariant(77) << qint64(-1);
  QTest::newRow("option no longer public, the character's") << QVariant(99) << QVariant(6) << qint64(-1);
}

void UserCharacterPanelTest::renderBackground() {
  QFETCH(QVariant, tbr);
  QFETCH(QVariant, allyBG);
  QFETCH(qint64, shown);
  Panel view;
  GlobalServices& globals = view.fixture.services();
  // The option must be stored before the state is applied, since no later call makes the panel
  // choose its background again.
  if (allyBG.isValid()) globals.optionsStore().set("allyBG", allyBG.toInt());
  wire::Json member = PanelFixture::member(100);
  member["tbr"] = tbr.toInt();
  view.panel.updateCharacterState(member);
  // The panel keeps the imposed id even when it is unknown, such as 99; the fallback concerns the
  // picture that is drawn.
  QCOMPARE(view.panel.alt_bg.value_or(0), tbr.toInt());
  const qint64 own = globals.characters().getCharacter(PanelFixture::kCharacter)->getDefaultRenderBG();
  const QPoint cell = globals.renderBackgrounds().getRenderBackground(shown == -1 ? own : shown)->getRenderbackgroundOffset();
  const QPixmap expected = atlasPicture(globals.characters().render_backgroundpics, cell, {90, 90});
  QVERIFY(!expected.isNull());
  QCOMPARE(view.panel.findChildren<QLabel*>("Background").value(0)->pixmap().toImage(), expected.toImage());
}

void UserCharacterPanelTest::rowGlidesOpenAndShut() {
  Panel shown;
  shown.apply(PanelFixture::member(100), true);
  QWidget* selected = shown.panel.findChild<QWidget*>("Selected");
  // apply ran its frames before unlocking, so the row has not begun to open.
  QCOMPARE(selected->width(), 0);
  // The second argument is the length of the frame in seconds: 165 * 0.2 = 33.
  shown.fixture.frames(1, 0.2);
  QCOMPARE(selected->width(), 33);  // 165 px per second
  // Ten seconds at that speed would be 1650 pixels, so this shows that the width stops at that of
  // a skill button.
  shown.fixture.frames(1, 10.0);
  QCOMPARE(selected->width(), shown.panel.skill(0).width());
  shown.panel.lockAll();
  shown.fixture.frames(1, 0.2);
  QCOMPARE(selected->width(), shown.panel.skill(0).width() - 33);
  shown.fixture.frames(1, 10.0);
  // Once shut, the row is hidden and not merely left at width 0.
  QVERIFY(selected->isHidden());
}

void UserCharacterPanelTest::newSkillRebuildsTheButton() {
  Panel shown;
  wire::Json member = PanelFixture::member(100);
  member["skills"][2] = PanelFixture::skillEntry(5);
  member["skills"][3] = PanelFixture::skillEntry(9999);
  shown.panel.updateCharacterState(member);
  // The button is rebuilt within updateCharacterState, as no frame has run since.
  QCOMPARE(shown.panel.skill(2).baseSkill->getID(), 5);
  // An id without a record leaves the button as it was.
  QCOMPARE(shown.panel.skill(3).baseSkill->getID(), 4);
}

void UserCharacterPanelTest::pressesAreReported() {
  Panel shown;
  shown.apply(PanelFixture::member(100), true);
  QSignalSpy skills(&shown.panel, &UserCharacterPanel::skillPressed);
  QSignalSpy faces(&shown.panel, &CharacterPanel::facePressed);
  QSignalSpy released(&shown.panel, &CharacterPanel::faceReleased);
  QSignalSpy targets(&shown.panel, &CharacterPanel::targetPressed);
  QSignalSpy cancels(&shown.panel, &UserCharacterPanel::selectedPressed);
  QTest::mouseClick(&shown.panel.skill(2), Qt::LeftButton);
  QCOMPARE(skills.size(), 1);
  // The signal carries the skill's index, counted from 0.
  QCOMPARE(skills.at(0).at(0).toInt(), 2);
  QWidget* face = shown.panel.findChildren<QWidget*>("Facepic").value(0);
  // A click is a press and a release, so one click must raise both face signals once.
  QTest::mouseClick(face, Qt::LeftButton, {}, QPoint(40, 40));
  QCOMPARE(faces.size(), 1);
  QCOMPARE(released.size(), 1);
  shown.panel.highlight(1);
  QVERIFY(shown.panel.targetShown());
  QTest::mouseClick(shown.panel.findChild<QWidget*>("Target"), Qt::LeftButton);
  QCOMPARE(targets.size(), 1);
  // Reporting a press selects nothing by itself, so the choice is made here directly to give the
  // row a skill that can be cancelled.
  shown.panel.move_to_selected(shown.panel.skill(1));
  QCOMPARE(shown.panel.using_skill, &shown.panel.skill(1));
  QTest::mouseClick(shown.panel.findChild<QWidget*>("Selected"), Qt::LeftButton);
  QCOMPARE(cancels.size(), 1);
}

// The class with Q_OBJECT is defined in this .cpp, so the generated .moc has to be included after
// it.
QTEST_MAIN(UserCharacterPanelTest)
#include "UserCharacterPanelTest.moc"
