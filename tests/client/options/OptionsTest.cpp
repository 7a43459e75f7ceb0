/*
 * Runs the whole options panel against real storage in a temporary directory. A test usually
 * stores a record, calls load_options() and then looks at the controls, the options store, the
 * frame window, the audio buses or the style sheet. Going the other way, it sets controls, presses
 * Apply and reads the record back. Controls are found by node name through child(), which stops
 * the test when a name is missing. Each test builds its own OptionsFixture, but the default
 * surface format and the application's style sheet belong to the process and outlive it.
 */
#include "window/options/Options.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSurfaceFormat>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/renderbackground/RenderBackground.h"
#include "data/renderbackground/RenderBackgrounds.h"
#include "OptionsFixture.h"
#include "platform/audio/AudioMixer.h"
#include "platform/FrameClock.h"
#include "singletons/FileManager.h"
#include "TestFiles.h"
#include "window/options/AnimatedHealthBar.h"
#include "window/options/ConfirmOptions.h"
#include "window/StyleSheet.h"
#include "wire/CompactJson.h"

namespace {

QString text(const wire::Json& value) { return QString::fromStdString(wire::compact(value)); }



// The states of storage that the first test starts from, one for each data row.
enum class Stored { Nothing, Garbage, OtherVersion, Truncated, WrongKinds };

// Clicks the button instead of calling a handler, so the connection between button and panel is
// tested too.
void pressApply(Options& panel) { QTest::mouseClick(child<QPushButton>(panel, "Apply"), Qt::LeftButton); }

}  // namespace

// Lets the enum travel through QVariant, which addColumn and QFETCH rely on. The macro has to
// stand at global scope, outside the namespace above.
Q_DECLARE_METATYPE(Stored)

class OptionsTest : public QObject {
  Q_OBJECT

 private slots:
  // Whatever storage holds, the load ends with the defaults, nothing breaks and the next
  // Apply writes a record that reads back.
  void unreadableRecordsLoadTheDefaults_data() {
    QTest::addColumn<Stored>("stored");
    QTest::newRow("missing") << Stored::Nothing;
    QTest::newRow("corrupt") << Stored::Garbage;
    QTest::newRow("other version") << Stored::OtherVersion;
    QTest::newRow("truncated") << Stored::Truncated;
    QTest::newRow("hand-edited wrong kinds") << Stored::WrongKinds;
  }

  void unreadableRecordsLoadTheDefaults() {
    QFETCH(Stored, stored);
    OptionsFixture f;
    switch (stored) {
      case Stored::Nothing: break;
      case Stored::Garbage: QVERIFY(writeBytes(f.storedPath(), "not an options record at all")); break;
      case Stored::OtherVersion:
      case Stored::Truncated: {
        // A good file is written first and damaged afterwards. Its 0.9 differs from the default
        // 0.3, so a load that accepted the damaged file would fail the first comparison below.
        f.store(wire::Json{{"MasterSlider", 0.9}});
        QByteArray bytes = fileBytes(f.storedPath());
        if (stored == Stored::OtherVersion) {
          bytes[4] = 7;
        } else {
          bytes.chop(5);
        }
        QVERIFY(writeBytes(f.storedPath(), bytes));
        break;
      }
      // This file itself is readable; here the defaults have to come from replacing the values key
      // by key.
      case Stored::WrongKinds:
        f.store(wire::parse(R"({"MasterSlider":"max","MusicSlider":[1],"SfxSlider":null,"titlesColor":"white",)"
                            R"("screenResolution":"big","hpSpeed":"fast","fullscreen":"no","animations":0})"));
        break;
    }

    Options& panel = f.options();
    panel.load_options();
    QCOMPARE(f.services().optionsStore().record()["MasterSlider"].get<double>(), 0.3);
    QCOMPARE(f.services().optionsStore().record()["MusicSlider"].get<double>(), 0.5);
    QCOMPARE(f.services().optionsStore().record()["SfxSlider"].get<double>(), 1.0);
    QCOMPARE(f.services().optionsStore().interfaceColors().titles, QColor(255, 255, 255));
    QCOMPARE(f.services().optionsStore().interfaceColors().windows, QColor(0x00, 0x20, 0x3c));
    QCOMPARE(f.services().optionsStore().interfaceColors().progress, QColor(0xab, 0x1e, 0x2c));
    // The stored text e600203c puts alpha first, whereas QColor takes it last.
    QCOMPARE(f.services().optionsStore().skillBgColor(), QColor(0x00, 0x20, 0x3c, 0xe6));
    QCOMPARE(panel.hpSpeed(), 30.0);
    QCOMPARE(f.services().optionsStore().animations(), true);
    QCOMPARE(f.services().optionsStore().fullscreen(), false);
    QCOMPARE(f.services().optionsStore().screenResolution(), 2);
    // Sliders hold whole percents, so the stored 0.3 appears as 30.
    QCOMPARE(child<QSlider>(panel, "MasterSlider")->value(), 30);
    QCOMPARE(child<QComboBox>(panel, "ScreenResolution")->currentIndex(), 2);
    QCOMPARE(f.frame().size(), QSize(1168, 730));

    // Apply right after the load writes what the load settled on, so the file is whole again and
    // its colours have eight digits.
    pressApply(panel);
    const wire::Json rewritten = f.stored();
    QCOMPARE(rewritten["MasterSlider"].get<double>(), 0.3);
    QVERIFY(rewritten["titlesColor"] == "ffffffff");
    QCOMPARE(rewritten["screenResolution"].get<double>(), 2.0);
  }

  void numbersAreRealsAfterAReload() {
    OptionsFixture f;
    f.store(wire::parse(R"({"MasterSlider":1,"screenResolution":1,"hpSpeed":40})"));
    f.options().load_options();
    QVERIFY(f.services().optionsStore().record()["MasterSlider"].is_number_float());
    QVERIFY(f.services().optionsStore().record()["screenResolution"].is_number_float());
    QCOMPARE(f.options().hpSpeed(), 40.0);
    // The load hands the speed to the preview bar as well, without a move of the slider.
    QCOMPARE(child<AnimatedHealthBar>(f.options(), "Health")->speed, 40.0);
  }

  // Numbers far outside what the controls hold are taken at their nearest value, or, for the
  // window size, leave the window as it is.
  void outlandishNumbersAreHeldInBounds() {
    OptionsFixture f;
    f.store(wire::parse(R"({"screenResolution":1e300,"hpSpeed":1e300,"MasterSlider":-5,"MusicSlider":1e300,)"
                        R"("allyBG":-1e300,"enemyBG":1e300})"));
    // 700 by 500 is not a size in the window table, so finding it unchanged proves that the load
    // did not resize the frame.
    f.frame().resize(700, 500);
    f.options().load_options();
    QCOMPARE(f.frame().size(), QSize(700, 500));
    QCOMPARE(child<QSlider>(f.options(), "MasterSlider")->value(), 0);
    QCOMPARE(child<QSlider>(f.options(), "MusicSlider")->value(), 100);
    // Compared with the slider's own maximum, so the test holds if that range is changed.
    QCOMPARE(child<QSlider>(f.options(), "SpeedSlider")->value(), child<QSlider>(f.options(), "SpeedSlider")->maximum());
    // No render backgrounds are loaded: both selections are none chosen.
    QCOMPARE(f.options().allyBG(), 0);
    QCOMPARE(f.options().enemyBG(), 0);
  }

  // A stored background no longer public shows as none chosen while the record keeps its id;
  // the next Apply stores the selection. One past the last is held at the last.
  void backgroundSelections() {
    OptionsFixture f;
    RenderBackgrounds& backgrounds = f.services().renderBackgrounds();
    // Ids 1 and 3 are public and 2 is not. Stored 2 therefore shows as 0, none chosen, and stored
    // 7 is held at 3.
    for (int id = 1; id <= 3; ++id) {
      backgrounds.newRenderBackground(id, QString())->data = {{"id_render_background", id}, {"public", id != 2}};
    }
    f.store(wire::parse(R"({"allyBG":2,"enemyBG":7})"));
    f.options().load_options();
    QCOMPARE(f.options().allyBG(), 0);
    QCOMPARE(f.options().enemyBG(), 3);
    // Loading alone does not rewrite the choice: the record still says 2 until Apply replaces it
    // with the 0 that the panel shows.
    QVERIFY(f.services().optionsStore().record()["allyBG"] == 2.0);
    pressApply(f.options());
    QVERIFY(f.stored()["allyBG"] == 0);
    QVERIFY(f.stored()["enemyBG"] == 3);
  }

  void theLoadAppliesWindowAndFrameRate() {
    OptionsFixture f;
    // Starts from a rate other than 150, so the check below shows that the load set it.
    f.services().frameClock().setFramesPerSecond(60);
    f.store(wire::parse(R"({"screenResolution":0,"fullscreen":false})"));
    f.options().load_options();
    QCOMPARE(f.frame().size(), QSize(912, 570));
    QCOMPARE(f.services().frameClock().framesPerSecond(), 150);
    QVERIFY(!(f.frame().windowState() & Qt::WindowFullScreen));

    // An index outside the table leaves the size as it was.
    f.store(wire::parse(R"({"screenResolution":14})"));
    f.options().load_options();
    QCOMPARE(f.frame().size(), QSize(912, 570));

    f.store(wire::parse(R"({"screenResolution":1,"fullscreen":true})"));
    f.options().load_options();
    QCOMPARE(f.frame().size(), QSize(1040, 650));
    QVERIFY(f.frame().windowState() & Qt::WindowFullScreen);
    // Only the flag differs from the record before, so this checks that a load also leaves full
    // screen and does not merely enter it.
    f.store(wire::parse(R"({"screenResolution":1,"fullscreen":false})"));
    f.options().load_options();
    QVERIFY(!(f.frame().windowState() & Qt::WindowFullScreen));
  }

  // Away from Windows the flag switches the swap interval of the surfaces made from then on.
  void verticalSyncFollowsTheRecord() {
    OptionsFixture f;
    f.store(wire::parse(R"({"vsync":true})"));
    f.options().load_options();
    QVERIFY(f.services().optionsStore().vsync());
    QCOMPARE(QSurfaceFormat::defaultFormat().swapInterval(), 1);
    // The default surface format is shared by the whole process, so both directions are checked: a
    // load has to write 0 as well as 1, whatever an earlier load left there.
    f.store(wire::parse(R"({"vsync":false})"));
    f.options().load_options();
    QCOMPARE(QSurfaceFormat::defaultFormat().swapInterval(), 0);
  }

  // The same index applied again re-sets the size but does not centre the window again.
  void theWindowIsCentredOnlyWhenTheIndexChanges() {
    OptionsFixture f;
    f.options().load_options();
    const QPoint centred = f.frame().pos();
    // Stands in for a user dragging the window; the reload with the same index must not pull it
    // back.
    f.frame().move(centred + QPoint(40, 30));
    f.options().load_options();
    QCOMPARE(f.frame().pos(), centred + QPoint(40, 30));
    // Index 0 differs from the 2 that the defaults gave, so this load centres the window and the
    // dragged position is lost.
    f.store(wire::parse(R"({"screenResolution":0})"));
    f.options().load_options();
    QVERIFY(f.frame().pos() != centred + QPoint(40, 30));
  }

  void volumesGoToTheBusesInDecibels_data() {
    QTest::addColumn<int>("slider");  // percent of the linear volume
    QTest::addColumn<double>("decibels");
    QTest::newRow("full") << 100 << 0.0;
    // Decibels are 20 * log10(volume): 0.5 gives about -6.02, 0.1 gives -20 and 0.01 gives -40.
    // Zero has no finite logarithm and is given as minus infinity.
    QTest::newRow("half") << 50 << 20.0 * std::log10(0.5);
    QTest::newRow("tenth") << 10 << -20.0;
    QTest::newRow("hundredth") << 1 << -40.0;
    QTest::newRow("silence") << 0 << -std::numeric_limits<double>::infinity();
  }

  void volumesGoToTheBusesInDecibels() {
    QFETCH(int, slider);
    QFETCH(double, decibels);
    OptionsFixture f;
    Options& ui = f.options();
    child<QSlider>(ui, "MasterSlider")->setValue(slider);
    child<QSlider>(ui, "MusicSlider")->setValue(slider);
    child<QSlider>(ui, "SfxSlider")->setValue(slider);
    // Sends the slider positions to the buses directly, with no Apply and nothing stored.
    f.options().updateAudioBus();
    const AudioBuses& buses = f.services().audioMixer().buses();
    for (AudioBusId id : {AudioBusId::Master, AudioBusId::Music, AudioBusId::Sfx}) {
      // Silence needs its own branch: infinity minus infinity is NaN, and NaN is never below the
      // tolerance.
      if (std::isinf(decibels)) {
        QCOMPARE(buses.bus(id).linear(), 0.0);
        QVERIFY(std::isinf(buses.bus(id).volumeDb()));
      } else {
        QVERIFY(std::abs(buses.bus(id).volumeDb() - decibels) < 1e-9);
        QVERIFY(std::abs(buses.bus(id).linear() - slider / 100.0) < 1e-9);
      }
    }
  }

  void theStoredVolumesTakeEffectAtEveryLoad() {
    OptionsFixture f;
    f.store(wire::parse(R"({"MasterSlider":0.8,"MusicSlider":0,"SfxSlider":0.25})"));
    // The load is the only call made here, so it must pass the volumes on to the buses by itself.
    f.options().load_options();
    const AudioBuses& buses = f.services().audioMixer().buses();
    QVERIFY(std::abs(buses.bus(AudioBusId::Master).linear() - 0.8) < 1e-9);
    QCOMPARE(buses.bus(AudioBusId::Music).linear(), 0.0);
    QVERIFY(std::abs(buses.bus(AudioBusId::Sfx).linear() - 0.25) < 1e-9);
  }

  void applyWritesTheControlsAndSignals() {
    OptionsFixture f;
    // These keys are not changed through any control below; Apply must carry them over from the
    // loaded record.
    f.store(wire::parse(R"({"vsync":true,"remember":true,"autologin":true,"defaultMuted":true,"oldFacepics":true})"));
    Options& panel = f.options();
    panel.load_options();
    Options& ui = panel;
    child<QSlider>(ui, "MasterSlider")->setValue(70);
    child<QSlider>(ui, "MusicSlider")->setValue(20);
    child<QSlider>(ui, "SfxSlider")->setValue(0);
    child<QComboBox>(ui, "ScreenResolution")->setCurrentIndex(4);
    child<QCheckBox>(ui, "Fullscreen")->setChecked(false);
    child<QCheckBox>(ui, "Animated")->setChecked(false);
    child<QSlider>(ui, "SpeedSlider")->setValue(80);

    // The spies are attached after the load, which sends a UIUpdate of its own; the counts below
    // belong to Apply alone.
    QSignalSpy changed(&panel, &Options::options_changed);
    QSignalSpy uiUpdate(&panel, &Options::UIUpdate);
    pressApply(panel);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(uiUpdate.count(), 1);

    const wire::Json stored = f.stored();
    // The text comparison covers key order too. The five stored keys stay in front, the keys
    // filled by the load follow, and "animations", "allyBG" and "enemyBG" come last because the
    // load leaves them out and Apply adds them.
    QCOMPARE(text(stored),
             QStringLiteral(R"({"vsync":true,"remember":true,"autologin":true,"defaultMuted":true,"oldFacepics":true,)"
                            R"("MasterSlider":0.7,"MusicSlider":0.2,"SfxSlider":0,"titlesColor":"ffffffff",)"
                            R"("subtitlesColor":"ffffffff","descriptionsColor":"ffffffff","windowsColor":"ff00203c",)"
                            R"("progressColor":"ffab1e2c","skillBGColor":"e600203c","battleWindowColor":"e600203c",)"
                            R"("screenResolution":4,"hpSpeed":80,"fullscreen":false,"animations":false,"allyBG":0,)"
                            R"("enemyBG":0})"));
    QCOMPARE(panel.hpSpeed(), 80.0);
    QCOMPARE(f.services().optionsStore().animations(), false);
    // Index 4 of the window table is 1424 by 890, so Apply resizes the frame at once, before the
    // user has confirmed.
    QCOMPARE(f.frame().size(), QSize(1424, 890));
    QCOMPARE(f.services().audioMixer().buses().bus(AudioBusId::Sfx).linear(), 0.0);

    // The confirmation counts down with the previous record.
    ConfirmOptions& confirm = f.confirm();
    QVERIFY(!confirm.isHidden());
    QVERIFY(confirm.timer().isActive());
    QVERIFY(confirm.timer().isSingleShot());
    // The interval is in milliseconds and matches the 10 shown in the countdown text.
    QCOMPARE(confirm.timer().interval(), 10000);
    QCOMPARE(confirm.countdownText(), QStringLiteral("[center]10[/center]"));
    // Checked before it is dereferenced. The record inside is the one from before Apply, with the
    // filled 0.3 and not the 0.7 just set on the slider.
    QVERIFY(confirm.prev_options());
    QCOMPARE((*confirm.prev_options())["MasterSlider"].get<double>(), 0.3);
  }

  // Opening and closing with the menu button drops changes that were not applied.
  void theMenuButtonTogglesAndReloads() {
    OptionsFixture f;
    Options& panel = f.options();
    QSignalSpy uiUpdate(&panel, &Options::UIUpdate);

    panel._on_MenuButton_pressed();  // may not open yet, but loads
    QVERIFY(panel.isHidden());
    QCOMPARE(uiUpdate.count(), 1);

    panel.set_can_open(true);
    QSignalSpy opening(&panel, &Options::opening);
    panel._on_MenuButton_pressed();
    QVERIFY(!panel.isHidden());
    QCOMPARE(opening.count(), 1);  // the frame hides the other panels
    child<QSlider>(panel, "MasterSlider")->setValue(90);
    child<QSlider>(panel, "SpeedSlider")->setValue(200);
    QCOMPARE(panel.hpSpeed(), 200.0);  // the preview and the battle bars follow at once

    QTest::mouseClick(child<QPushButton>(panel, "Options"), Qt::LeftButton);  // the panel's own button
    QVERIFY(panel.isHidden());
    QCOMPARE(opening.count(), 1);
    // Closing loads the stored record again, so the 90 and the 200 are gone although the speed had
    // already taken effect.
    QCOMPARE(child<QSlider>(panel, "MasterSlider")->value(), 30);
    QCOMPARE(panel.hpSpeed(), 30.0);
    // One UIUpdate for each press: the one that could not open, the one that opened and the one
    // that closed.
    QCOMPARE(uiUpdate.count(), 3);
  }

  void readyDisablesTheAccountTab() {
    OptionsFixture f;
    Options& panel = f.options();
    // Leaves the first tab beforehand, so the return to index 0 is visible as an effect of
    // ready(). The same is done again before enable_account_options(), which also goes back to the
    // first tab.
    child<QTabWidget>(panel, "TabContainer")->setCurrentIndex(1);
    panel.ready();
    QCOMPARE(child<QTabWidget>(panel, "TabContainer")->currentIndex(), 0);
    QVERIFY(!child<QTabWidget>(panel, "TabContainer")->isTabEnabled(2));
    child<QTabWidget>(panel, "TabContainer")->setCurrentIndex(1);
    panel.enable_account_options();
    QCOMPARE(child<QTabWidget>(panel, "TabContainer")->currentIndex(), 0);
    QVERIFY(child<QTabWidget>(panel, "TabContainer")->isTabEnabled(2));
  }

  void tabsAndSubPages() {
    OptionsFixture f;
    Options& ui = f.options();
    QCOMPARE(child<QTabWidget>(ui, "TabContainer")->count(), 3);
    QCOMPARE(child<QTabWidget>(ui, "TabContainer")->tabText(0), QStringLiteral("General"));
    QCOMPARE(child<QTabWidget>(ui, "TabContainer")->tabText(1), QStringLiteral("Customizations"));
    QCOMPARE(child<QTabWidget>(ui, "TabContainer")->tabText(2), QStringLiteral("Account"));
    QVERIFY(child<QPushButton>(ui, "OptionsGeneralGraphics")->isChecked());
    // isHidden() reports whether the page itself was hidden. isVisible() would be false for every
    // page here, because the frame is not shown.
    QVERIFY(!child<QWidget>(ui, "Graphics")->isHidden());
    QVERIFY(child<QWidget>(ui, "Audio")->isHidden());

    child<QPushButton>(ui, "OptionsGeneralAudio")->click();
    QVERIFY(child<QPushButton>(ui, "OptionsGeneralAudio")->isChecked());
    QVERIFY(!child<QPushButton>(ui, "OptionsGeneralGraphics")->isChecked());
    QVERIFY(!child<QWidget>(ui, "Audio")->isHidden());
    QVERIFY(child<QWidget>(ui, "Graphics")->isHidden());
    // Another tab's pages stay as they were.
    QVERIFY(!child<QWidget>(ui, "Battle")->isHidden());

    child<QPushButton>(ui, "OptionsCustomizationInterface")->click();
    QVERIFY(!child<QWidget>(ui, "Interface")->isHidden());
    QVERIFY(child<QWidget>(ui, "Battle")->isHidden());
    QVERIFY(child<QWidget>(ui, "Backgrounds")->isHidden());
    // The audio page chosen on the first tab is still the open one: each tab keeps its own choice
    // of page.
    QVERIFY(!child<QWidget>(ui, "Audio")->isHidden());
  }

  // The preview runs down to 1, up to 100 and down again at the speed set; raising the toggle
  // stops it where it is.
  void theHealthPreviewRunsBetweenOneAndAHundred() {
    OptionsFixture f;
    Options& panel = f.options();
    panel.load_options();
    AnimatedHealthBar& bar = *child<AnimatedHealthBar>(panel, "Health");
    FrameClock& clock = f.services().frameClock();
    // At 100 points per second a frame of 0.1 moves the bar 10 points: four frames bring it from
    // 35 to 1, ten more up to 100. Sixty frames leave ample room for the first four targets.
    child<QSlider>(panel, "SpeedSlider")->setValue(100);
    child<QPushButton>(panel, "HealthUpdate")->setChecked(true);

    // The targets the bar is given, in order, over six seconds at 100 points per second.
    QList<double> targets;
    double lowest = 100.0;
    double highest = 0.0;
    for (int frame = 0; frame < 60; ++frame) {
      clock.step(0.1);
      // A target is noted only when it differs from the last one noted, so the list shows the
      // turns and not the frames.
      if (targets.isEmpty() || targets.back() != bar.update_health_to) targets.append(bar.update_health_to);
      lowest = std::min(lowest, bar.current_health);
      highest = std::max(highest, bar.current_health);
    }
    QCOMPARE(targets.mid(0, 4), (QList<double>{1.0, 100.0, 1.0, 100.0}));
    // Exact ends are expected even though 34 and 99 points are not multiples of 10, because a step
    // stops at its target.
    QCOMPARE(lowest, 1.0);
    QCOMPARE(highest, 100.0);

    // Raised, the toggle leaves the bar where it is.
    clock.step(0.05);
    const double stoppedAt = bar.current_health;
    child<QPushButton>(panel, "HealthUpdate")->setChecked(false);
    // Stopping means that the bar's present value becomes its target; the frames that follow then
    // find nothing left to move.
    QCOMPARE(bar.update_health_to, stoppedAt);
    for (int i = 0; i < 5; ++i) clock.step(0.1);
    QCOMPARE(bar.current_health, stoppedAt);
    QVERIFY(!bar.moving());
  }

  void readyStopsThePreviewWhateverTheToggleShows() {
    OptionsFixture f;
    Options& panel = f.options();
    AnimatedHealthBar& bar = *child<AnimatedHealthBar>(panel, "Health");
    child<QPushButton>(panel, "HealthUpdate")->setChecked(true);
    // The toggle is still checked when ready() runs. After a frame the target is nevertheless 35,
    // the value the bar starts with, and not 1 or 100.
    panel.ready();
    f.services().frameClock().step(0.1);
    QCOMPARE(bar.update_health_to, 35.0);
  }

  // Every load ends with UIUpdate, which rebuilds the client's style sheet from the colours.
  void theColoursReachTheStyleSheet() {
    OptionsFixture f;
    // Six digits give an opaque colour. With eight, the first two are alpha, so 80123456 becomes
    // red 0x12, green 0x34, blue 0x56 and alpha 0x80.
    f.store(wire::parse(R"({"titlesColor":"ff0000","windowsColor":"80123456"})"));
    QSignalSpy uiUpdate(&f.options(), &Options::UIUpdate);
    f.options().load_options();
    QCOMPARE(uiUpdate.count(), 1);
    QCOMPARE(f.services().optionsStore().interfaceColors().titles, QColor(255, 0, 0));
    QCOMPARE(f.services().optionsStore().interfaceColors().windows, QColor(0x12, 0x34, 0x56, 0x80));
    // The sheet is set on the application, so it is compared with one built afresh from the same
    // colours.
    QCOMPARE(qApp->styleSheet(), StyleSheet::build(f.services().optionsStore().interfaceColors()));
    QVERIFY(qApp->styleSheet().contains(QStringLiteral("rgba(255, 0, 0, 255)")));
  }

  void theResetMessageIsHiddenAndEmptiedByALoad() {
    OptionsFixture f;
    Options& ui = f.options();
    // Puts a text in place and shows the label first, so that hiding it and emptying it can each
    // be seen.
    child<QLabel>(ui, "ResetInfo")->setText(QStringLiteral("done"));
    child<QLabel>(ui, "ResetInfo")->show();
    f.options().load_options();
    QVERIFY(child<QLabel>(ui, "ResetInfo")->isHidden());
    QVERIFY(child<QLabel>(ui, "ResetInfo")->text().isEmpty());
  }

  // The pictures are for looking at, not for comparing; they go to the test's build directory.
  void rendersThePanel() {
    OptionsFixture f;
    Options& panel = f.options();
    panel.set_can_open(true);
    panel.ready();
    // Opens the panel, which works only because set_can_open(true) came before.
    panel._on_MenuButton_pressed();
    f.frame().show();
    panel.resize(720, 470);
    const QString pictures = QStringLiteral(QT_TESTCASE_BUILDDIR "/pictures/");
    QDir().mkpath(pictures);
    QVERIFY(panel.grab().save(pictures + "options-general.png"));
    child<QPushButton>(panel, "OptionsGeneralAudio")->click();
    QVERIFY(panel.grab().save(pictures + "options-audio.png"));
    child<QTabWidget>(panel, "TabContainer")->setCurrentIndex(1);
    child<AnimatedHealthBar>(panel, "Health")->current_health = 72;
    // Writing current_health does not redraw the bar, and no clock is stepped here, so the picture
    // needs this explicit update.
    child<AnimatedHealthBar>(panel, "Health")->updateHealthVisual();
    QVERIFY(panel.grab().save(pictures + "options-battle.png"));
    // Apply brings up the confirmation, which is then pictured with its countdown.
    pressApply(panel);
    f.confirm().resize(380, 190);
    QVERIFY(f.confirm().grab().save(pictures + "confirm-options.png"));
  }
};

// Supplies main() with the application object that widgets need. The moc output is included below
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(OptionsTest)
#include "OptionsTest.moc"
