#pragma once
// Who won, as the end payload and the winner reply of "battle/matchmaking/match_status/" say.
#include <QString>

#include <optional>

#include "wire/Json.h"

namespace winner_check {

enum class Outcome { None, Win, Lose };

// The payload's "winner" when it names one; otherwise the teams of its "users_state": the own
// team dead is a loss (also when both are), the opponent's a win, both alive nothing.
Outcome check_win_conditions(const wire::Json& payload, qint64 ownId);

// The winner's id, and for a ladder match the experience the winner gained and the loser lost.
// An id of 0 names no winner (an empty, refused or unreadable reply, or a match still running).
struct WinnerReply {
  qint64 winner = 0;
  std::optional<long long> gained;
  std::optional<long long> lost;
};
WinnerReply read(const QString& reply);

}  // namespace winner_check
