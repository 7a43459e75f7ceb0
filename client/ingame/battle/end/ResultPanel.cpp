/*
 * Lays out a result panel as a fixed-width box centred in a frame, with the texts converted from
 * markup to rich text. The constructor settles the win or lose look; the opponent's name, the
 * banner and the result are set separately and in any order, since each setter touches its own
 * widgets.
 */
#include "ingame/battle/end/ResultPanel.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/RichText.h"

namespace {

constexpr int kPanelWidth = 560;
constexpr int kBannerHeight = 90;

// Translucent navy with a thin light border; the win in gold, the loss in crimson.
const QString kStyle = QStringLiteral(
    "#Panel { background-color: rgba(0, 32, 60, 230); border: 1px solid rgba(255, 255, 255, 90);"
    " border-radius: 6px; }"
    " #Info1 { color: %1; font-size: 20px; font-weight: bold; }"
    " #EnemyName { color: white; font-size: 18px; font-weight: bold; }"
    " #Info2 { color: white; font-size: 15px; }"
    " #WinLoseConfirm { color: white; background-color: #ab1e2c; border: 1px solid rgba(255, 255, 255, 120);"
    " border-radius: 4px; padding: 6px 28px; font-weight: bold; }"
    " #WinLoseConfirm:hover { background-color: #c92a39; }"
    " #WinLoseConfirm:pressed { background-color: #7d1520; }");

// The name given here is what the style sheet's selectors match, so it must stay the same as in
// kStyle.
QLabel* richLabel(const QString& name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::RichText);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  return label;
}

}  // namespace

ResultPanel::ResultPanel(bool won, QWidget* parent) : QFrame(parent) {
  setObjectName(won ? QStringLiteral("Win") : QStringLiteral("Lose"));
  // The single placeholder is the headline's colour, the one style in which the two panels differ.
  // Set on the outer frame, the sheet also reaches the children.
  setStyleSheet(kStyle.arg(won ? QStringLiteral("#f2c14e") : QStringLiteral("#ff6b6b")));
  auto* centre = new QVBoxLayout(this);
  _panel = new QFrame(this);
  _panel->setObjectName(QStringLiteral("Panel"));
  _panel->setFixedWidth(kPanelWidth);
  _panel->setMinimumHeight(kBaseHeight);
  centre->addWidget(_panel, 0, Qt::AlignCenter);
  auto* box = new QVBoxLayout(_panel);
  box->setContentsMargins(18, 14, 18, 16);
  box->setSpacing(8);
  _banner = new QLabel(_panel);
  _banner->setObjectName(QStringLiteral("Sprite"));
  _banner->setFixedHeight(kBannerHeight);
  // The picture is stretched to the label's width and its 90 pixels of height, without keeping its
  // proportions.
  _banner->setScaledContents(true);
  _banner->hide();
  box->addWidget(_banner);
  _headline = richLabel(QStringLiteral("Info1"), _panel);
  box->addWidget(_headline);
  _opponent = richLabel(QStringLiteral("EnemyName"), _panel);
  box->addWidget(_opponent);
  _text = richLabel(QStringLiteral("Info2"), _panel);
  // The stretch factor gives this label the height the other widgets leave over.
  box->addWidget(_text, 1);
  auto* confirm = new QPushButton(QStringLiteral("OK"), _panel);
  confirm->setObjectName(QStringLiteral("WinLoseConfirm"));
  confirm->setCursor(Qt::PointingHandCursor);
  confirm->setDefault(true);
  box->addWidget(confirm, 0, Qt::AlignCenter);
  connect(confirm, &QPushButton::clicked, this, &ResultPanel::confirmed);
}

void ResultPanel::fill(const result_texts::Result& result) {
  _headline->setText(RichText::toQtRichText(result.headline));
  _text->setText(RichText::toQtRichText(result.text));
  // Counted from the base at every call, so filling again does not add up: two experience lines
  // give 300 + 2 * 24 = 348. It is a minimum, and longer text can still make the panel taller.
  _panel->setMinimumHeight(kBaseHeight + kLineHeight * int(result.lines.size()));
}

void ResultPanel::setOpponentName(const QString& markup) { _opponent->setText(RichText::toQtRichText(markup)); }

void ResultPanel::setBanner(const QPixmap& banner) {
  _banner->setPixmap(banner);
  // A null banner hides the label, so the layout keeps no empty strip for it.
  _banner->setVisible(!banner.isNull());
}
