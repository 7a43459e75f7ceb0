#pragma once
// The missions page: the map of locations, the list of one location's missions and the
// detail of one mission, one shown at a time, with a back button. The frame's missions panel
// and the lobby's missions page each hold one, configured by their MissionsHost.
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

#include "missions/MissionsHost.h"

class MissionDetail;
class MissionList;
class MissionMap;

namespace Ui {
class MissionsPage;
}

class MissionsPage : public QWidget {
  Q_OBJECT
 public:
  MissionsPage(MissionsHost host, QWidget* parent = nullptr);
  ~MissionsPage() override;

  void _on_Location_pressed(int index);
  void _on_Left_pressed();
  // Opens the detail of a mission id; an id that names no mission changes nothing.
  void on_mission_pressed(qint64 id);
  // The player's progress came in: the open list or detail is built again; then refreshed.
  void _missions_updated();
  // Fills the rank box from the rank catalog (the frame's panel, at log-in).
  void ready();

 signals:
  void refreshed();
  void closePressed();

 private:
  enum class View { Map, List, Detail };
  void show(View view);
  void _on_Location_mouse_entered(int index);
  void _on_Location_mouse_exited(int index);

  std::unique_ptr<Ui::MissionsPage> ui;
  MissionsHost _host;
  MissionMap* _map;
  MissionList* _list;
  MissionDetail* _detail;
  std::optional<int> prev_page;
  std::array<int, 3> prev_filters = {2, 0, 0};
  std::optional<qint64> _current_mission_pressed;
  std::optional<int> _prev_location_pressed;
};
