#pragma once
// The list of one location's missions (or of all) under its title, narrowed by the status
// and rank boxes, as tiles sorted by position; "NotFound" when none is left.
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class Mission;

namespace Ui {
class MissionList;
}

class MissionList : public QWidget {
  Q_OBJECT
 public:
  enum Box { kStatus, kRank, kEra };

  explicit MissionList(QWidget* parent = nullptr);
  ~MissionList() override;

  qint64 currentLocation() const { return _current_location_id; }
  void loadMissionList(qint64 location);
  void loadMissionListMissions(std::vector<const Mission*> missions);
  // One rank item per named rank, with the id rank id + 2; then the item at index 1.
  void ready();
  // Selects remembered items without counting as the player's choice (era only when asked).
  void selectFilters(const std::array<int, 3>& indexes, bool era);

 signals:
  // The player chose an item: the page remembers it; the list is loaded again.
  void filterSelected(int box, int index);
  void missionPressed(qint64 id);

 private:
  void _on_item_selected(int box, int index);
  int selectedId(int box) const;

  std::unique_ptr<Ui::MissionList> ui;
  qint64 _current_location_id = -1;
};
