/*
 * Builds the manual's pages in code and routes links, tiles and tabs to them. The constructor
 * creates empty labels, and ready() later fills them from the loaded records, finding each label
 * by its object name. Links go through followLink, which picks a display method by link kind; the
 * browser's requests come back here as signals, so one place selects the tab and asks the frame to
 * open the panel. Scroll targets are kept as functions in _scrollAnchors and evaluated again on
 * each resize, since label heights are not final when a link is followed.
 */
#include "window/manual/GameManual.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "data/characters/Characters.h"
#include "data/manual/ManualItems.h"
#include "data/ranks/Ranks.h"
#include "data/skills/Skills.h"
#include "platform/RichText.h"
#include "singletons/GlobalServices.h"
#include "singletons/LinkCode.h"
#include "singletons/ParseText.h"
#include "ui_GameManual.h"
#include "platform/AtlasPicture.h"
#include "window/manual/ConceptScroll.h"
#include "window/manual/ManualBrowser.h"
#include "window/manual/OverviewPages.h"

namespace {

constexpr int kIngameScroll = 730;
constexpr int kRankBadge = 40;
constexpr int kRankCell = 196;

// An item without a record gives an empty text, so the label that shows it stays blank.
QString manualText(qint64 item) {
  const ManualItem* entry = services().manualItems().getManualItem(wire::Json(item));
  return entry != nullptr ? entry->getDescription() : QString();
}

}  // namespace

GameManual::GameManual(QWidget* parent) : QFrame(parent), ui(std::make_unique<Ui::GameManual>()) {
  ui->setupUi(this);
  // The captions must keep the order of the Tab enum, because selectTab uses one index for both
  // the tab bar and the stacked pages.
  for (const char* caption : {"Overview", "Characters and Skills", "Terminology"}) {
    ui->Tabs->addTab(QString::fromLatin1(caption));
  }
  // tabBarClicked reports the player's clicks only, so selectTab can set the current tab without
  // being called back. It also fires for the tab already selected, which brings its page back
  // after _on_Term_meta_clicked has switched the page alone.
  connect(ui->Tabs, &QTabBar::tabBarClicked, this, &GameManual::selectTab);
  connect(ui->Close, &QPushButton::clicked, this, &GameManual::_on_Close_pressed);
  _browser = new ManualBrowser(ui->CharactersAndSkills);
  ui->CharactersAndSkillsLayout->addWidget(_browser);
  connect(_browser, &ManualBrowser::linkClicked, this, &GameManual::_on_character_meta_clicked);
  connect(_browser, &ManualBrowser::characterRequested, this,
          [this](const Character* character) { displayCharacter(character); });
  connect(_browser, &ManualBrowser::skillRequested, this,
          [this](const Skill* skill, bool from_owner) { displaySkill(skill, from_owner); });
  ui->Title->setTextFormat(Qt::RichText);
  // This fills _overviewButtons and _overviewPages, so it has to run before the first
  // _on_OverviewButton_pressed, which walks both lists by the same index.
  buildOverview();
  watchScroll(ui->Terminology);
  selectTab(kOverviewTab);
  _on_OverviewButton_pressed(0);
}

// Defined here because the unique_ptr needs the complete Ui::GameManual to delete it, and the
// header only declares that class.
GameManual::~GameManual() = default;

QLabel* GameManual::richLabel(QWidget* parent, const QString& name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::RichText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setProperty("role", QStringLiteral("description"));
  label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  connect(label, &QLabel::linkActivated, this, &GameManual::followLink);
  return label;
}

void GameManual::buildOverview() {
  const QStringList& names = OverviewPages::pageNames();
  for (int page = 0; page < OverviewPages::kPageCount; ++page) {
    auto* button = new QPushButton(OverviewPages::pageCaptions()[page], ui->OverviewButtons);
    button->setObjectName(names[page] + QStringLiteral("Button"));
    button->setCheckable(true);
    connect(button, &QPushButton::clicked, this, [this, page] { _on_OverviewButton_pressed(page); });
    ui->OverviewButtonsLayout->addWidget(button);
    _overviewButtons << button;

    auto* area = new QScrollArea(ui->OverviewPages);
    area->setObjectName(names[page]);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* column = new QWidget(area);
    column->setObjectName(names[page] + QStringLiteral("Column"));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 8, 0);
    layout->setSpacing(12);
    for (const OverviewPages::Text& text : OverviewPages::texts()) {
      // The object name is the link to the content: updateManual looks the label up by
      // text.element on the same page.
      if (text.page == page) layout->addWidget(richLabel(column, text.element));
    }
    if (page == OverviewPages::kProfilePage) {
      auto* grid = new QWidget(column);
      grid->setObjectName(QStringLiteral("Ranks"));
      auto* cells = new QGridLayout(grid);
      cells->setContentsMargins(0, 0, 0, 0);
      for (int rank = 1; rank <= OverviewPages::kRanks; ++rank) {
        for (int column3 = 0; column3 < OverviewPages::kRankGridColumns; ++column3) {
          auto* cell = new QLabel(grid);
          // In column 1 this gives kRankGridColumns * rank - 1, the number under which
          // updateManual looks for the rank's badge. The two formulas must change together.
          cell->setObjectName(QStringLiteral("Data%1").arg(OverviewPages::kRankGridColumns * rank - 2 + column3));
          cell->setProperty("role", QStringLiteral("description"));
          cells->addWidget(cell, rank - 1, column3);
        }
      }
      cells->setColumnStretch(OverviewPages::kRankGridColumns - 1, 1);
      layout->addWidget(grid);
    }
    layout->addStretch(1);
    // The column has to be set before watchScroll, which installs an event filter on
    // area->widget() and would otherwise find a null pointer there.
    area->setWidget(column);
    watchScroll(area);
    // The pages all share one grid cell; _on_OverviewButton_pressed keeps a single one visible.
    ui->OverviewPagesLayout->addWidget(area, 0, 0);
    _overviewPages << area;
  }
}

void GameManual::ready() {
  // Later calls return here, so the texts are not loaded again and readied() is emitted once.
  if (_loaded) return;
  _browser->ready();
  updateManual();
  _loaded = true;
  emit readied();
}

void GameManual::updateManual() {
  for (const OverviewPages::Text& text : OverviewPages::texts()) {
    if (auto* label = _overviewPages[text.page]->findChild<QLabel*>(text.element)) {
      label->setText(RichText::toQtRichText(manualText(text.item)));
    }
  }
  Ranks& ranks = services().ranks();
  QWidget* profile = _overviewPages[OverviewPages::kProfilePage];
  for (int rank = 1; rank <= OverviewPages::kRanks; ++rank) {
    const Rank* record = ranks.getRank(wire::Json(rank));
    if (auto* name = profile->findChild<QLabel*>(OverviewPages::rankCell(rank))) {
      name->setText(record != nullptr ? record->getName() : QString());
    }
    auto* badge = profile->findChild<QLabel*>(QStringLiteral("Data%1").arg(OverviewPages::kRankGridColumns * rank - 1));
    // A rank without a record keeps an empty badge, and its name cell is cleared above.
    if (badge != nullptr && record != nullptr) {
      const QPixmap cell = atlasPicture(ranks.rankpics, record->getRankpicOffset(), QSize(kRankCell, kRankCell));
      if (!cell.isNull()) badge->setPixmap(cell.scaled(kRankBadge, kRankBadge, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
  }
  ui->Title->setText(RichText::toQtRichText(manualText(OverviewPages::kTerminologyTitle)));
  loadTerminology();
}

void GameManual::loadTerminology() {
  // Deleting the old entries lets this run again without doubling the list. The pointers must go
  // with them, as displayConcept reads the height of each label in _concepts.
  qDeleteAll(_concepts);
  _concepts.clear();
  const qint64 last = static_cast<qint64>(services().manualItems()._manual_items().size());
  ParseText& parse = services().parseText();
  // Ids are taken to run without gaps up to the number of items; an id with no record still gets
  // an entry, with empty text. Entries are numbered from 1, so the item kFirstConcept becomes
  // Concept1 and is the target of the link "k1".
  for (qint64 item = OverviewPages::kFirstConcept; item <= last; ++item) {
    QLabel* entry = richLabel(ui->Concepts, QStringLiteral("Concept%1").arg(item - OverviewPages::kFirstConcept + 1));
    entry->setText(RichText::toQtRichText(parse.parseTextColor(manualText(item))));
    ui->ConceptsLayout->addWidget(entry);
    _concepts << entry;
  }
}

int GameManual::selectedTab() const { return ui->Tabs->currentIndex(); }

void GameManual::selectTab(int tab) {
  ui->Tabs->setCurrentIndex(tab);
  ui->TabPages->setCurrentIndex(tab);
}

void GameManual::_on_OverviewButton_pressed(int what) {
  for (int i = 0; i < _overviewButtons.size(); ++i) {
    // Setting every button, including the pressed one, undoes the toggle of the click itself:
    // pressing the button of the page already shown would otherwise leave it unchecked.
    _overviewButtons[i]->setChecked(i == what);
    _overviewPages[i]->setVisible(i == what);
  }
}

void GameManual::watchScroll(QScrollArea* area) {
  area->viewport()->installEventFilter(this);
  area->widget()->installEventFilter(this);
  // actionTriggered comes from the player's scrolling and not from setValue, so the calls in
  // setScroll and eventFilter do not remove the anchor they serve.
  connect(area->verticalScrollBar(), &QScrollBar::actionTriggered, this, [this, area] { _scrollAnchors.remove(area); });
}

void GameManual::setScroll(QScrollArea* area, std::function<int()> position) {
  // The bar clamps the value to its present range, so on a page not yet laid out this may stop
  // short. The stored function lets eventFilter repeat the scroll once the sizes have changed.
  area->verticalScrollBar()->setValue(position());
  _scrollAnchors.insert(area, std::move(position));
}

bool GameManual::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize && !_scrollAnchors.isEmpty()) {
    for (auto anchor = _scrollAnchors.cbegin(); anchor != _scrollAnchors.cend(); ++anchor) {
      QScrollArea* area = anchor.key();
      // Both sizes matter: the viewport's width decides how the labels wrap, and the content's
      // height decides how far the bar can go. The position is computed anew because the entry
      // heights may have changed too.
      if (watched == area->viewport() || watched == area->widget()) area->verticalScrollBar()->setValue(anchor.value()());
    }
  }
  return QFrame::eventFilter(watched, event);
}

void GameManual::hideEvent(QHideEvent* event) {
  // Without this, a resize after the panel is opened again would pull the page back to an old
  // link's target.
  _scrollAnchors.clear();
  QFrame::hideEvent(event);
}

void GameManual::displayConcept(const QString& tag) {
  ui->Terminology->verticalScrollBar()->setValue(0);
  selectTab(kTerminologyTab);
  // "k3" gives 3. A tag without a valid number gives 0, which conceptScrollPosition treats like
  // the first concept.
  const int n = tag.mid(1).toInt();
  setScroll(ui->Terminology, [this, n] {
    QList<int> heights;
    // Heights are read inside the function, not captured, so that each resize uses the current
    // ones.
    for (const QLabel* entry : _concepts) heights << entry->height();
    return conceptScrollPosition(n, heights);
  });
}

void GameManual::_on_Term_meta_clicked(const QString& meta) {
  const LinkCode::Link link = LinkCode::read(meta);
  if (link.kind != LinkCode::Kind::Overview) return;
  // Only the stacked page changes here; the tab bar keeps its selection, unlike with selectTab.
  ui->TabPages->setCurrentWidget(ui->Overview);
  if (link.id == 1) {
    _on_OverviewButton_pressed(OverviewPages::kMissionsPage);
  } else {
    _on_OverviewButton_pressed(OverviewPages::kIngamePage);
    setScroll(_overviewPages[OverviewPages::kIngamePage], [] { return kIngameScroll; });
  }
}

bool GameManual::displayCharacter(const Character* character) {
  // The tab changes before the record is checked, so a missing record still leaves this tab
  // selected, but openRequested is not emitted.
  selectTab(kCharactersTab);
  if (!_browser->displayCharacter(character)) return false;
  emit openRequested();
  return true;
}

bool GameManual::displayCharacter(qint64 id) {
  return displayCharacter(services().characters().getCharacter(wire::Json(id)));
}

bool GameManual::displaySkill(const Skill* skill, bool from_owner) {
  selectTab(kCharactersTab);
  if (!_browser->displaySkill(skill, from_owner)) return false;
  emit openRequested();
  return true;
}

bool GameManual::displaySkill(qint64 id, bool from_owner) {
  return displaySkill(services().skills().getSkill(wire::Json(id)), from_owner);
}

void GameManual::filter_tags(const QList<qint64>& tags) {
  // No openRequested follows here, unlike for a character or skill; through followLink the caller
  // learns from the returned true that it should open the panel.
  selectTab(kCharactersTab);
  _browser->filter_tags(tags);
}

bool GameManual::followLink(const QString& code) {
  const LinkCode::Link link = LinkCode::read(code);
  switch (link.kind) {
    case LinkCode::Kind::Character: return displayCharacter(link.id);
    case LinkCode::Kind::Skill: return displaySkill(link.id);
    case LinkCode::Kind::Tags: filter_tags(link.tags); return true;
    case LinkCode::Kind::Concept: displayConcept(code); return true;
    case LinkCode::Kind::Overview: _on_Term_meta_clicked(code); return true;
    // Returns false although the link was handled, because the manual itself shows nothing and the
    // caller should not open it.
    case LinkCode::Kind::Mission: emit missionRequested(link.id); return false;
    case LinkCode::Kind::Class:
    case LinkCode::Kind::Other: return false;
  }
  return false;
}
