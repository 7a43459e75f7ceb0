#pragma once
// What differs between the two copies of the missions page: the frame's missions panel and
// the lobby's missions page. Each host fills one of these; the page reads nothing else of it.
#include <QString>

#include <functional>

// Where a link of a mission detail was pressed.
enum class MissionLinkSource { Description, Goal, Reward };

struct MissionsHost {
  // A location press forgets the opened detail and remembers the opened list.
  bool remembersOpenedList = false;
  // A location press selects the remembered era item as well as status and rank.
  bool restoresEra = false;
  // The page shows its close button.
  bool closable = false;
  // The page draws a panel of its own (the lobby's); the frame's panel already is one.
  bool ownPanel = false;
  // The host's routing of the detail's links: "c" + character id, "s" + skill id, "t" + tag
  // ids joined by "|" (a reward button passes "c" + its character). A host that cannot show
  // a link's target leaves it unrouted.
  std::function<void(const QString& code, MissionLinkSource source)> routeLink;
};
