/*
 * Joins map, list and detail into one page that shows one of them at a time. A location press
 * fills the list, a mission press fills the detail, and Left goes back one step. The page
 * remembers ids and indexes rather than Mission pointers, so _missions_updated can look everything
 * up again after the catalog changes. Differences between hosts come from the MissionsHost flags
 * and its routeLink.
 */
#include "missions/MissionsPage.h"

#include <QLabel>
#include <QPushButton>

#include "data/missions/Missions.h"
#include "data/tags/Tags.h"
#include "missions/MissionDetail.h"
#include "missions/MissionList.h"
#include "missions/MissionLocations.h"
#include "missions/MissionMap.h"
#include "singletons/GlobalServices.h"
#include "ui_MissionsPage.h"

namespace {

const QString kUniverse = QStringLiteral("UNIVERSE");

}  // namespace

MissionsPage::MissionsPage(MissionsHost host, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::MissionsPage>()), _host(std::move(host)) {
  ui->setupUi(this);
  _map = new MissionMap(ui->MainMission);
  ui->MapBox->insertWidget(1, _map, 0, Qt::AlignHCenter);
  _list = new MissionList(ui->VBox);
  ui->Views->addWidget(_list, 1);
  _detail = new MissionDetail(ui->VBox);
  ui->Views->addWidget(_detail, 1);
  ui->Views->setStretchFactor(ui->MainMission, 1);
  ui->Close->setVisible(_host.closable);
  ui->Margin->setProperty("panel", _host.ownPanel);

  const auto& locations = _map->locations();
  for (int index = 0; index < static_cast<int>(locations.size()); ++index) {
    QPushButton* location = locations[static_cast<std::size_t>(index)];
    connect(location, &QPushButton::clicked, this, [this, index] { _on_Location_pressed(index); });
  }
  connect(_map, &MissionMap::locationEntered, this, &MissionsPage::_on_Location_mouse_entered);
  connect(_map, &MissionMap::locationLeft, this, &MissionsPage::_on_Location_mouse_exited);
  connect(ui->AllLocations, &QPushButton::clicked, this,
          [this] { _on_Location_pressed(mission_locations::kAllLocations); });
  connect(ui->Left, &QPushButton::clicked, this, &MissionsPage::_on_Left_pressed);
  connect(ui->Close, &QPushButton::clicked, this, &MissionsPage::closePressed);
  connect(_list, &MissionList::missionPressed, this, &MissionsPage::on_mission_pressed);
  // Runs inside the list's emit, before the list reloads; _on_Location_pressed hands these indexes
  // back through selectFilters.
  connect(_list, &MissionList::filterSelected, this, [this](int box, int index) { prev_filters[box] = index; });
  connect(_detail, &MissionDetail::missionPressed, this, &MissionsPage::on_mission_pressed);
  connect(_detail, &MissionDetail::linkPressed, this, [this](const QString& code, MissionLinkSource source) {
    if (_host.routeLink) _host.routeLink(code, source);
  });
  show(View::Map);
}

MissionsPage::~MissionsPage() = default;

void MissionsPage::ready() { _list->ready(); }

// Picks the view inside the page only; making the page itself visible takes setVisible. Left is
// disabled on the map because there is no step back from it.
void MissionsPage::show(View view) {
  ui->MainMission->setVisible(view == View::Map);
  _list->setVisible(view == View::List);
  _detail->setVisible(view == View::Detail);
  ui->Left->setEnabled(view != View::Map);
}

void MissionsPage::_on_Location_mouse_entered(int index) {
  _map->highlight(index, true);
  const Tag* tag = services().tags().getTag(mission_locations::tagOfIndex(index));
  ui->VillageName->setText(tag != nullptr ? tag->getName().toUpper() : QString());
}

void MissionsPage::_on_Location_mouse_exited(int index) {
  _map->highlight(index, false);
  ui->VillageName->setText(kUniverse);
}

// The filters go in before the load, because loadMissionList reads the boxes. prev_page is stored
// for every host, while the state for _missions_updated is stored only when remembersOpenedList is
// set.
void MissionsPage::_on_Location_pressed(int index) {
  if (_host.remembersOpenedList) {
    _current_mission_pressed.reset();
    _prev_location_pressed = index;
  }
  prev_page = index;
  _list->selectFilters(prev_filters, _host.restoresEra);
  _list->loadMissionList(mission_locations::tagOfIndex(index));
  show(View::List);
  // The map is hidden now, so the marker is put back to normal here; for -1, all locations,
  // highlight does nothing.
  _map->highlight(index, false);
}

void MissionsPage::_on_Left_pressed() {
  // isVisibleTo tells which view is chosen even while the page itself is hidden, where isVisible
  // would be false for all of them.
  if (_list->isVisibleTo(this)) {
    _current_mission_pressed.reset();
    _prev_location_pressed.reset();
    show(View::Map);
  } else if (_detail->isVisibleTo(this)) {
    // prev_page is empty when a mission was opened before any location press; Left then leads to
    // the list of all missions.
    _on_Location_pressed(prev_page.value_or(mission_locations::kAllLocations));
  }
}

void MissionsPage::on_mission_pressed(qint64 id) {
  const Mission* mission = services().missions().getMission(id);
  // An unknown id changes nothing: the current view and the remembered state stay as they were.
  if (mission == nullptr) return;
  _current_mission_pressed = id;
  _prev_location_pressed.reset();
  // Moves the list behind the detail to the mission's location but leaves prev_page alone. After a
  // press on index 0, following a link to a mission elsewhere and then pressing Left returns to
  // the list of index 0.
  _list->loadMissionList(mission->getLocation());
  setVisible(true);
  _detail->initMission(*mission);
  show(View::Detail);
}

void MissionsPage::_missions_updated() {
  // The visibility test is needed because _current_mission_pressed can stay set after Left when
  // the host does not set remembersOpenedList; without it an update would reopen the detail over
  // the list.
  if (_current_mission_pressed && _detail->isVisibleTo(this)) {
    on_mission_pressed(*_current_mission_pressed);
  } else if (_prev_location_pressed && _list->isVisibleTo(this)) {
    _on_Location_pressed(*_prev_location_pressed);
  }
  emit refreshed();
}
