#pragma once
// The texts and picture cells of a player's profile that come from numbers alone.
#include <QPoint>
#include <QString>

namespace ProfileTexts {

// wins × 100 ÷ (wins + losses) with two decimals, cut and not rounded, in whole-number
// arithmetic (23 wins and 102 losses: "18.40"); "0.00" without games.
QString winPercentage(qint64 wins, qint64 losses);

// The streak with "+" before 0 and above; a negative streak brings its own minus sign.
QString signedStreak(qint64 streak);

// The player card's cells by rank id (from 1): three a row, 150 high.
QPoint renderCell(qint64 rank);
QPoint backgroundCell(qint64 rank);

}  // namespace ProfileTexts
