#pragma once
// A tile of the mission list: the mission's picture and completed mark, and, while the pointer
// is over it, its name and requirements (with the unavailable mark when they are unmet).
#include <QPushButton>

class Mission;
class QLabel;
class QWidget;

class MissionBase : public QPushButton {
  Q_OBJECT
 public:
  explicit MissionBase(QWidget* parent = nullptr);

  void initMissionBase(const Mission& mission);
  qint64 missionId() const { return _missionId; }

 signals:
  // The tile or one of its requirement links asks for a mission's detail.
  void missionPressed(qint64 id);

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void showOverlay(bool shown);

  qint64 _missionId = 0;
  bool _requirementsMet = true;
  QLabel* _sprite;
  QLabel* _completed;
  QLabel* _unavailable;
  QWidget* _overlay;
  QLabel* _title;
  QLabel* _rankRequirement;
  QLabel* _missionsRequirement;
};
