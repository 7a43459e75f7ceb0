#pragma once
// The texts of the win and the lose panel, and what a result changes in the player's own copy
// of the record: for a ladder match the experience, the level and the rank it brings.
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "wire/Json.h"

namespace result_texts {

// The rank id of a level: 1 for levels 1-5, one more every five levels, 10 from 46 on;
// nothing for level 0 or below.
std::optional<int> rankFromLvl(int level);

struct Result {
  QString headline;
  // The experience lines, each one centred line of its own.
  QStringList lines;
  QString text;
};

// The match kind as on the wire (0 ladder, 1 quick, 2 private). experience is what the winner
// gained on a win, what the loser lost on a loss; nothing when the reply carried no numbers,
// which shows the result without them and leaves the experience and rank as they were.
// A ladder result changes record in place; the others leave it alone.
Result apply(bool won, long long kind, std::optional<long long> experience, wire::Json& record,
             const std::function<QString(int rank)>& rankName);

}  // namespace result_texts
