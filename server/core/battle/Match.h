#pragma once
// A match as the battle rules hold it: a plain value, read from and written to the match
// state that the store keeps and the players are served.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "server/core/PlayerId.h"

namespace server::battle {

inline constexpr int kTeamSize = 3;
inline constexpr int kSlots = 2 * kTeamSize;
inline constexpr int kEnergyKinds = 4;
inline constexpr long long kFullHealth = 100;

// One lasting part of a skill's effects on a character.
struct LastingPart {
  std::size_t rule = 0;   // index into the skill's effects
  long long turns = 0;    // rounds left; -1 until spent (a shield without turns)
  long long points = 0;   // shield: points left; replace: the replaced skill's cooldown
};

struct Effect {
  long long id = 0;
  long long skill = 0;
  int ownerSlot = 0;
  long long stacks = 1;
  bool multiple = false;
  std::vector<LastingPart> parts;
};

struct SkillSlot {
  long long id = 0;
  long long cooldown = 0;  // turns still to wait
};

struct Fighter {
  long long character = 0;
  long long health = kFullHealth;
  std::vector<Effect> effects;
  std::vector<SkillSlot> skills;

  bool alive() const { return health > 0; }
};

// What a player's skills did in the match, by skill id, for mission goals.
struct Tally {
  std::map<long long, long long> uses;     // times used
  std::map<long long, long long> hits;     // enemies its damage reached
  std::map<long long, long long> healing;  // health restored
};

struct PlayerSide {
  PlayerId player = 0;
  std::array<Fighter, kTeamSize> team;
  std::array<long long, kEnergyKinds> energy{};
  Tally tally;
};

struct Match {
  long long id = 0;
  long long kind = 0;
  long long turn = 0;
  long long turnStartTime = 0;
  std::array<PlayerSide, 2> sides;
  std::uint64_t seed = 0;        // the random source's state
  long long nextEffectId = 1;
  std::optional<PlayerId> winner;

  int onTurn() const { return static_cast<int>(turn % 2); }
  Fighter& at(int slot) { return sides[slot / kTeamSize].team[slot % kTeamSize]; }
  const Fighter& at(int slot) const { return sides[slot / kTeamSize].team[slot % kTeamSize]; }
  // 0 or 1; nothing for a player not in the match.
  std::optional<int> sideOf(PlayerId player) const;
};

inline int sideOfSlot(int slot) { return slot / kTeamSize; }

}  // namespace server::battle
