#pragma once
// The end of a match, written in the transaction of the request that ended it: the players
// leave the match, each keeps it to be shown until searching again, the history row, and for
// ladder matches both players' records and clans, and mission goal progress.
#include "server/core/battle/Match.h"
#include "server/core/battle/MissionGoals.h"
#include "server/store/Store.h"

namespace server::battle {

// The experience of a ladder result: the winner's gain and the loser's loss, by their levels.
struct LadderExperience {
  long long gained = 0;
  long long lost = 0;
};
LadderExperience ladderExperience(int winnerLevel, int loserLevel);

// A win moves a losing streak one step toward zero and lengthens a winning one; a loss
// starts or lengthens a losing streak.
long long streakAfter(long long streak, bool won);

// match must have its winner; missions: what the goals count.
void recordEnd(store::Store& store, const Match& match, const MissionBook& missions, long long now);

}  // namespace server::battle
