/*
 * Stacks the panels in one layout and shows one by hiding the others, so the panels' own hidden
 * flags are the record of where the ring stands. Arrow presses call turn(), while row and
 * top-hundred presses are passed on as the carousel's signals. ready() starts loading for hidden
 * panels too.
 */
#include "ingame/main/rankings/TopTenCarousel.h"

#include <QVBoxLayout>

#include "ingame/main/rankings/TopTenPanel.h"

TopTenCarousel::TopTenCarousel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TopTenCarousel"));
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  using namespace rankings;
  // This order is the turning order and differs from the enum's: clans come second here.
  _ring = {new TopTenPanel(kLadder, QStringLiteral("TopsInfo"), tr("Top 10 Ladder"), this),
           new TopTenPanel(kClanLadder, QStringLiteral("TopsClanInfo"), tr("Top 10 Clans"), this),
           new TopTenPanel(kStreak, QStringLiteral("TopsStreakInfo"), tr("Top 10 Win Streak"), this),
           new TopTenPanel(kHighestLevel, QStringLiteral("TopsHighestLevelInfo"), tr("Top 10 Highest Level"), this),
           new TopTenPanel(kHighestStreak, QStringLiteral("TopsHighestStreakInfo"), tr("Top 10 Highest Streak"), this)};
  for (TopTenPanel* panel : _ring) {
    box->addWidget(panel);
    panel->setVisible(panel == _ring.front());
    connect(panel, &TopTenPanel::leftPressed, this, [this] { turn(-1); });
    connect(panel, &TopTenPanel::rightPressed, this, [this] { turn(1); });
    connect(panel, &TopTenPanel::entryPressed, this, &TopTenCarousel::entryPressed);
    connect(panel, &TopTenPanel::topHundredPressed, this, &TopTenCarousel::topHundredPressed);
  }
}

void TopTenCarousel::ready() {
  for (TopTenPanel* panel : _ring) panel->ready();
}

TopTenPanel* TopTenCarousel::visiblePanel() const {
  for (TopTenPanel* panel : _ring) {
    // isHidden() reads the panel's own flag, so this works even while the carousel itself is not
    // on screen.
    if (!panel->isHidden()) return panel;
  }
  return nullptr;
}

void TopTenCarousel::turn(int step) {
  const int count = static_cast<int>(_ring.size());
  // % keeps the sign in C++, so count is added before the second %: from panel 0 with step -1, (-1
  // % 5 + 5) % 5 gives 4, the last panel.
  const int next = ((static_cast<int>(_ring.indexOf(visiblePanel())) + step) % count + count) % count;
  for (int i = 0; i < count; ++i) _ring[i]->setVisible(i == next);
}
