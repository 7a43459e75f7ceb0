#pragma once
// The eight overview pages of the manual and the manual item each of their text elements
// shows, and the Profile page's rank grid: cell "Data" + (3r - 2) names rank r, for r = 1 to 11.
#include <QList>
#include <QString>
#include <QStringList>

namespace OverviewPages {

struct Text {
  int page;
  QString element;
  qint64 item;
};

constexpr int kPageCount = 8;
constexpr int kMissionsPage = 4;
constexpr int kIngamePage = 3;
constexpr int kProfilePage = 5;
constexpr int kRanks = 11;
constexpr int kRankGridColumns = 3;
// The terminology title's item, and the first concept's.
constexpr qint64 kTerminologyTitle = 19;
constexpr qint64 kFirstConcept = 26;

// By page index: "Basics", "Selection", "Battles", "Ingame", "Missions", "Profile", "Clan", "Customization".
const QStringList& pageNames();
// The page buttons' captions, in the same order.
const QStringList& pageCaptions();
// Every text element, page by page, in the order it stands on its page.
const QList<Text>& texts();
QString rankCell(int rank);

}  // namespace OverviewPages
