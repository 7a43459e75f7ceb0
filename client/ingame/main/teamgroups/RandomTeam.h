#pragma once
// Draws a random team of three distinct unlocked characters that a group does not hold yet.
// The generator is seeded once; every draw does bounded work, whatever the roster and group.
#include <QList>

#include <optional>
#include <random>
#include <variant>

#include "ingame/main/teamgroups/TeamGroupRecord.h"

class RandomTeam {
 public:
  enum class NoTeam { TooFewUnlocked, EveryTeamTaken };

  explicit RandomTeam(std::mt19937::result_type seed = std::random_device{}());

  // unlocked: the ids the player may field, each once; taken: the teams the group holds.
  std::variant<TeamGroupRecord::TeamIds, NoTeam> draw(const QList<qint64>& unlocked,
                                                      const QList<TeamGroupRecord::TeamIds>& taken);

 private:
  std::mt19937 _generator;
};
