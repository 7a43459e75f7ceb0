#include "window/StyleSheet.h"

#include <QApplication>

namespace {

QString rgba(const QColor& color, int alpha) {
  return QStringLiteral("rgba(%1, %2, %3, %4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(alpha);
}

QString rgba(const QColor& color) { return rgba(color, color.alpha()); }

// A share of the colour's own alpha, so a translucent windows colour stays translucent.
int scaledAlpha(const QColor& color, int alpha) { return color.alpha() * alpha / 255; }

}  // namespace

namespace StyleSheet {

QString build(const Colors& c) {
  const QColor window = c.windows;
  const QColor deep = c.windows.darker(160);
  const QColor accent = c.progress;
  QString sheet = QStringLiteral(R"(
QWidget { font-family: "%FONT%"; font-size: 13px; color: %TITLES%; }
QLabel, QCheckBox, QRadioButton { background: transparent; }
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
}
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
  selection-background-color: %ACCENT%;
}
QLineEdit:focus, QTextEdit:focus, QPlainTextEdit:focus, QComboBox:focus { border-color: rgba(255, 255, 255, 150); }
QLineEdit:disabled, QComboBox:disabled { color: rgba(255, 255, 255, 90); border-color: rgba(255, 255, 255, 25); }
QComboBox QAbstractItemView { background-color: %WINDOW_SOLID%; selection-background-color: %ACCENT%; }

QCheckBox::indicator, QRadioButton::indicator {
  width: 14px; height: 14px; border: 1px solid rgba(255, 255, 255, 120); background-color: rgba(0, 0, 0, 90);
}
QCheckBox::indicator { border-radius: 3px; }
QRadioButton::indicator { border-radius: 7px; }
QCheckBox::indicator:checked, QRadioButton::indicator:checked { background-color: %ACCENT%; }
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
QTabBar::tab:hover:!selected { background: rgba(255, 255, 255, 35); }
QTabBar::tab:disabled { color: rgba(255, 255, 255, 70); background: rgba(255, 255, 255, 5); }

QScrollArea { background: transparent; border: none; }
QScrollArea > QWidget > QWidget { background: transparent; }
QScrollBar:vertical { width: 8px; background: transparent; margin: 2px; }
QScrollBar:horizontal { height: 8px; background: transparent; margin: 2px; }
QScrollBar::handle { background: rgba(255, 255, 255, 70); border-radius: 3px; min-height: 24px; min-width: 24px; }
QScrollBar::handle:hover { background: rgba(255, 255, 255, 120); }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }
)");
  sheet.replace(QStringLiteral("%FONT%"), QString::fromLatin1(kFontFamily));
  sheet.replace(QStringLiteral("%TITLES%"), rgba(c.titles));
  sheet.replace(QStringLiteral("%SUBTITLES%"), rgba(c.subtitles));
  sheet.replace(QStringLiteral("%DESCRIPTIONS%"), rgba(c.descriptions));
  sheet.replace(QStringLiteral("%WINDOW_SOLID%"), rgba(window, 255));
  sheet.replace(QStringLiteral("%PANEL_DEEP%"), rgba(deep, scaledAlpha(window, 150)));
  sheet.replace(QStringLiteral("%PANEL%"), rgba(window, scaledAlpha(window, 218)));
  sheet.replace(QStringLiteral("%DIALOG%"), rgba(window, scaledAlpha(window, 255)));
  sheet.replace(QStringLiteral("%BAR%"), rgba(deep, scaledAlpha(window, 240)));
  sheet.replace(QStringLiteral("%ACCENT_LIGHT%"), rgba(accent.lighter(125)));
  sheet.replace(QStringLiteral("%ACCENT_DARK%"), rgba(accent.darker(135)));
  sheet.replace(QStringLiteral("%ACCENT%"), rgba(accent));
  return sheet;
}

void apply(const Colors& colors) { qApp->setStyleSheet(build(colors)); }

}  // namespace StyleSheet
