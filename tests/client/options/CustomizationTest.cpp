// The Customizations tab of the options panel as a player uses it: colours picked and typed,
// resets, the render background choice and its arrows, old face pictures and the boxes,
// through Apply into the stored record.
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "OptionsFixture.h"
#include "data/characters/Characters.h"
#include "data/renderbackground/RenderBackground.h"
#include "data/renderbackground/RenderBackgrounds.h"
#include "window/options/Options.h"
#include "window/options/customization/ColorPicker.h"
#include "window/options/customization/ColorSwatch.h"
#include "wire/CompactJson.h"

namespace {

void press(Options& panel, const char* name) { QTest::mouseClick(child<QPushButton>(panel, name), Qt::LeftButton); }

void pressApply(Options& panel) { press(panel, "Apply"); }

// The panel opened with the menu button on one sub-page of the Customizations tab.
void openOn(OptionsFixture& f, const char* subPageButton) {
  // Tests that need a stored record or backgrounds set them up before calling this, so that the
  // panel opens with them. The given button must be one of the sub-page buttons on the tab with
  // index 1.
  Options& panel = f.options();
  panel.set_can_open(true);
  panel.ready();
  f.frame().resize(1168, 730);
  // A child widget counts as visible only when its ancestors are shown too, so without this the
  // isVisible checks would fail even for the right sub-page.
  f.frame().show();
  panel.resize(900, 600);
  panel._on_MenuButton_pressed();
  child<QTabWidget>(panel, "TabContainer")->setCurrentIndex(1);
  press(panel, subPageButton);
}

// Render backgrounds 1, 2, …: '1' public, '0' not public, '-' no such record.
void giveBackgrounds(OptionsFixture& f, const QString& publics) {
  // Ids start at 1, which leaves 0 free to mean that no background is chosen. For example, "1101"
  // makes 1, 2 and 4 public and 3 hidden, while "0-0" makes hidden records 1 and 3 and no record
  // 2.
  for (int i = 0; i < publics.size(); ++i) {
    if (publics[i] == '-') continue;
    const int id = i + 1;
    f.services().renderBackgrounds().newRenderBackground(id, QString())->data = {{"id_render_background", id},
                                                                                  {"public", publics[i] == '1' ? 1 : 0}};
  }
}

QString storedText(const OptionsFixture& f, const char* key) {
  return QString::fromStdString(f.stored()[key].get<std::string>());
}

void typeInto(QLineEdit* field, const QString& text) {
  field->setFocus();
  // Selecting the whole text first makes the typed keys replace it; otherwise they would be added
  // to the colour already shown. Return then commits the field, as a player would.
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(field, text);
  QTest::keyClick(field, Qt::Key_Return);
}

}  // namespace

class CustomizationTest : public QObject {
  Q_OBJECT

 private slots:
  // Typed colour texts become the picker's colour at once and are stored as eight lower-case
  // digits, alpha first; a text that is no colour leaves the colour as it was.
  void typedColoursReachTheRecord_data() {
    QTest::addColumn<QString>("showButton");
    QTest::addColumn<QString>("picker");
    QTest::addColumn<QString>("swatch");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("six digits, titles") << "TitlesCButton" << "TitlesCP" << "TitlesCRect" << "titlesColor" << "ff0000"
                                        << "ffff0000";
    QTest::newRow("upper case, progress") << "ProgressCButton" << "ProgressCP" << "ProgressCRect" << "progressColor"
                                          << "ABCDEF" << "ffabcdef";
    QTest::newRow("eight digits, windows") << "WindowsCButton" << "WindowsCP" << "WindowsCRect" << "windowsColor"
                                           << "80123456" << "80123456";
    QTest::newRow("transparent, skill background") << "SkillBGCButton" << "SkillBGPicker" << "SkillBGColorR"
                                                   << "skillBGColor" << "00000000" << "00000000";
    QTest::newRow("battle windows") << "BattleWindowsButton" << "BattleWindowsPicker" << "BattleWindowsR"
                                    << "battleWindowColor" << "cc102030" << "cc102030";
    // No record is stored before this row runs, so the colour that stays is the default opaque
    // white. Five digits fit neither the six-digit nor the eight-digit form.
    QTest::newRow("five digits: no colour") << "SubtitlesCButton" << "SubTitlesCP" << "SubtitlesCRect"
                                            << "subtitlesColor" << "12345" << "ffffffff";
    // The outcome is the same whether the field refuses g and z, leaving the four digits 1246, or
    // takes them: neither text is a colour.
    QTest::newRow("no hex letters taken") << "DescriptionsCButton" << "DescriptionsCP" << "DescriptionsCRect"
                                          << "descriptionsColor" << "12g4z6" << "ffffffff";
  }
  void typedColoursReachTheRecord() {
    QFETCH(QString, showButton);
    QFETCH(QString, picker);
    QFETCH(QString, swatch);
    QFETCH(QString, key);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    OptionsFixture f;
    openOn(f, "OptionsCustomizationInterface");
    Options& panel = f.options();
    // The byte array made by toLatin1 lives only until the end of the statement, so the conversion
    // and the call that uses its pointer must stay in one statement.
    press(panel, showButton.toLatin1().constData());
    ColorPicker* shown = child<ColorPicker>(panel, picker.toLatin1().constData());
    QVERIFY(shown->isVisible());
    typeInto(child<QLineEdit>(*shown, "Hex"), typed);
    // The field is rewritten in the stored form after Return, so one expected text serves for both
    // the field and the record: typing ABCDEF shows ffabcdef. A text that is no colour is replaced
    // by the colour that was kept.
    QCOMPARE(child<QLineEdit>(*shown, "Hex")->text(), stored);
    // Comparing the rgba values looks at 8 bits per channel, so a difference in how the two QColor
    // objects hold the same colour does not matter.
    QCOMPARE(child<ColorSwatch>(panel, swatch.toLatin1().constData())->color().rgba(), shown->color().rgba());
    pressApply(panel);
    QCOMPARE(storedText(f, key.toLatin1().constData()), stored);
  }

  // The sliders move one channel each; Apply takes the picker's colour.
  void slidersMoveOneChannel() {
    OptionsFixture f;
    openOn(f, "OptionsCustomizationInterface");
    Options& panel = f.options();
    press(panel, "TitlesCButton");
    ColorPicker* picker = child<ColorPicker>(panel, "TitlesCP");
    QSlider* alpha = child<QSlider>(*picker, "Alpha");
    alpha->setFocus();
    // Home moves a slider to its minimum. Titles start as opaque white, ffffffff, so alpha at 0
    // gives 00ffffff and green at 0 then gives 00ff00ff. Red and blue must survive although the
    // colour is already fully transparent.
    QTest::keyClick(alpha, Qt::Key_Home);
    QSlider* green = child<QSlider>(*picker, "Green");
    green->setFocus();
    QTest::keyClick(green, Qt::Key_Home);
    QCOMPARE(child<QLineEdit>(*picker, "Hex")->text(), QStringLiteral("00ff00ff"));
    // QColor takes its alpha last, while the text has it first, so the same colour reads 255, 0,
    // 255, 0 here.
    QCOMPARE(child<ColorSwatch>(panel, "TitlesCRect")->color(), QColor(255, 0, 255, 0));
    pressApply(panel);
    QCOMPARE(storedText(f, "titlesColor"), QStringLiteral("00ff00ff"));
  }

  // A show button of an interface colour is a toggle; a battle colour's button flips its
  // picker on each press.
  void showButtonsShowThePickers() {
    OptionsFixture f;
    openOn(f, "OptionsCustomizationInterface");
    Options& panel = f.options();
    QVERIFY(!child<ColorPicker>(panel, "WindowsCP")->isVisible());
    press(panel, "WindowsCButton");
    QVERIFY(child<QPushButton>(panel, "WindowsCButton")->isChecked());
    QVERIFY(child<ColorPicker>(panel, "WindowsCP")->isVisible());
    press(panel, "WindowsCButton");
    QVERIFY(!child<ColorPicker>(panel, "WindowsCP")->isVisible());
    press(panel, "BattleWindowsButton");
    QVERIFY(child<ColorPicker>(panel, "BattleWindowsPicker")->isVisible());
    press(panel, "BattleWindowsButton");
    QVERIFY(!child<ColorPicker>(panel, "BattleWindowsPicker")->isVisible());
  }

  // A reset changes only the picker and the swatch; closing with the menu button without
  // Apply brings the stored colour back.
  void resetsChangeOnlyPickerAndSwatch() {
    OptionsFixture f;
    f.store(wire::parse(R"({"titlesColor":"ff0000","windowsColor":"80123456","skillBGColor":"ff112233"})"));
    openOn(f, "OptionsCustomizationInterface");
    Options& panel = f.options();
    QCOMPARE(child<ColorSwatch>(panel, "TitlesCRect")->color(), QColor(255, 0, 0));
    press(panel, "TitlesCReset");
    press(panel, "WindowsCReset");
    press(panel, "SkillBGCReset");
    QCOMPARE(child<ColorPicker>(panel, "TitlesCP")->color(), QColor(255, 255, 255));
    QCOMPARE(child<ColorSwatch>(panel, "TitlesCRect")->color(), QColor(255, 255, 255));
    QCOMPARE(child<ColorPicker>(panel, "WindowsCP")->color(), QColor(0x00, 0x20, 0x3c));
    QCOMPARE(child<ColorSwatch>(panel, "SkillBGColorR")->color(), QColor(0x00, 0x20, 0x3c, 0xe6));
    // The reset has not reached the store yet. The record even keeps its six-digit text, which
    // shows that nothing was written again in the longer form.
    QCOMPARE(f.services().optionsStore().interfaceColors().titles, QColor(255, 0, 0));
    QCOMPARE(storedText(f, "titlesColor"), QStringLiteral("ff0000"));

    press(panel, "Options");  // closes, reloading the stored record
    QVERIFY(panel.isHidden());
    QCOMPARE(child<ColorPicker>(panel, "TitlesCP")->color(), QColor(255, 0, 0));
    // The stored 80123456 splits into alpha 80, red 12, green 34 and blue 56. The swatch shows it
    // again although this colour had been reset before closing.
    QCOMPARE(child<ColorSwatch>(panel, "WindowsCRect")->color(), QColor(0x12, 0x34, 0x56, 0x80));
    QCOMPARE(child<ColorPicker>(panel, "SkillBGPicker")->color(), QColor(0x11, 0x22, 0x33));

    // Only two of the three colours are reset after reopening. The windows colour must therefore
    // be stored as 80123456, which proves that its earlier reset was dropped by closing and did
    // not linger until this Apply.
    panel._on_MenuButton_pressed();
    press(panel, "TitlesCReset");
    press(panel, "SkillBGCReset");
    pressApply(panel);
    QCOMPARE(storedText(f, "titlesColor"), QStringLiteral("ffffffff"));
    QCOMPARE(storedText(f, "windowsColor"), QStringLiteral("80123456"));
    QCOMPARE(storedText(f, "skillBGColor"), QStringLiteral("e600203c"));
  }

  // Presses on one side's choice, from a stored selection: U unticks Default, D ticks it,
  // R and L are the arrows. Only public backgrounds are chosen.
  void renderBackgroundChoice_data() {
    QTest::addColumn<QString>("side");
    QTest::addColumn<QString>("publics");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("presses");
    QTest::addColumn<int>("selection");
    QTest::newRow("right on the highest public wraps to the lowest") << "Ally" << "1101" << 4 << "R" << 1;
    QTest::newRow("left on the lowest public goes to the highest") << "Enemy" << "1101" << 1 << "L" << 4;
    QTest::newRow("right steps over a hidden one") << "Ally" << "1101" << 2 << "R" << 4;
    QTest::newRow("left steps over a hidden one") << "Enemy" << "1101" << 4 << "L" << 2;
    // Only 2 and 4 are public. From 4 the first press passes 5 and 1, both hidden, and lands on 2;
    // the second passes 3 and returns to 4.
    QTest::newRow("hidden at both ends") << "Ally" << "01010" << 4 << "RR" << 4;
    QTest::newRow("round the ring") << "Ally" << "111" << 1 << "RRR" << 1;
    QTest::newRow("unticking picks the first public") << "Ally" << "0011" << 0 << "U" << 3;
    QTest::newRow("ticking goes back to none") << "Enemy" << "11" << 2 << "D" << 0;
    QTest::newRow("none public: unticking keeps none") << "Ally" << "000" << 0 << "U" << 0;
    // The stored id 2 has no record, and neither neighbour is public. The search must end at 0
    // rather than go round the ring for ever.
    QTest::newRow("none public: an arrow ends at none") << "Enemy" << "0-0" << 2 << "R" << 0;
    QTest::newRow("stored hidden one shows as none") << "Ally" << "101" << 2 << "" << 0;
    // A stored id beyond the range is treated differently from a hidden one: 9 with two
    // backgrounds becomes 2, while a hidden id within the range becomes 0. Both rows press
    // nothing, so they test the load alone.
    QTest::newRow("stored past the last is held at the last") << "Enemy" << "11" << 9 << "" << 2;
  }
  void renderBackgroundChoice() {
    QFETCH(QString, side);
    QFETCH(QString, publics);
    QFETCH(int, stored);
    QFETCH(QString, presses);
    QFETCH(int, selection);
    OptionsFixture f;
    giveBackgrounds(f, publics);
    const std::string key = (side == "Ally" ? "allyBG" : "enemyBG");
    f.store({{key, stored}});
    openOn(f, "OptionsCustomizationBattle");
    Options& panel = f.options();
    const QByteArray name = side.toLatin1();
    QCheckBox* box = child<QCheckBox>(panel, (name + "BGDefault").constData());
    for (const QChar step : presses) {
      // A check box reacts only to clicks on its box and label. In a wide row the widget's centre
      // can lie beyond both, so the click goes 8 pixels from the left edge.
      if (step == 'U' || step == 'D') QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
      if (step == 'R') press(panel, (name + "BGRight").constData());
      if (step == 'L') press(panel, (name + "BGLeft").constData());
    }
    QCOMPARE(side == "Ally" ? panel.allyBG() : panel.enemyBG(), selection);
    QCOMPARE(box->isChecked(), selection == 0);
    // The arrow is visible only while a background is chosen. Rows that press an arrow therefore
    // say what a press does from a selection, not how to leave Default, which is done by
    // unticking.
    QCOMPARE(child<QPushButton>(panel, (name + "BGRight").constData())->isVisible(), selection > 0);
    pressApply(panel);
    QCOMPARE(f.stored()[key].get<int>(), selection);
  }

  // Old face pictures hide the whole background choice and show the square face; both
  // selections stay and Apply stores them unchanged.
  void oldFacePicturesHideTheChoiceButKeepIt() {
    OptionsFixture f;
    giveBackgrounds(f, QStringLiteral("111"));
    f.store(wire::parse(R"({"allyBG":1,"enemyBG":3})"));
    openOn(f, "OptionsCustomizationBattle");
    Options& panel = f.options();
    QCheckBox* facepics = child<QCheckBox>(panel, "FacepicStyle");
    QVERIFY(child<QCheckBox>(panel, "AllyBGDefault")->isVisible());
    QVERIFY(child<QLabel>(panel, "New")->isVisible());
    QVERIFY(!child<QLabel>(panel, "Old")->isVisible());
    QTest::mouseClick(facepics, Qt::LeftButton, {}, QPoint(8, facepics->height() / 2));
    QVERIFY(facepics->isChecked());
    QVERIFY(!child<QCheckBox>(panel, "AllyBGDefault")->isVisible());
    QVERIFY(!child<QCheckBox>(panel, "EnemyBGDefault")->isVisible());
    QVERIFY(!child<QLabel>(panel, "New")->isVisible());
    QVERIFY(!child<QWidget>(panel, "NewHealth")->isVisible());
    QVERIFY(!child<QLabel>(panel, "Background")->isVisible());
    QVERIFY(child<QLabel>(panel, "Old")->isVisible());
    // The getters must still give the chosen ids while the choice is hidden. If hiding it set them
    // to 0, Apply would overwrite both stored backgrounds.
    QCOMPARE(panel.allyBG(), 1);
    QCOMPARE(panel.enemyBG(), 3);
    pressApply(panel);
    QCOMPARE(f.stored()["oldFacepics"].get<bool>(), true);
    QCOMPARE(f.stored()["allyBG"].get<int>(), 1);
    QCOMPARE(f.stored()["enemyBG"].get<int>(), 3);
    // The load shows the stored mode.
    QVERIFY(!child<QCheckBox>(panel, "AllyBGDefault")->isVisible());
    // The second click goes back to the new pictures. The ally arrow can be visible again only
    // because background 1 is still selected.
    QTest::mouseClick(facepics, Qt::LeftButton, {}, QPoint(8, facepics->height() / 2));
    QVERIFY(child<QPushButton>(panel, "AllyBGLeft")->isVisible());
  }

  // The row's preview and the example's background show the chosen cell of the atlas; with
  // none chosen the example shows the atlas's first cell.
  void previewsShowTheChosenCell() {
    // The directory is declared before the fixture, so it is destroyed after it and the atlas file
    // exists for as long as the panel might read it.
    QTemporaryDir dir;
    QImage atlas(270, 90, QImage::Format_ARGB32);
    const QColor cells[] = {Qt::red, Qt::green, Qt::blue};
    QPainter painter(&atlas);
    // Each cell is 90 pixels wide and background n is cell n - 1: id 2 starts at x = 90 and is
    // green, id 3 starts at x = 180 and is blue.
    for (int i = 0; i < 3; ++i) painter.fillRect(i * 90, 0, 90, 90, cells[i]);
    // The painter has to finish before the image is saved, since it is still active on the image
    // until then.
    painter.end();
    QVERIFY(atlas.save(dir.filePath(QStringLiteral("atlas.png"))));
    OptionsFixture f;
    f.services().characters().render_backgroundpics.setFile(dir.filePath(QStringLiteral("atlas.png")));
    giveBackgrounds(f, QStringLiteral("111"));
    f.store(wire::parse(R"({"allyBG":2,"enemyBG":3})"));
    openOn(f, "OptionsCustomizationBattle");
    Options& panel = f.options();
    const auto centre = [&](const char* name) {
      // The point 45, 45 is the middle of a 90-pixel cell, well away from edges where scaling
      // could mix colours. Building a QColor from the pixel ignores its alpha, so the comparison
      // is with opaque colours.
      return QColor(child<QLabel>(panel, name)->pixmap().toImage().pixel(45, 45));
    };
    QCOMPARE(centre("AllyBGPreview"), QColor(Qt::green));
    QCOMPARE(centre("EnemyBGPreview"), QColor(Qt::blue));
    QCOMPARE(centre("Background"), QColor(Qt::green));
    press(panel, "AllyBGRight");
    QCOMPARE(centre("AllyBGPreview"), QColor(Qt::blue));
    QCOMPARE(centre("Background"), QColor(Qt::blue));
    QCheckBox* box = child<QCheckBox>(panel, "AllyBGDefault");
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    // With Default ticked the selection is 0, which has no cell of its own. The example falls back
    // to the first cell, red, rather than keeping the blue one.
    QCOMPARE(centre("Background"), QColor(Qt::red));
  }

  // The pictures are for looking at, not for comparing; they go to the test's build directory.
  void rendersTheSubPages() {
    OptionsFixture f;
    Characters& characters = f.services().characters();
    const QString pack = QStringLiteral(TRIAD_CONTENT_PACK "/pictures/");
    characters.render_backgroundpics.setFile(pack + "renderpic_background.png");
    characters.facepics.setFile(pack + "facepics.png");
    characters.renderpics.setFile(pack + "renderpics.png");
    giveBackgrounds(f, QStringLiteral("111110"));
    f.store(wire::parse(R"({"enemyBG":3})"));
    openOn(f, "OptionsCustomizationBattle");
    Options& panel = f.options();
    const QString pictures = QStringLiteral(QT_TESTCASE_BUILDDIR "/pictures/");
    QDir().mkpath(pictures);
    // The panel's smallest size and a roomier one.
    for (const QSize size : {QSize(680, 440), QSize(900, 560)}) {
      panel.resize(size);
      const QString suffix = QStringLiteral("-%1.png").arg(size.width());
      press(panel, "OptionsCustomizationBattle");
      // The wait runs the event loop, so that pending layout and paint work after the resize and
      // the page change is done before the picture is taken.
      QTest::qWait(50);
      QVERIFY(panel.grab().save(pictures + "customization-battle" + suffix));
      press(panel, "OptionsCustomizationBackgrounds");
      QTest::qWait(50);
      QVERIFY(panel.grab().save(pictures + "customization-backgrounds" + suffix));
      press(panel, "OptionsCustomizationInterface");
      QTest::qWait(50);
      QVERIFY(panel.grab().save(pictures + "customization-interface" + suffix));
    }
    // This relies on the loop ending on the interface sub-page, where both show buttons are, and
    // on its last size, 900 by 560. A new page added at the end of the loop would need a switch
    // back first.
    press(panel, "TitlesCButton");
    press(panel, "SkillBGCButton");
    QTest::qWait(50);
    QVERIFY(panel.grab().save(pictures + "customization-pickers.png"));
  }

  void defaultMutedIsStored() {
    OptionsFixture f;
    openOn(f, "OptionsCustomizationBattle");
    Options& panel = f.options();
    QCheckBox* muted = child<QCheckBox>(panel, "DefaultMuted");
    QVERIFY(!muted->isChecked());
    QTest::mouseClick(muted, Qt::LeftButton, {}, QPoint(8, muted->height() / 2));
    pressApply(panel);
    QCOMPARE(f.stored()["defaultMuted"].get<bool>(), true);
    // The box must still be ticked after Apply, so what the panel shows agrees with the record
    // just written.
    QVERIFY(muted->isChecked());
  }
};

// QTEST_MAIN supplies a main function with a QApplication, which the widgets need. The moc include
// has to follow the class, because Q_OBJECT is used in a source file rather than in a header.
QTEST_MAIN(CustomizationTest)
#include "CustomizationTest.moc"
