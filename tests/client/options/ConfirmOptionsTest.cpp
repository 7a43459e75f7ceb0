/*
 * Checks the panel that asks whether applied options are kept. Applying a change starts a
 * ten-second countdown and holds the previous record in prev_options. CONFIRM drops that record
 * and leaves the change stored, while CANCEL or the end of the countdown puts the record back.
 * Each test builds its own OptionsFixture, and those that need a running countdown call
 * applyChange first.
 */
#include "window/options/ConfirmOptions.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "OptionsFixture.h"
#include "data/options/OptionsStore.h"
#include "platform/FrameClock.h"
#include "platform/NodePath.h"
#include "platform/audio/AudioMixer.h"
#include "singletons/FileManager.h"
#include "window/options/Options.h"
#include "wire/CompactJson.h"

namespace {

QString text(const wire::Json& value) { return QString::fromStdString(wire::compact(value)); }

// The record before the Apply, as a log-in left it.
const char* kBefore = R"({"MasterSlider":0.3,"screenResolution":2,"remember":true,"autologin":true})";

// Applies a louder master volume and a smaller window.
void applyChange(OptionsFixture& f) {
  f.store(wire::parse(kBefore));
  // The load must come before the widgets are set, because it puts the stored values into them.
  // The slider would otherwise be back at 30 when Apply is clicked.
  f.options().load_options();
  child<QSlider>(f.options(), "MasterSlider")->setValue(90);
  child<QComboBox>(f.options(), "ScreenResolution")->setCurrentIndex(0);
  QTest::mouseClick(child<QPushButton>(f.options(), "Apply"), Qt::LeftButton);
}

// The countdown's own timer runs out, sooner than a player waits for it.
void runOut(ConfirmOptions& confirm) {
  // A failing check in this helper returns only from the helper, so the calling test goes on to
  // its own checks. Restarting with 1 ms replaces the ten-second interval, which is why the
  // interval is compared first. The wait ends once the timer has stopped and the previous record
  // is gone.
  QTimer& timer = confirm.timer();
  QVERIFY(timer.isActive());
  QCOMPARE(timer.interval(), 10000);
  timer.start(1);
  QTRY_VERIFY(!timer.isActive() && !confirm.prev_options());
}

}  // namespace

class ConfirmOptionsTest : public QObject {
  Q_OBJECT

 private slots:
  void theTimerIsTheCountdownNode() {
    OptionsFixture f;
    QCOMPARE(node<QTimer>(&f.menus(), QStringLiteral("ConfirmOptions/ConfirmTimer/Timer")), &f.confirm().timer());
    QVERIFY(f.confirm().isHidden());
  }

  void theCountdownTextFollowsTheFrames() {
    OptionsFixture f;
    applyChange(f);
    FrameClock& clock = f.services().frameClock();
    clock.step(0.6);
    QCOMPARE(f.confirm().countdownText(), QStringLiteral("[center]10[/center]"));
    clock.step(0.6);  // past one second: the remaining seconds, rounded
    const QString shown = f.confirm().countdownText();
    // Stepping the frame clock does not move the QTimer, which runs on real time. Little of that
    // has passed here, so 10 is likely, and 9 is accepted as well.
    QVERIFY(shown == QStringLiteral("[center]10[/center]") || shown == QStringLiteral("[center]9[/center]"));
    f.confirm().on_cancel();
    clock.step(2.0);
    QVERIFY(!f.confirm().timer().isActive());
  }

  void keepingStoresNothingMoreAndClosesThePanel() {
    OptionsFixture f;
    f.options().set_can_open(true);
    f.options()._on_MenuButton_pressed();
    QVERIFY(!f.options().isHidden());
    applyChange(f);
    const QString applied = text(f.stored());
    // The spy starts after Apply, so it counts only what CONFIRM itself sends out.
    QSignalSpy changed(&f.options(), &Options::options_changed);

    f.confirm().findChild<QPushButton*>(QStringLiteral("CONFIRM"))->click();
    QCOMPARE(text(f.stored()), applied);
    QCOMPARE(changed.count(), 0);
    QVERIFY(f.confirm().isHidden());
    QVERIFY(!f.confirm().timer().isActive());
    QVERIFY(!f.confirm().prev_options());
    QVERIFY(f.options().isHidden());
    QCOMPARE(f.frame().size(), QSize(912, 570));
  }

  void revertingRestoresThePreviousRecord_data() {
    QTest::addColumn<bool>("timeRunsOut");
    QTest::newRow("CANCEL") << false;
    QTest::newRow("the timer runs out") << true;
  }

  void revertingRestoresThePreviousRecord() {
    QFETCH(bool, timeRunsOut);
    OptionsFixture f;
    applyChange(f);
    QCOMPARE(f.frame().size(), QSize(912, 570));
    QSignalSpy changed(&f.options(), &Options::options_changed);
    QSignalSpy uiUpdate(&f.options(), &Options::UIUpdate);
    // Starting at -1 tells a signal that never came from one heard before the reload, which would
    // leave 0.
    int uiUpdatesAtChange = -1;
    connect(&f.options(), &Options::options_changed, this, [&] { uiUpdatesAtChange = uiUpdate.count(); });

    if (timeRunsOut) {
      runOut(f.confirm());
    } else {
      f.confirm().findChild<QPushButton*>(QStringLiteral("CANCEL"))->click();
    }

    const wire::Json stored = f.stored();
    QCOMPARE(stored["MasterSlider"].get<double>(), 0.3);
    QCOMPARE(stored["screenResolution"].get<double>(), 2.0);
    QCOMPARE(f.frame().size(), QSize(1168, 730));
    QVERIFY(std::abs(f.services().audioMixer().buses().bus(AudioBusId::Master).linear() - 0.3) < 1e-9);
    QCOMPARE(child<QSlider>(f.options(), "MasterSlider")->value(), 30);
    // The listeners hear of the change after the previous record is loaded.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(uiUpdatesAtChange, 1);
    QVERIFY(f.confirm().isHidden());
    QVERIFY(!f.confirm().prev_options());
  }

  // A log-out (auto-login off) and a log-in without Remember during the countdown are kept
  // when the change is reverted.
  void aRevertKeepsWhatWasStoredElsewhereMeanwhile() {
    OptionsFixture f;
    applyChange(f);
    OptionsStore& store = f.services().optionsStore();
    // Both flags were true in the record that Apply set aside. Putting that record back whole
    // would turn them on again, so the revert has to take them from what is stored now.
    store.setAutologin(false);
    store.setRemember(false);
    store.save();

    runOut(f.confirm());
    const wire::Json stored = f.stored();
    QVERIFY(stored["autologin"] == false);
    QVERIFY(stored["remember"] == false);
    QCOMPARE(stored["MasterSlider"].get<double>(), 0.3);
    QVERIFY(!store.autologin());
    QVERIFY(!store.remember());
  }

  void aRevertWithoutAPreviousRecordStoresNothing() {
    OptionsFixture f;
    f.store(wire::parse(kBefore));
    QSignalSpy changed(&f.options(), &Options::options_changed);
    QTest::mouseClick(f.confirm().findChild<QPushButton*>(QStringLiteral("CANCEL")), Qt::LeftButton);
    // This compares with the literal text, so kBefore must stay in compact form, without spaces
    // between its parts.
    QCOMPARE(text(f.stored()), QString::fromLatin1(kBefore));
    QCOMPARE(changed.count(), 0);
  }

  // Hidden by the frame's Close, the countdown still runs out and reverts.
  void aHiddenCountdownStillReverts() {
    OptionsFixture f;
    applyChange(f);
    f.confirm().hide();
    // Hiding the panel must not stop the timer, or the change would stay applied without having
    // been confirmed.
    QVERIFY(f.confirm().timer().isActive());
    runOut(f.confirm());
    QCOMPARE(f.stored()["MasterSlider"].get<double>(), 0.3);
  }
};

QTEST_MAIN(ConfirmOptionsTest)
#include "ConfirmOptionsTest.moc"
