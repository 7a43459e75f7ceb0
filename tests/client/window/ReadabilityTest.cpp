// What must stay readable in a real window: the health bar's number on every colour of its
// fill, a ticked box's tick, the window-size list without light strips, buttons that keep
// no focus mark after a click, and links in rich text on a panel.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "FrameFixture.h"
#include "platform/FrameClock.h"
#include "platform/RichText.h"
#include "platform/NodePath.h"
#include "window/StyleSheet.h"
#include "window/options/AnimatedHealthBar.h"
#include "window/options/Options.h"

namespace {

// Half the sum of the strongest and weakest channel, from 0 for black to 255 for white. The
// thresholds in the tests are on this scale.
int lightness(QRgb pixel) { return QColor(pixel).lightness(); }

// The relative luminance that WCAG defines: each channel is made linear and then weighted. The
// weights add up to 1, so black gives 0 and white gives 1.
double luminance(const QColor& color) {
  const auto channel = [](double value) {
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

// The WCAG contrast ratio. Taking the larger value on top makes the order of the arguments
// irrelevant; equal colours give 1, and black on white gives 1.05 / 0.05 = 21.
double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Hues lie on a circle, so the shorter way round counts: 350 and 10 differ by 340, and min(340,
// 20) gives 20.
int hueDistance(int a, int b) {
  const int d = std::abs(a - b) % 360;
  return std::min(d, 360 - d);
}

// Both loops include the last row and column, because QRect's bottom() and right() are inside the
// rectangle. The area must lie within the image, as pixel() has no valid result outside it.
int countIn(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& test) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) count += test(image.pixel(x, y)) ? 1 : 0;
  }
  return count;
}

}  // namespace

// The application's style sheet is shared by the tests in this process, so the tests that apply
// one put a neutral or default one back at the end. A check that fails returns early and skips
// that step.
class ReadabilityTest : public QObject {
  Q_OBJECT
 private slots:
  void healthNumberHasADarkEdgeOnEveryFill_data();
  void healthNumberHasADarkEdgeOnEveryFill();
  void tickedBoxShowsATick_data();
  void tickedBoxShowsATick();
  void windowSizeListHasNoLightStrips();
  void buttonsKeepNoFocusAfterAClick();
  void linksReadOnThePanels_data();
  void linksReadOnThePanels();
};

void ReadabilityTest::healthNumberHasADarkEdgeOnEveryFill_data() {
  QTest::addColumn<double>("health");
  QTest::newRow("green") << 100.0;
  QTest::newRow("yellow-green") << 75.0;
  QTest::newRow("yellow") << 60.0;
}

// Over the fill, around the white number, some pixels are nearly black.
void ReadabilityTest::healthNumberHasADarkEdgeOnEveryFill() {
  QFETCH(double, health);
  FrameClock clock;
  AnimatedHealthBar bar(clock);
  bar.resize(240, 22);
  // The value is set directly and drawn at once, without a step of the clock, so the picture does
  // not depend on how far an animation has got.
  bar.current_health = health;
  bar.updateHealthVisual();
  const QImage image = bar.grab().toImage();
  // At 240 by 22 this is x 104 to 135 and y 3 to 18: the middle, where the number stands, without
  // the outer rows whose border could be counted as dark pixels.
  const QRect number(bar.width() / 2 - 16, 3, 32, bar.height() - 6);
  QVERIFY(countIn(image, number, [](QRgb p) { return lightness(p) > 235; }) > 5);
  QVERIFY(countIn(image, number, [](QRgb p) { return lightness(p) < 50; }) > 5);
}

void ReadabilityTest::tickedBoxShowsATick_data() {
  QTest::addColumn<bool>("logInSheet");
  QTest::newRow("every screen") << false;
  QTest::newRow("log-in screen") << true;
}

void ReadabilityTest::tickedBoxShowsATick() {
  QFETCH(bool, logInSheet);
  StyleSheet::apply(StyleSheet::Colors{});
  QWidget page;
  // The log-in sheet is laid over the application's sheet, and rules nearer to the widget win. The
  // second row checks that the tick survives this.
  if (logInSheet) page.setStyleSheet(StyleSheet::logIn(StyleSheet::Colors{}));
  auto* box = new QCheckBox(&page);
  box->setObjectName("RememberCheck");
  box->setChecked(true);
  page.resize(60, 40);
  page.show();
  QVERIFY(QTest::qWaitForWindowExposed(&page));
  QStyleOptionButton option;
  option.initFrom(box);
  // Asks the style where the indicator lies and trims three pixels from each side, so that a light
  // border is not taken for a tick.
  const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).adjusted(3, 3, -3, -3);
  const QImage image = box->grab().toImage();
  QVERIFY(countIn(image, indicator, [](QRgb p) { return lightness(p) > 200; }) > 6);
  qApp->setStyleSheet(QString());
}

// No row of the open list is light from side to side.
void ReadabilityTest::windowSizeListHasNoLightStrips() {
  FrameFixture fixture;
  auto* sizes = fixture.panel("Options")->findChild<QComboBox*>("ScreenResolution");
  QVERIFY(sizes != nullptr);
  fixture.frame().get_options()->set_can_open(true);
  fixture.frame()._on_MenuButton_pressed();
  QTRY_VERIFY(sizes->isVisible());
  sizes->showPopup();
  // The view sits inside a popup window of its own. Grabbing that window includes the margins
  // around the rows, where strips could appear that the view alone would not show.
  QWidget* popup = sizes->view()->window();
  QTRY_VERIFY(popup->isVisible());
  QTest::qWait(50);
  const QImage image = popup->grab().toImage();
  for (int y = 0; y < image.height(); ++y) {
    // Light text fills part of a row, a strip nearly all of it; half the width separates the two.
    // In a list 200 pixels wide, a row fails from 100 light pixels on.
    const int light = countIn(image, QRect(0, y, image.width(), 1), [](QRgb p) { return lightness(p) > 200; });
    QVERIFY2(light < image.width() / 2, qPrintable(QStringLiteral("row %1 of %2").arg(y).arg(image.height())));
  }
  sizes->hidePopup();
}

// A click presses a button and leaves no focus on it; the keyboard still reaches it.
void ReadabilityTest::buttonsKeepNoFocusAfterAClick() {
  FrameFixture fixture;
  Menubar& frame = fixture.frame();
  frame.get_options()->set_can_open(true);
  frame._on_MenuButton_pressed();
  QWidget* options = fixture.panel("Options");
  QVERIFY(!options->isHidden());
  for (const char* name : {"OptionsGeneralAudio", "OptionsGeneralGraphics"}) {
    auto* button = options->findChild<QAbstractButton*>(name);
    QVERIFY2(button != nullptr, name);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY2(!button->hasFocus(), name);
    // Taking no focus by mouse must not be bought by giving up focus altogether: the bit for Tab
    // has to remain in the policy.
    QVERIFY(button->focusPolicy() & Qt::TabFocus);
  }
  // Close opens the quit dialog, which puts the focus on No. Here the click must therefore end
  // with focus gone, not merely avoid setting it.
  QTest::mouseClick(node<QWidget>(&frame, "Mid/Screen/TopBar/HMenu/Close"), Qt::LeftButton);
  QAbstractButton* stay = fixture.panel("ExitGame")->findChild<QAbstractButton*>("No");
  QTest::mouseClick(stay, Qt::LeftButton);
  QVERIFY(!stay->hasFocus());
}

// The two accents lie far apart, at hues of about 354 and 137, so a link colour that ignores the
// accent cannot pass both rows.
void ReadabilityTest::linksReadOnThePanels_data() {
  QTest::addColumn<QColor>("accent");
  QTest::newRow("default crimson") << QColor(0xab, 0x1e, 0x2c);
  QTest::newRow("a green accent") << QColor(0x1e, 0x8a, 0x3c);
}

// A link as the clan bio writes it, on a navy panel: its letters take the accent's hue,
// bright enough to read on the windows colour (4.5:1), never the toolkit's dark blue.
void ReadabilityTest::linksReadOnThePanels() {
  QFETCH(QColor, accent);
  FrameFixture fixture;
  StyleSheet::Colors colors;
  colors.progress = accent;
  StyleSheet::apply(colors);
  QFrame panel;
  panel.setProperty("panel", true);
  panel.setStyleSheet(QStringLiteral("background-color: %1;").arg(StyleSheet::rgba(colors.windows)));
  auto* bio = new QLabel(&panel);
  bio->setTextFormat(Qt::RichText);
  // Wide letters with thick stems give pixels in the full link colour, not just edges blended with
  // the background.
  bio->setText(RichText::toQtRichText(QStringLiteral("[url=https://example.org]MMMMMMMM[/url]")));
  bio->move(8, 8);
  bio->resize(200, 30);
  panel.resize(220, 50);
  panel.show();
  QVERIFY(QTest::qWaitForWindowExposed(&panel));
  const QImage image = bio->grab().toImage();
  // Starts from the panel's colour and keeps the lightest pixel, which leaves out the blended
  // edges. If no link is drawn, the panel's colour remains, the contrast is 1 and the next check
  // fails.
  QColor brightest = colors.windows;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel(image.pixel(x, y));
      if (pixel.lightness() > brightest.lightness()) brightest = pixel;
    }
  }
  QVERIFY2(contrast(brightest, colors.windows) >= 4.5, qPrintable(brightest.name()));
  // Twelve degrees leave room for the lightening and rounding. Against the crimson at 354, a hue
  // of 2 is 8 away and passes, although the plain difference is 352.
  QVERIFY2(hueDistance(brightest.hue(), accent.hue()) <= 12, qPrintable(brightest.name()));
  StyleSheet::apply(StyleSheet::Colors{});
}

QTEST_MAIN(ReadabilityTest)
#include "ReadabilityTest.moc"
