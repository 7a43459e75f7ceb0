// The effects hold: holding a panel's face shows one tooltip of its row, picked by the
// pointer's strip of the display, until the button comes up.
#include <QtTest>

#include "PanelFixture.h"
#include "ingame/battle/panels/EffectIcon.h"
#include "ingame/battle/panels/EffectsHold.h"
#include "ingame/battle/panels/EnemyCharacterPanel.h"

class EffectsHoldTest : public QObject {
  Q_OBJECT
 private slots:
  void strips_data();
  void strips();
  void holdingTheFaceShowsOneTooltip();
  void aRebuiltRowEndsItsHoldOnRelease();
};

namespace {

// An enemy panel on a screen of its own, its row followed by a hold.
struct HeldScreen {
  PanelFixture fixture;
  QWidget screen;
  EnemyCharacterPanel panel{&screen};
  EffectsHold hold{screen};

  HeldScreen() {
    screen.resize(1000, 400);
    panel.init(PanelFixture::kOther, nullptr);
    hold.follow(panel);
  }
};

}  // namespace

void EffectsHoldTest::strips_data() {
  QTest::addColumn<double>("x");
  QTest::addColumn<int>("icon");
  QTest::newRow("0") << 0.0 << 0;
  QTest::newRow("360") << 360.0 << 0;
  QTest::newRow("361") << 361.0 << 1;
  QTest::newRow("721") << 721.0 << 1;
  QTest::newRow("722") << 722.0 << 2;
  QTest::newRow("beyond the display") << 5000.0 << 2;
  QTest::newRow("left of the screen") << -40.0 << 0;
}

// Three icons on a 1920 x 1080 display: strips of 361 px.
void EffectsHoldTest::strips() {
  QFETCH(double, x);
  QFETCH(int, icon);
  QCOMPARE(EffectsHold::heldIcon(x, 1080, 3), icon);
}

void EffectsHoldTest::holdingTheFaceShowsOneTooltip() {
  HeldScreen held;
  QWidget& screen = held.screen;
  EnemyCharacterPanel& panel = held.panel;
  wire::Json member = PanelFixture::member(100);
  member["effects"] = {PanelFixture::effect(1, "First"), PanelFixture::effect(2, "Second")};
  panel.updateCharacterState(member);
  screen.show();
  QVERIFY(QTest::qWaitForWindowExposed(&screen));
  const QList<EffectIcon*> icons = panel.effects().icons();
  const auto shown = [&icons] {
    QList<bool> showing;
    for (const EffectIcon* icon : icons) showing.append(icon->descriptionShown());
    return showing;
  };
  QWidget* face = panel.findChildren<QWidget*>("Facepic").value(0);
  QTest::mousePress(face, Qt::LeftButton, {}, QPoint(30, 30));
  QCOMPARE(shown(), (QList<bool>{false, false}));  // nothing before the pointer moves
  const int shortSide = std::min(screen.screen()->size().width(), screen.screen()->size().height());
  const QPoint last(shortSide - 1 - face->mapTo(&screen, QPoint(0, 0)).x(), 30);
  QTest::mouseMove(face, last);
  QCOMPARE(shown(), (QList<bool>{false, true}));
  QTest::mouseMove(face, QPoint(-face->mapTo(&screen, QPoint(0, 0)).x() + 2, 30));
  QCOMPARE(shown(), (QList<bool>{true, false}));
  QTest::mouseRelease(face, Qt::LeftButton, {}, QPoint(30, 30));
  QCOMPARE(shown(), (QList<bool>{false, false}));
}

// A new state rebuilds the row under a held icon; the button coming up elsewhere still ends
// the hold, and later pointer moves show no tooltip.
void EffectsHoldTest::aRebuiltRowEndsItsHoldOnRelease() {
  HeldScreen held;
  QWidget& screen = held.screen;
  EnemyCharacterPanel& panel = held.panel;
  wire::Json member = PanelFixture::member(100);
  member["effects"] = {PanelFixture::effect(1, "First")};
  panel.updateCharacterState(member);
  screen.show();
  QVERIFY(QTest::qWaitForWindowExposed(&screen));
  EffectIcon* pressed = panel.effects().icons().value(0);
  QVERIFY(pressed);
  QTest::mousePress(pressed, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseMove(pressed, QPoint(6, 6));
  QVERIFY(pressed->descriptionShown());
  member["effects"] = {PanelFixture::effect(2, "Second")};
  panel.updateCharacterState(member);
  EffectIcon* rebuilt = panel.effects().icons().value(0);
  QVERIFY(rebuilt);
  QTest::mouseRelease(&screen, Qt::LeftButton, {}, QPoint(500, 300));
  QTest::mouseMove(&screen, QPoint(10, 300));
  QTest::mouseMove(&screen, QPoint(12, 302));
  QVERIFY(!rebuilt->descriptionShown());
}

QTEST_MAIN(EffectsHoldTest)
#include "EffectsHoldTest.moc"
