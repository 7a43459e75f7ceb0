/*
 * Shows the missions of one location, or of all, as a grid of tiles narrowed by the status and
 * rank boxes. A load reads what the boxes hold at that moment, so remembered selections must be
 * put in with selectFilters before loadMissionList. The rank items come from the catalog through
 * ready, which is meant to run once, since another call would append them again. A choice by the
 * player is announced first and then reloads the location kept in _current_location_id.
 */
#include "missions/MissionList.h"

#include <QComboBox>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

#include "data/missions/Missions.h"
#include "data/ranks/Ranks.h"
#include "data/tags/Tags.h"
#include "missions/MissionBase.h"
#include "missions/MissionStatus.h"
#include "platform/RichText.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"
#include "ui_MissionList.h"

namespace {

constexpr int kColumns = 3;
// Keeps rank items clear of the ids 0 to 2: rank id 1 gets item id 3. filterByRank subtracts the
// same 2, so both must change together.
constexpr qint64 kRankItemOffset = 2;

}  // namespace

MissionList::MissionList(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::MissionList>()) {
  ui->setupUi(this);
  const std::array<QComboBox*, 3> boxes = {ui->StatusFilter, ui->RankFilter, ui->EraFilter};
  for (int box = 0; box < static_cast<int>(boxes.size()); ++box) {
    // The scene's items stand for the ids of their places.
    for (int item = 0; item < boxes[box]->count(); ++item) boxes[box]->setItemData(item, item);
    connect(boxes[box], &QComboBox::activated, this, [this, box](int index) { _on_item_selected(box, index); });
  }
  ui->NotFound->hide();
}

MissionList::~MissionList() = default;

void MissionList::ready() {
  for (const auto& [id, rank] : services().ranks()._ranks()) {
    const QString name = rank->getName();
    if (!name.isEmpty()) ui->RankFilter->addItem(name, static_cast<int>(id + kRankItemOffset));
  }
  const QSignalBlocker quiet(ui->RankFilter);
  ui->RankFilter->setCurrentIndex(1);
}

void MissionList::selectFilters(const std::array<int, 3>& indexes, bool era) {
  const std::array<QComboBox*, 3> boxes = {ui->StatusFilter, ui->RankFilter, era ? ui->EraFilter : nullptr};
  for (std::size_t box = 0; box < boxes.size(); ++box) {
    // A remembered index past the end of its box is ignored and the current item stays, as with
    // index 6 in a box of 5 items.
    if (boxes[box] == nullptr || indexes[box] >= boxes[box]->count()) continue;
    const QSignalBlocker quiet(boxes[box]);
    boxes[box]->setCurrentIndex(indexes[box]);
  }
}

int MissionList::selectedId(int box) const {
  const QComboBox* combo = box == kStatus ? ui->StatusFilter : box == kRank ? ui->RankFilter : ui->EraFilter;
  const QVariant id = combo->currentData();
  // An item without data counts by its place in the box, the same rule the constructor applies to
  // the form's own items.
  return id.isValid() ? id.toInt() : combo->currentIndex();
}

void MissionList::_on_item_selected(int box, int index) {
  // Sent before the load, so the page has already stored the index when the tiles are rebuilt.
  emit filterSelected(box, index);
  loadMissionList(_current_location_id);
}

void MissionList::loadMissionList(qint64 location) {
  _current_location_id = location;
  if (location == -1) {
    ui->LocationTitle->setText(RichText::toQtRichText(QStringLiteral("ALL MISSIONS")));
  } else {
    const Tag* tag = services().tags().getTag(location);
    const QString name = tag != nullptr ? tag->getName().toUpper() + QStringLiteral(" ") : QString();
    ui->LocationTitle->setText(RichText::toQtRichText(RichText::escapeMarkup(name) + QStringLiteral("MISSIONS")));
  }
  // A pressed tile may be the one asking for this load: it goes when its press is over.
  for (MissionBase* tile : ui->Missions->findChildren<MissionBase*>()) {
    tile->hide();
    // Detaching takes the tile out of the grid and hides it from the next load's findChildren
    // while it still waits for deletion.
    tile->setParent(nullptr);
    tile->deleteLater();
  }

  std::vector<const Mission*> missions;
  for (const auto& [id, mission] : services().missions()._missions()) {
    if (location == -1 || mission->getLocation() == location) missions.push_back(mission.get());
  }
  ui->NotFound->hide();
  if (missions.empty()) {
    ui->NotFound->show();
    return;
  }
  const User* player = services().loggedUser().current_user.get();
  missions = filterByStatus(missions, selectedId(kStatus), player);
  missions = filterByRank(missions, selectedId(kRank), services().ranks());
  if (missions.empty()) {
    ui->NotFound->show();
    return;
  }
  loadMissionListMissions(std::move(missions));
}

// Adds tiles without removing earlier ones, which loadMissionList has done by this point; called
// alone on a filled grid it would put new tiles into occupied cells.
void MissionList::loadMissionListMissions(std::vector<const Mission*> missions) {
  ui->ScrollContainer->verticalScrollBar()->setValue(0);
  // Position outweighs the order filterByRank produced: rank order survives only between missions
  // of equal position, and only because the sort is stable.
  std::stable_sort(missions.begin(), missions.end(),
                   [](const Mission* a, const Mission* b) { return a->getPosition() < b->getPosition(); });
  int place = 0;
  for (const Mission* mission : missions) {
    auto* tile = new MissionBase(ui->Missions);
    tile->initMissionBase(*mission);
    connect(tile, &MissionBase::missionPressed, this, &MissionList::missionPressed);
    // With three columns, place 4 lands in row 1, column 1.
    ui->MissionsGrid->addWidget(tile, place / kColumns, place % kColumns);
    ++place;
  }
}
