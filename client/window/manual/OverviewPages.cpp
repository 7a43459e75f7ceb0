/*
 * Holds the manual's page tables as function-local statics, built on the first call and returned
 * by reference, so callers share one copy.
 */
#include "window/manual/OverviewPages.h"

namespace OverviewPages {

const QStringList& pageNames() {
  // A name, its caption and the page number in texts() are matched by position alone, so a page
  // can be moved only in all three together.
  static const QStringList names = {"Basics", "Selection", "Battles", "Ingame",
                                    "Missions", "Profile", "Clan", "Customization"};
  return names;
}

const QStringList& pageCaptions() {
  static const QStringList captions = {"Basics", "Team building", "Finding a battle", "Inside a battle",
                                       "Missions", "Profile", "Clans", "Customization"};
  return captions;
}

const QList<Text>& texts() {
  static const QList<Text> all = {
      {0, "Title", 1},       {0, "Introduction", 2}, {1, "CharacterSelection", 3}, {1, "Selection", 4},
      {2, "Battles", 5},     {2, "Description", 6},  {3, "Battles", 7},            {3, "Description", 8},
      {3, "Description2", 9}, {3, "Description3", 10}, {4, "Battles", 11},          {4, "Description", 12},
      {5, "Profile", 13},    {5, "Description", 14}, {6, "Battles", 15},           {6, "Description", 16},
      {7, "Battles", 17},    {7, "Description", 18},
  };
  return all;
}

// Steps by the three columns of the grid: rank 1 gives "Data1", rank 2 "Data4" and rank 11
// "Data31".
QString rankCell(int rank) { return QStringLiteral("Data%1").arg(kRankGridColumns * rank - 2); }

}  // namespace OverviewPages
