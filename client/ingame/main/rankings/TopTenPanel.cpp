/*
 * Builds ten fixed row buttons once and later only changes their contents. ready() posts the
 * kind's request, _on_reply() parses it and passes each entry to fillRow(), which sets the texts
 * and reveals the button. _rows and _names share the row index: the first holds the widgets, the
 * second the plain name that a press reports. The arrows and the top-hundred button only emit
 * signals, leaving the response to the owner.
 */
#include "ingame/main/rankings/TopTenPanel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "ingame/main/rankings/RowLabel.h"
#include "platform/RichText.h"
#include "singletons/GlobalServices.h"
#include "singletons/Requests.h"
#include "singletons/Server.h"
#include "wire/Level.h"

namespace {

// The bar's range: tenths of a percent.
constexpr int kBarSteps = 1000;

// These kinds carry xp, so their rows show a level and a progress bar instead of a number in the
// text.
bool showsLevel(rankings::Kind kind) { return kind == rankings::kLadder || kind == rankings::kClanLadder; }

QString rowMarkup(rankings::Kind kind, const rankings::Entry& entry) {
  // Escaped so that brackets in a name are shown as text and not read as markup.
  const QString name = RichText::escapeMarkup(entry.name);
  switch (kind) {
    case rankings::kLadder:
    case rankings::kClanLadder:
      return QStringLiteral("[center][u][b]%1[/b][/u][/center]").arg(name);
    case rankings::kStreak:
    case rankings::kHighestStreak:
      return QStringLiteral("[u][b]%1[/b][/u] [b]%2[/b]").arg(name, rankings::signedText(entry.value));
    default:
      return QStringLiteral("[u][b]%1[/b][/u] [b]%2[/b]").arg(name).arg(entry.value);
  }
}

}  // namespace

// _names starts with kRows empty strings, which lets fillRow() assign by index in any order; _rows
// grows to the same length in the loop below.
TopTenPanel::TopTenPanel(rankings::Kind kind, const QString& objectName, const QString& title, QWidget* parent)
    : QFrame(parent), _kind(kind), _names(kRows) {
  setObjectName(objectName);
  setProperty("panel", true);
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(8, 6, 8, 8);
  box->setSpacing(3);
  auto* head = new QHBoxLayout();
  auto* left = new QPushButton(QStringLiteral("<"), this);
  left->setObjectName(QStringLiteral("Left"));
  auto* right = new QPushButton(QStringLiteral(">"), this);
  right->setObjectName(QStringLiteral("Right"));
  auto* heading = new QLabel(title, this);
  heading->setObjectName(QStringLiteral("PanelTitle"));
  heading->setAlignment(Qt::AlignCenter);
  head->addWidget(left);
  head->addWidget(heading, 1);
  head->addWidget(right);
  box->addLayout(head);
  for (int i = 0; i < kRows; ++i) {
    auto* button = new QPushButton(this);
    button->setObjectName(QStringLiteral("Top%1").arg(i + 1));
    button->setProperty("rankingRow", true);
    button->setMinimumHeight(showsLevel(kind) ? 34 : 22);
    auto* rowBox = new QGridLayout(button);
    rowBox->setContentsMargins(6, 1, 6, 1);
    rowBox->setHorizontalSpacing(6);
    rowBox->setVerticalSpacing(0);
    QLabel* place = rowLabel(button, QStringLiteral("Top"));
    place->setText(QStringLiteral("%1.").arg(i + 1));
    place->setMinimumWidth(22);
    // level and bar stay null for the other kinds, and fillRow() tests level to tell the two
    // layouts apart.
    Row row{button, rowLabel(button, QStringLiteral("Name"))};
    if (showsLevel(kind)) {
      row.level = rowLabel(button, QStringLiteral("LevelNumber"));
      row.bar = new QProgressBar(button);
      row.bar->setObjectName(QStringLiteral("LevelBar"));
      row.bar->setRange(0, kBarSteps);
      row.bar->setTextVisible(false);
      row.bar->setMaximumHeight(5);
      // Without this the bar would take presses meant for the button beneath it.
      row.bar->setAttribute(Qt::WA_TransparentForMouseEvents);
      // The place spans both grid rows; the bar lies in the second, under the name and the level.
      rowBox->addWidget(place, 0, 0, 2, 1);
      rowBox->addWidget(row.name, 0, 1);
      rowBox->addWidget(row.level, 0, 2);
      rowBox->addWidget(row.bar, 1, 1, 1, 2);
    } else {
      rowBox->addWidget(place, 0, 0);
      rowBox->addWidget(row.name, 0, 1);
    }
    rowBox->setColumnStretch(1, 1);
    button->hide();
    box->addWidget(button);
    _rows.append(row);
    // The name is read at the time of the press, so a refilled row reports its new name without a
    // new connection.
    connect(button, &QPushButton::clicked, this,
            [this, i] { emit entryPressed(_names[i], rankings::info(_kind).clans); });
  }
  box->addStretch(1);
  auto* more = new QPushButton(QStringLiteral("Top 100"), this);
  more->setObjectName(QStringLiteral("LadderButton"));
  box->addWidget(more);
  connect(left, &QPushButton::clicked, this, &TopTenPanel::leftPressed);
  connect(right, &QPushButton::clicked, this, &TopTenPanel::rightPressed);
  connect(more, &QPushButton::clicked, this, [this] { emit topHundredPressed(_kind); });
}

void TopTenPanel::ready() {
  services().requests().server_request(services().server().baseUrl + rankings::info(_kind).topTenPath,
                                       wire::Json::object(), this, &TopTenPanel::_on_reply);
}

void TopTenPanel::_on_reply(const QString& reply) {
  const std::optional<QList<rankings::Entry>> entries = rankings::entriesOf(reply, _kind);
  // A reply that is no list leaves the rows as they were.
  if (!entries) return;
  // Entries past the tenth are ignored; with fewer than ten, the remaining rows are not touched
  // and stay hidden if never filled.
  for (int i = 0; i < entries->size() && i < kRows; ++i) fillRow(i, entries->at(i));
}

void TopTenPanel::fillRow(int i, const rankings::Entry& entry) {
  Row& row = _rows[i];
  // Kept unescaped, because entryPressed has to carry the real name and not its markup form.
  _names[i] = entry.name;
  row.name->setText(RichText::toQtRichText(rowMarkup(_kind, entry)));
  if (row.level != nullptr) {
    row.level->setText(QString::number(wire::level(entry.value)));
    // Turns a percentage into bar steps: 37.5 * 1000 / 100.0 gives 375. The cast drops what is
    // left of a step.
    row.bar->setValue(static_cast<int>(wire::levelProgress(entry.value) * kBarSteps / 100.0));
  }
  row.button->show();
}
