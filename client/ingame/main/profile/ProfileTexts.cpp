/*
 * Formats a profile's percentage and streak, and finds the top left corner of a rank's cell in the
 * card atlases.
 */
#include "ingame/main/profile/ProfileTexts.h"

namespace ProfileTexts {
namespace {

constexpr int kCellsPerRow = 3;
constexpr int kRowHeight = 150;
constexpr int kRenderWidth = 208;
constexpr int kBackgroundWidth = 374;

// Rank 5 has index 4, so column 1 and row 1: render cell (209, 150), background cell (374, 150).
// Ranks below 1 share the first cell.
QPoint cell(qint64 rank, int width, int left) {
  const qint64 index = rank > 0 ? rank - 1 : 0;
  return {static_cast<int>(width * (index % kCellsPerRow) + left), static_cast<int>(kRowHeight * (index / kCellsPerRow))};
}

}  // namespace

QString winPercentage(qint64 wins, qint64 losses) {
  const qint64 games = wins + losses;
  const qint64 hundredths = games > 0 && wins >= 0 ? wins * 10000 / games : 0;
  // The padding keeps the hundredths in place: 1 win and 98 losses give 101, shown as "1.01" and
  // not "1.1".
  return QStringLiteral("%1.%2").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

QString signedStreak(qint64 streak) { return (streak >= 0 ? QStringLiteral("+") : QString()) + QString::number(streak); }

QPoint renderCell(qint64 rank) { return cell(rank, kRenderWidth, 1); }

QPoint backgroundCell(qint64 rank) { return cell(rank, kBackgroundWidth, 0); }

}  // namespace ProfileTexts
