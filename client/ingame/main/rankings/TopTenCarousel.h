#pragma once
// The right panel's top-ten ring: five panels (player ladder, clans, current streak, highest
// level, highest streak), one shown at a time; each panel's arrows turn the ring.
#include <QList>
#include <QWidget>

class TopTenPanel;

class TopTenCarousel : public QWidget {
  Q_OBJECT
 public:
  explicit TopTenCarousel(QWidget* parent = nullptr);

  // Each panel posts its list once.
  void ready();
  TopTenPanel* visiblePanel() const;

 signals:
  void entryPressed(const QString& name, bool clan);
  void topHundredPressed(int kind);

 private:
  // Shows the panel `step` places along the ring from the visible one and hides the rest.
  void turn(int step);

  QList<TopTenPanel*> _ring;
};
