#pragma once
// The level of users and clans from their experience points, and the progress inside it.
namespace wire {

// The largest L with 17 L² + 130 L at most xp, but 1 below 328 (and for negative xp).
int level(long long xp);

// The experience at which a level begins: 0 for level 1 (and below), 17 L² + 130 L from 2 on.
// Exact for every level that level() can give.
long long levelStart(int level);

// How far xp is into its level, in percent: from 0 up to below 100; 0 for negative xp.
double levelProgress(long long xp);

}  // namespace wire
