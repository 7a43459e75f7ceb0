/*
 * Builds one tab and one scroll list per kind and fills the lists from server replies. _tabs and
 * _lists are both indexed by the kind's number, which ties a tab press to its list. A press goes
 * through _on_Type_pressed to load(), which posts a request if needed and shows the list straight
 * away; fill() replaces the rows when the reply arrives. The constructor must have built all lists
 * before any load, since load() and fill() index them unchecked.
 */
#include "ingame/main/rankings/Top100s.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ingame/main/rankings/RowLabel.h"
#include "platform/RichText.h"
#include "singletons/GlobalServices.h"
#include "singletons/Requests.h"
#include "singletons/Server.h"

namespace {

// button and list become object names; only caption is shown, after passing through tr().
struct Tab {
  const char* button;
  const char* list;
  const char* caption;
};
// In the order of the kinds.
constexpr Tab kTabs[rankings::kKindCount] = {
    {"Ladder", "Ladder100", "Ladder"},
    {"Streak", "Streak100", "Win Streak"},
    {"HLadder", "HighestLadder100", "Highest Level"},
    {"HStreak", "HighestStreak100", "Highest Streak"},
    {"Clan", "ClanLadder100", "Clans"},
};

// fill() finds the three labels by the object names given here, so both places must change
// together.
QPushButton* newRow(QWidget* parent, const QString& objectName) {
  auto* row = new QPushButton(parent);
  row->setObjectName(objectName);
  row->setProperty("rankingRow", true);
  row->setMinimumHeight(28);
  auto* box = new QHBoxLayout(row);
  box->setContentsMargins(10, 2, 10, 2);
  QLabel* place = rowLabel(row, QStringLiteral("Top"));
  place->setMinimumWidth(48);
  box->addWidget(place);
  box->addWidget(rowLabel(row, QStringLiteral("Username")), 1);
  box->addWidget(rowLabel(row, QStringLiteral("Level")));
  return row;
}

}  // namespace

Top100s::Top100s(QWidget& window) : QFrame(&window), _window(window) {
  setObjectName(QStringLiteral("Top100sPanel"));
  setProperty("panel", true);
  setProperty("dialog", true);
  // The window dims the lobby under it.
  window.setProperty("backdrop", true);
  // A plain QWidget subclass needs this attribute to paint a style sheet background.
  window.setAttribute(Qt::WA_StyledBackground);
  setFixedSize(560, 600);
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(14, 10, 14, 14);
  auto* head = new QHBoxLayout();
  auto* title = new QLabel(tr("Top 100"), this);
  title->setObjectName(QStringLiteral("Top100sTitle"));
  title->setProperty("role", "title");
  head->addWidget(title, 1);
  auto* close = new QPushButton(tr("Close"), this);
  close->setObjectName(QStringLiteral("CLOSE"));
  head->addWidget(close);
  box->addLayout(head);
  auto* tabs = new QHBoxLayout();
  for (int kind = 0; kind < rankings::kKindCount; ++kind) {
    auto* tab = new QPushButton(tr(kTabs[kind].caption), this);
    tab->setObjectName(QString::fromLatin1(kTabs[kind].button));
    tab->setCheckable(true);
    // releaseTabs() has to be able to uncheck every tab, which an exclusive group would refuse for
    // its checked button.
    tab->setAutoExclusive(false);
    tabs->addWidget(tab);
    _tabs.append(tab);
    connect(tab, &QPushButton::clicked, this, [this, kind] { _on_Type_pressed(kind); });
  }
  box->addLayout(tabs);
  for (int kind = 0; kind < rankings::kKindCount; ++kind) {
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QString::fromLatin1(kTabs[kind].list));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    auto* rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 0, 6, 0);
    rows->setSpacing(2);
    // A hidden row that stays in the list for good; fill() passes over it when it clears the
    // others.
    QPushButton* template_ = newRow(content, QStringLiteral("Top0"));
    template_->hide();
    rows->addWidget(template_);
    // The stretch stays the last item and keeps a short list at the top.
    rows->addStretch(1);
    scroll->setWidget(content);
    scroll->hide();
    box->addWidget(scroll, 1);
    _lists.append(List{scroll, rows, template_});
  }
  connect(close, &QPushButton::clicked, this, &Top100s::_on_CLOSE_pressed);
  // The panel is placed only if the window's layout is a box layout.
  if (auto* place = qobject_cast<QBoxLayout*>(window.layout())) place->addWidget(this, 0, Qt::AlignCenter);
}

void Top100s::ready() {
  // Each load also shows its list, so the clan list is left as the visible one until a button or
  // tab picks another.
  load_ladder_top_100();
  load_clan_ladder_top_100();
}

void Top100s::_on_LadderButton_pressed(int kind) {
  _window.show();
  _window.raise();
  // Clearing the lists and tabs first is what leaves both empty for a kind outside the range, such
  // as -1.
  showOnly(-1);
  releaseTabs();
  if (kind < 0 || kind >= rankings::kKindCount) return;
  showOnly(kind);
  _tabs[kind]->setChecked(true);
  _on_Type_pressed(kind);
}

void Top100s::_on_Type_pressed(int kind) {
  releaseTabs();
  if (kind < 0 || kind >= rankings::kKindCount) return;
  // A click toggles a checkable button, so pressing the current tab would uncheck it; setting it
  // here keeps it pressed.
  _tabs[kind]->setChecked(true);
  load(static_cast<rankings::Kind>(kind));
}

void Top100s::_on_CLOSE_pressed() { _window.hide(); }

void Top100s::releaseTabs() {
  for (QPushButton* tab : _tabs) tab->setChecked(false);
}

void Top100s::showOnly(int kind) {
  for (int i = 0; i < _lists.size(); ++i) _lists[i].scroll->setVisible(i == kind);
}

void Top100s::load(rankings::Kind kind) {
  // loaded is set in fill(), not here, so a press before the first reply posts another request.
  if (!_lists[kind].loaded) {
    services().requests().server_request(services().server().baseUrl + rankings::info(kind).topHundredPath,
                                         wire::Json::object(), this,
                                         [this, kind](const QString& reply) { fill(kind, reply); });
  }
  // Shown without waiting for the reply: rows from an earlier visit stay in view until fill()
  // replaces them.
  showOnly(kind);
}

void Top100s::fill(rankings::Kind kind, const QString& reply) {
  List& list = _lists[kind];
  // The old rows go before the reply is parsed, so a reply that is no list leaves the list empty
  // and loaded unset, and the next opening asks again.
  for (QPushButton* row : list.scroll->widget()->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
    if (row != list.template_) delete row;
  }
  const std::optional<QList<rankings::Entry>> entries = rankings::entriesOf(reply, kind);
  if (!entries) return;
  const bool clans = rankings::info(kind).clans;
  for (int i = 0; i < entries->size(); ++i) {
    const rankings::Entry& entry = entries->at(i);
    QPushButton* row = newRow(list.scroll->widget(), QStringLiteral("Top%1").arg(i + 1));
    row->findChild<QLabel*>(QStringLiteral("Top"))->setText(rankings::placeText(i + 1));
    row->findChild<QLabel*>(QStringLiteral("Username"))
        ->setText(RichText::toQtRichText(QStringLiteral("[b]%1[/b]").arg(RichText::escapeMarkup(entry.name))));
    row->findChild<QLabel*>(QStringLiteral("Level"))
        ->setText(RichText::toQtRichText(rankings::topHundredValueMarkup(kind, entry.value)));
    // The name is captured by value because entries ends with this call while the row lives on.
    connect(row, &QPushButton::clicked, this, [this, name = entry.name, clans] { emit entryPressed(name, clans); });
    // Inserts just before the stretch. With the template and the stretch alone, count() is 2 and
    // the first row goes to index 1, the next to 2, which keeps rank order.
    list.rows->insertWidget(list.rows->count() - 1, row);
  }
  // An empty JSON list counts as loaded too.
  if (kind == rankings::kLadder || kind == rankings::kClanLadder) list.loaded = true;
}
