/*
 * Turns the interface colours into style sheet text. build takes a template with named marks,
 * derives the shades it needs from the windows and progress colours and writes each in place of
 * its mark; apply installs that text on the application along with the link colour. logIn joins a
 * fixed part and a block of colour rules into a separate sheet and only returns it, so the caller
 * has to set it. The sheets hold finished values, so a change of colour shows only once they are
 * built and set again.
 */
#include "window/StyleSheet.h"

#include <QApplication>
#include <QPalette>

#include "data/options/ColorVariants.h"

namespace {

// Each arg call fills the lowest marker left, so the values must come in the order red, green,
// blue, alpha. Alpha is a whole number out of 255, not a fraction: 10, 20, 30 at alpha 140 gives
// "rgba(10, 20, 30, 140)".
QString rgbaWith(const QColor& color, int alpha) {
  return QStringLiteral("rgba(%1, %2, %3, %4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(alpha);
}

// A share of the colour's own alpha, so a translucent windows colour stays translucent.
int scaledAlpha(const QColor& color, int alpha) { return color.alpha() * alpha / 255; }

}  // namespace

namespace StyleSheet {

QString rgba(const QColor& color) { return rgbaWith(color, color.alpha()); }

QString build(const Colors& c) {
  const QColor window = c.windows;
  // Only the red, green and blue of this shade count: both marks that use it, %PANEL_DEEP% and
  // %BAR%, take their alpha from the windows colour, so whatever darkened does to alpha has no
  // effect here.
  const QColor deep = color_variants::darkened(c.windows, 0.375);
  const QColor accent = c.progress;
  // Between rules of equal weight the later one wins, so pressed must stay after hover to show
  // under the pointer. The accent attribute weighs as much as :hover and comes later, and an id
  // weighs more than either, which is why the accent and #TopBar buttons restate their own states.
  // A focused button's border grows from 1px to 2px while its padding shrinks from 5px 14px to 4px
  // 13px: 5 + 1 and 4 + 2 are both 6, so the text does not shift.
  QString sheet = QStringLiteral(R"(
QWidget { font-family: "%FONT%"; font-size: 13px; color: %TITLES%; }
QLabel, QCheckBox, QRadioButton { background: transparent; }
/* Under an overlay that dims what lies beneath it. */
QWidget[backdrop="true"] { background-color: rgba(0, 0, 0, 140); }
QToolTip { background-color: %WINDOW_SOLID%; color: %TITLES%; border: 1px solid rgba(255, 255, 255, 70); padding: 4px; }

QLabel[role="title"] { color: %TITLES%; font-size: 20px; font-weight: 700; }
QLabel[role="subtitle"] { color: %SUBTITLES%; font-size: 15px; font-weight: 600; }
QLabel[role="description"] { color: %DESCRIPTIONS%; font-size: 13px; }
QLabel[role="small"] { color: %DESCRIPTIONS%; font-size: 11px; }

QFrame[panel="true"] {
  background-color: %PANEL%;
  border: 1px solid rgba(255, 255, 255, 55);
  border-radius: 10px;
}
QFrame[panel="true"][dialog="true"] { background-color: %DIALOG%; border-color: rgba(255, 255, 255, 80); }
/* The frame's overlay panels cover the screen under them whole. */
QFrame#Options, QFrame#ConfirmOptions, QFrame#GameManual, QFrame#MissionsListBar {
  background-color: %DIALOG%; border-color: rgba(255, 255, 255, 80);
}

#TopBar { background-color: %BAR%; border-bottom: 1px solid rgba(255, 255, 255, 40); }
#TopBar QLabel#Brand { font-size: 15px; font-weight: 800; letter-spacing: 4px; }

QPushButton, QToolButton {
  background-color: rgba(255, 255, 255, 16);
  color: %TITLES%;
  border: 1px solid rgba(255, 255, 255, 60);
  border-radius: 6px;
  padding: 5px 14px;
  outline: none;
}
QPushButton:focus, QToolButton:focus { border: 2px solid rgba(255, 255, 255, 235); padding: 4px 13px; }
QPushButton:hover, QToolButton:hover { background-color: rgba(255, 255, 255, 38); border-color: rgba(255, 255, 255, 120); }
QPushButton:pressed, QToolButton:pressed, QPushButton:checked, QToolButton:checked {
  background-color: %ACCENT%; border-color: rgba(255, 255, 255, 140);
}
QPushButton:disabled, QToolButton:disabled {
  background-color: rgba(255, 255, 255, 6); color: rgba(255, 255, 255, 90); border-color: rgba(255, 255, 255, 25);
}
QPushButton[accent="true"] { background-color: %ACCENT%; font-weight: 700; }
QPushButton[accent="true"]:hover { background-color: %ACCENT_LIGHT%; }
QPushButton[accent="true"]:pressed { background-color: %ACCENT_DARK%; }
QPushButton[logo="true"] { background: transparent; border: none; font-size: 22px; font-weight: 800; letter-spacing: 5px; }
/* Buttons that are a picture: the picture fills them. */
QToolButton[faceSlot="true"], QPushButton[faceSlot="true"] { padding: 1px; }
QPushButton[logo="true"]:hover { color: %ACCENT_LIGHT%; }

#TopBar QToolButton { background: transparent; border: 1px solid transparent; border-radius: 5px; padding: 3px 9px; }
#TopBar QToolButton:hover { background-color: rgba(255, 255, 255, 30); border-color: rgba(255, 255, 255, 60); }
#TopBar QToolButton:pressed { background-color: %ACCENT%; }
#TopBar QToolButton:disabled { color: rgba(255, 255, 255, 70); }
#TopBar QToolButton#Close:hover { background-color: %ACCENT%; }

QLineEdit, QTextEdit, QPlainTextEdit, QSpinBox, QComboBox {
  background-color: rgba(0, 0, 0, 90);
  color: %TITLES%;
  border: 1px solid rgba(255, 255, 255, 60);
  border-radius: 5px;
  padding: 4px 6px;
  selection-background-color: rgba(255, 255, 255, 70);
  selection-color: %TITLES%;
}
QLineEdit:focus, QTextEdit:focus, QPlainTextEdit:focus, QComboBox:focus { border-color: rgba(255, 255, 255, 150); }
QLineEdit:disabled, QLineEdit:read-only, QComboBox:disabled { color: rgba(255, 255, 255, 90); border-color: rgba(255, 255, 255, 25); }
QComboBox { combobox-popup: 0; }
QComboBox QFrame { background-color: %WINDOW_SOLID%; border: none; }
QComboBox QAbstractItemView {
  background-color: %WINDOW_SOLID%; color: %TITLES%; border: 1px solid rgba(255, 255, 255, 70); outline: none;
  padding: 0px; selection-background-color: %ACCENT%; selection-color: %TITLES%;
}
QComboBox QAbstractItemView::item { min-height: 24px; padding: 0px 8px; }
QTabBar, QCheckBox, QRadioButton, QAbstractItemView { outline: none; }
/* The file dialogs drawn inside the window: their lists on the panel under them. */
QFileDialog QTreeView, QFileDialog QListView {
  background-color: rgba(0, 0, 0, 90); color: %TITLES%; border: 1px solid rgba(255, 255, 255, 50);
  selection-background-color: rgba(255, 255, 255, 60);
}
QFileDialog QHeaderView { background-color: transparent; }
QFileDialog QHeaderView::section {
  background-color: rgba(255, 255, 255, 16); color: %TITLES%; border: none; padding: 4px 6px;
}
QFileDialog QToolButton { padding: 3px; }

QCheckBox::indicator, QRadioButton::indicator {
  width: 14px; height: 14px; border: 1px solid rgba(255, 255, 255, 120); background-color: rgba(0, 0, 0, 90);
}
QCheckBox::indicator { border-radius: 3px; }
QRadioButton::indicator { border-radius: 7px; }
QCheckBox::indicator:checked, QRadioButton::indicator:checked { background-color: %ACCENT%; }
QCheckBox::indicator:checked { image: url(:/shipped/check_mark.png); }
QCheckBox::indicator:focus, QRadioButton::indicator:focus { border: 2px solid rgba(255, 255, 255, 235); }
QCheckBox:disabled, QRadioButton:disabled { color: rgba(255, 255, 255, 90); }

QSlider::groove:horizontal { height: 4px; border-radius: 2px; background: rgba(255, 255, 255, 50); }
QSlider::sub-page:horizontal { border-radius: 2px; background: %ACCENT%; }
QSlider::handle:horizontal {
  width: 14px; margin: -6px 0; border-radius: 7px; background: %TITLES%; border: 1px solid rgba(0, 0, 0, 80);
}
QSlider::handle:horizontal:disabled { background: rgba(255, 255, 255, 90); }

QProgressBar {
  background-color: rgba(0, 0, 0, 110); border: 1px solid rgba(255, 255, 255, 50); border-radius: 5px;
  color: %TITLES%; text-align: center;
}
QProgressBar::chunk { background-color: %ACCENT%; border-radius: 4px; }

QTabWidget::pane { border: 1px solid rgba(255, 255, 255, 45); border-radius: 8px; background: %PANEL_DEEP%; top: -1px; }
QTabBar::tab {
  background: rgba(255, 255, 255, 12); color: %SUBTITLES%; border: 1px solid rgba(255, 255, 255, 45);
  border-bottom: none; border-top-left-radius: 6px; border-top-right-radius: 6px; padding: 6px 16px; margin-right: 2px;
}
QTabBar::tab:selected { background: %ACCENT%; }
QTabBar::tab:focus { border-color: rgba(255, 255, 255, 235); }
QTabBar::tab:hover:!selected { background: rgba(255, 255, 255, 35); }
QTabBar::tab:disabled { color: rgba(255, 255, 255, 70); background: rgba(255, 255, 255, 5); }

/* The missions pages: a tile's overlay and marks, and the detail's mark. */
QPushButton#MissionBase { padding: 0px; }
QPushButton#MissionBase QWidget#Overlay { background-color: rgba(0, 16, 32, 215); border-radius: 6px; }
QPushButton#MissionBase QLabel#Unavailable, QWidget#Mission QLabel#Unavailable {
  background-color: rgba(0, 0, 0, 150); color: #ff5a63; font-size: 15px; font-weight: 800; qproperty-alignment: AlignCenter;
}
QPushButton#MissionBase QLabel#Completed { background-color: #00a83a; color: white; border-radius: 14px; font-weight: 800; }

QScrollArea { background: transparent; border: none; }
QScrollArea > QWidget > QWidget { background: transparent; }
QScrollBar:vertical { width: 8px; background: transparent; margin: 2px; }
QScrollBar:horizontal { height: 8px; background: transparent; margin: 2px; }
QScrollBar::handle { background: rgba(255, 255, 255, 70); border-radius: 3px; min-height: 24px; min-width: 24px; }
QScrollBar::handle:hover { background: rgba(255, 255, 255, 120); }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }
)");
  // Each replace fills every occurrence of its mark. The percent signs at both ends keep the names
  // apart: %PANEL% is not found inside %PANEL_DEEP%, nor %TITLES% inside %SUBTITLES%, so the order
  // of these calls is free. A new mark in the template needs its own replace here, or its name
  // stays in the sheet where a colour is expected.
  sheet.replace(QStringLiteral("%FONT%"), QString::fromLatin1(kFontFamily));
  sheet.replace(QStringLiteral("%TITLES%"), rgba(c.titles));
  sheet.replace(QStringLiteral("%SUBTITLES%"), rgba(c.subtitles));
  sheet.replace(QStringLiteral("%DESCRIPTIONS%"), rgba(c.descriptions));
  // Full alpha whatever the options hold, so nothing shows through the tooltips and the lists of
  // the combo boxes.
  sheet.replace(QStringLiteral("%WINDOW_SOLID%"), rgbaWith(window, 255));
  // The last number is a share out of 255 of the windows colour's alpha, not the alpha itself.
  // With a windows alpha of 200 this gives 200 * 150 / 255 = 117, the fraction being dropped.
  sheet.replace(QStringLiteral("%PANEL_DEEP%"), rgbaWith(deep, scaledAlpha(window, 150)));
  // With a windows alpha of 200 a panel gets 170 and the bar below 188; with 255 they get exactly
  // 218 and 240. At alpha 0 they vanish together with the colour.
  sheet.replace(QStringLiteral("%PANEL%"), rgbaWith(window, scaledAlpha(window, 218)));
  // A share of 255 is the whole alpha, so a dialog is as opaque as the windows colour itself and
  // more opaque than a plain panel, unless that alpha is close to zero.
  sheet.replace(QStringLiteral("%DIALOG%"), rgbaWith(window, scaledAlpha(window, 255)));
  sheet.replace(QStringLiteral("%BAR%"), rgbaWith(deep, scaledAlpha(window, 240)));
  // The hover and pressed shades are derived from the accent, so they follow any progress colour.
  // The light one also colours the text of a logo button under the pointer.
  sheet.replace(QStringLiteral("%ACCENT_LIGHT%"), rgba(color_variants::lightened(accent, 0.2)));
  sheet.replace(QStringLiteral("%ACCENT_DARK%"), rgba(color_variants::darkened(accent, 0.26)));
  sheet.replace(QStringLiteral("%ACCENT%"), rgba(accent));
  return sheet;
}

// Averages each channel with 255, so none falls below 127 and even a black accent gives a readable
// grey: 100, 30, 44 becomes 177, 142, 149. The alpha of the accent is left out, and the result is
// opaque.
QColor link(const Colors& colors) {
  const QColor accent = colors.progress;
  return QColor((accent.red() + 255) / 2, (accent.green() + 255) / 2, (accent.blue() + 255) / 2);
}

// Rich-text links take the palette's colours, which a style sheet does not reach.
void apply(const Colors& colors) {
  // Starts from the palette in use, so the roles not set here keep their colours. The QApplication
  // must exist by now.
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::Link, link(colors));
  // Visited links get the same colour, so a link looks the same after a click.
  palette.setColor(QPalette::LinkVisited, link(colors));
  QApplication::setPalette(palette);
  // Replaces the application's whole previous sheet, so repeated calls do not pile up. Qt restyles
  // the widgets that already exist, which makes this a costly call on a large window.
  qApp->setStyleSheet(build(colors));
}

// The log-in screen's own look; its colours follow the options.
constexpr char kLogInSheet[] = R"(
QWidget { font-family: "Inter"; }
QLabel { background: transparent; }
#Background { background-color: #00203c; }
#Panel, #Register {
  border: 1px solid rgba(255, 255, 255, 45);
  border-radius: 12px;
}
#PanelTitle, #RegisterTitle { font-size: 15px; font-weight: 700; letter-spacing: 3px; }
#RememberCaption, #LoginCaption { font-size: 12px; }
#Message, #RegMessage { font-size: 13px; font-weight: 700; }
QLineEdit {
  border: 1px solid rgba(255, 255, 255, 55);
  border-radius: 6px;
  padding: 4px 10px;
  font-size: 15px;
  background-color: rgba(0, 12, 24, 150);
  selection-background-color: rgba(255, 255, 255, 70);
}
QLineEdit:focus { border: 1px solid rgba(255, 255, 255, 140); }
#Eye, #Eye2, #Eye3 {
  padding: 0px;
  border: 1px solid rgba(255, 255, 255, 40);
  border-radius: 6px;
  background-color: rgba(255, 255, 255, 12);
}
#Eye:hover, #Eye2:hover, #Eye3:hover { background-color: rgba(255, 255, 255, 40); }
#Eye:checked { background-color: rgba(255, 255, 255, 24); }
QPushButton {
  border: 1px solid rgba(255, 255, 255, 60);
  border-radius: 7px;
  padding: 6px 18px;
  font-size: 13px;
  font-weight: 700;
  letter-spacing: 1px;
  background-color: rgba(255, 255, 255, 18);
  outline: none;
}
QPushButton:focus { border: 2px solid #ffffff; padding: 5px 17px; }
QPushButton:hover { background-color: rgba(255, 255, 255, 40); }
QPushButton:pressed { background-color: rgba(255, 255, 255, 8); }
QPushButton:disabled { color: rgba(255, 255, 255, 110); }
QPushButton[primary="true"] { background-color: #ab1e2c; }
QPushButton[primary="true"]:hover { background-color: #c5303f; }
QPushButton[primary="true"]:pressed { background-color: #861521; }
QCheckBox::indicator {
  width: 16px;
  height: 16px;
  border: 1px solid rgba(255, 255, 255, 120);
  border-radius: 4px;
  background-color: rgba(0, 12, 24, 150);
}
QCheckBox { outline: none; }
QCheckBox::indicator:checked {
  background-color: #ab1e2c; border: 1px solid rgba(255, 255, 255, 170); image: url(:/shipped/check_mark.png);
}
QCheckBox::indicator:focus { border: 2px solid #ffffff; }
QCheckBox::indicator:hover { border: 1px solid rgba(255, 255, 255, 220); }
)";

QString logIn(const Colors& colors) {
  const QColor windows = colors.windows;
  // Integer halves with the alpha kept whole: 10, 81, 150 at alpha 200 becomes 5, 40, 75 at alpha
  // 200.
  const QColor username(windows.red() / 2, windows.green() / 2, windows.blue() / 2, windows.alpha());
  // The user name fields take their border in the colour of their fill. As an id outweighs
  // QLineEdit:focus in the fixed part, that border would also stay while the field has the focus,
  // so the light focus border is repeated here under the ids. The single arg call fills both
  // places of %3 with the same value.
  const QString colours =
      QStringLiteral(
          "#Username, #Password, #RegUsername, #RegPassword, #RegConfirm, #Login, #Registration, "
          "#RegisterAccount, #Cancel, #RememberCaption, #LoginCaption, #Caption, #PanelTitle, #RegisterTitle "
          "{ color: %1; }\n"
          "#Panel, #Register { background-color: %2; }\n"
          "#Username, #RegUsername { background-color: %3; border: 1px solid %3; }\n"
          "#Username:focus, #RegUsername:focus { border: 1px solid rgba(255, 255, 255, 140); }\n")
          .arg(rgba(colors.titles), rgba(windows), rgba(username));
  // The parts complete each other: the fixed one gives #Panel and #Register their border and
  // rounding, the appended one their background.
  return QString::fromLatin1(kLogInSheet) + colours;
}

}  // namespace StyleSheet
