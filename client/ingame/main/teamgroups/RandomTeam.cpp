#include "ingame/main/teamgroups/RandomTeam.h"

#include <QSet>

#include <algorithm>
#include <set>

namespace {

using TeamIds = TeamGroupRecord::TeamIds;

// Random draws before the walk over every team: with few teams taken one draw almost always
// finds a new one.
constexpr int kRandomDraws = 16;

// Team number index of the n * (n - 1) * (n - 2) ordered choices of three distinct places.
TeamIds teamAt(const QList<qint64>& unlocked, quint64 index) {
  const auto n = static_cast<quint64>(unlocked.size());
  quint64 first = index / ((n - 1) * (n - 2));
  quint64 rest = index % ((n - 1) * (n - 2));
  quint64 second = rest / (n - 2);
  quint64 third = rest % (n - 2);
  // Places skip the ones already chosen.
  if (second >= first) ++second;
  const quint64 low = std::min(first, second);
  const quint64 high = std::max(first, second);
  if (third >= low) ++third;
  if (third >= high) ++third;
  return {unlocked[static_cast<qsizetype>(first)], unlocked[static_cast<qsizetype>(second)],
          unlocked[static_cast<qsizetype>(third)]};
}

}  // namespace

RandomTeam::RandomTeam(std::mt19937::result_type seed) : _generator(seed) {}

std::variant<TeamIds, RandomTeam::NoTeam> RandomTeam::draw(const QList<qint64>& unlocked,
                                                           const QList<TeamIds>& taken) {
  const auto n = static_cast<quint64>(unlocked.size());
  if (n < 3) return NoTeam::TooFewUnlocked;
  const QSet<qint64> fieldable(unlocked.begin(), unlocked.end());
  // Only teams of three distinct unlocked characters count against the choices left.
  std::set<TeamIds> takenTeams;
  for (const TeamIds& team : taken) {
    const bool distinct = team[0] != team[1] && team[0] != team[2] && team[1] != team[2];
    if (distinct && std::all_of(team.begin(), team.end(), [&](qint64 id) { return fieldable.contains(id); })) {
      takenTeams.insert(team);
    }
  }
  const auto isTaken = [&](const TeamIds& team) { return takenTeams.count(team) > 0; };
  const quint64 choices = n * (n - 1) * (n - 2);
  if (static_cast<quint64>(takenTeams.size()) >= choices) return NoTeam::EveryTeamTaken;

  std::uniform_int_distribution<quint64> anyTeam(0, choices - 1);
  for (int attempt = 0; attempt < kRandomDraws; ++attempt) {
    const TeamIds team = teamAt(unlocked, anyTeam(_generator));
    if (!isTaken(team)) return team;
  }
  // A crowded group: walk on from a random team; at most every taken team is passed over.
  const quint64 start = anyTeam(_generator);
  for (quint64 step = 0; step <= static_cast<quint64>(takenTeams.size()); ++step) {
    const TeamIds team = teamAt(unlocked, (start + step) % choices);
    if (!isTaken(team)) return team;
  }
  return NoTeam::EveryTeamTaken;  // not reached: fewer teams are taken than there are choices
}
