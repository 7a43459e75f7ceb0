#pragma once
// The detail of one mission: picture, name, requirements, status, description, the goals
// with the player's progress, and the rewards (character buttons and title lines).
#include <QWidget>

#include <memory>

#include "missions/MissionsHost.h"

class Mission;

namespace Ui {
class MissionDetail;
}

class MissionDetail : public QWidget {
  Q_OBJECT
 public:
  explicit MissionDetail(QWidget* parent = nullptr);
  ~MissionDetail() override;

  void initMission(const Mission& mission);

 signals:
  // A requirement link: the page opens that mission.
  void missionPressed(qint64 id);
  // A character, skill or tag link (or a reward button's "c" + id) for the host to route.
  void linkPressed(const QString& code, MissionLinkSource source);

 private:
  void _on_MissionsRequirement_meta_clicked(const QString& link);
  void clearGoalsAndRewards();

  std::unique_ptr<Ui::MissionDetail> ui;
};
