/*
 * Lays out a scrolling column of colour rows under two headings and keeps a pointer to each row.
 * setColors spreads a set of colours over the rows, and the getters gather them again from the
 * rows, which hold the only copy on this page.
 */
#include "window/options/customization/InterfacePage.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "window/options/customization/ColorOption.h"

namespace {

// The reset for both battle colours: a dark blue with alpha 0xe6, that is 230 of 255 or about 90
// per cent opaque.
const QColor kBattleReset(0x00, 0x20, 0x3c, 0xe6);

QLabel* heading(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setProperty("role", QStringLiteral("subtitle"));
  return label;
}

}  // namespace

InterfacePage::InterfacePage(QWidget* parent) : QWidget(parent) {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("InterfaceScroll"));
  // The content follows the width of the scroll area. With the horizontal bar switched off below,
  // anything wider than the view could not be reached by a bar.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The last selector steps from the scroll area through its viewport to the content widget; all
  // three must be transparent for what lies behind the page to show.
  scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
  outer->addWidget(scroll);

  auto* content = new QWidget(scroll);
  auto* layout = new QVBoxLayout(content);
  // The 10 pixels on the right keep the rows clear of the vertical scroll bar.
  layout->setContentsMargins(0, 0, 10, 0);
  layout->setSpacing(8);
  // The content gets its layout before it is handed over, as QScrollArea requires; a layout added
  // afterwards would leave the content invisible. The scroll area owns the content from here on.
  scroll->setWidget(content);

  // A default-constructed set supplies the reset colours, so the defaults of InterfaceColors are
  // the one place to change them.
  const InterfaceColors resets;
  using Show = ColorOption::Show;
  // Each call appends its row at the end of the layout, so the order of the calls below is the
  // order on the page.
  const auto option = [&](const QString& caption, const ColorOption::Names& names, const QColor& reset, Show show) {
    auto* added = new ColorOption(caption, names, reset, show, content);
    layout->addWidget(added);
    return added;
  };
  layout->addWidget(heading(QStringLiteral("Interface colours"), content));
  _titles = option(QStringLiteral("Titles"), {"TitlesCP", "TitlesCRect", "TitlesCButton", "TitlesCReset"}, resets.titles,
                   Show::Toggle);
  _subtitles = option(QStringLiteral("Subtitles"),
                      {"SubTitlesCP", "SubtitlesCRect", "SubtitlesCButton", "SubTitlesCReset"}, resets.subtitles,
                      Show::Toggle);
  _descriptions = option(QStringLiteral("Descriptions"),
                         {"DescriptionsCP", "DescriptionsCRect", "DescriptionsCButton", "DescriptionsCReset"},
                         resets.descriptions, Show::Toggle);
  _windows = option(QStringLiteral("Windows"), {"WindowsCP", "WindowsCRect", "WindowsCButton", "WindowsCReset"},
                    resets.windows, Show::Toggle);
  _progress = option(QStringLiteral("Progress bars"),
                     {"ProgressCP", "ProgressCRect", "ProgressCButton", "ProgressCReset"}, resets.progress,
                     Show::Toggle);
  layout->addSpacing(6);
  layout->addWidget(heading(QStringLiteral("Battle colours"), content));
  _skillBg = option(QStringLiteral("Skill background"),
                    {"SkillBGPicker", "SkillBGColorR", "SkillBGCButton", "SkillBGCReset"}, kBattleReset, Show::Press);
  _battleWindows = option(QStringLiteral("Battle windows"),
                          {"BattleWindowsPicker", "BattleWindowsR", "BattleWindowsButton", "BattleWindowsReset"},
                          kBattleReset, Show::Press);
  layout->addStretch(1);
}

void InterfacePage::setColors(const InterfaceColors& interface, const QColor& skillBg, const QColor& battleWindow) {
  _titles->setColor(interface.titles);
  _subtitles->setColor(interface.subtitles);
  _descriptions->setColor(interface.descriptions);
  _windows->setColor(interface.windows);
  _progress->setColor(interface.progress);
  _skillBg->setColor(skillBg);
  _battleWindows->setColor(battleWindow);
}

InterfaceColors InterfacePage::interfaceColors() const {
  // The colours are matched by position and share one type, so a swapped pair would still compile.
  // Keep this order in step with the members of InterfaceColors.
  return {_titles->color(), _subtitles->color(), _descriptions->color(), _windows->color(), _progress->color()};
}

QColor InterfacePage::skillBgColor() const { return _skillBg->color(); }
QColor InterfacePage::battleWindowColor() const { return _battleWindows->color(); }
