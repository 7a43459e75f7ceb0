#pragma once
// The map picture of the missions page: one button per location of the shared location table
// (its first child the marker), in map order, over a drawn landscape.
#include <QWidget>

#include <vector>

class QPushButton;

class MissionMap : public QWidget {
  Q_OBJECT
 public:
  explicit MissionMap(QWidget* parent = nullptr);

  // The location buttons in map order.
  const std::vector<QPushButton*>& locations() const { return _locations; }
  // The marker drawn larger, moved up and left and tinted, or back in its normal state.
  void highlight(int index, bool on);

 signals:
  void locationEntered(int index);
  void locationLeft(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<QPushButton*> _locations;
};
