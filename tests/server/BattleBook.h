#pragma once
// A small skill book for the battle rules' tests, and a match of two players built on it.
#include <initializer_list>

#include "server/core/battle/Match.h"
#include "server/core/battle/SkillBook.h"
#include "wire/Json.h"

namespace battle_book {

using wire::Json;

inline constexpr long long kFirst = 10, kSecond = 20;

// Skill ids of the book.
enum : long long {
  kStrike = 1,   // 1 HAKUDA: 20 damage; Physical Melee
  kBlast,        // 1 KIDOU + 1 random: 15 damage, cooldown 1; Energy Ranged
  kPierce,       // 15 piercing damage
  kGuard,        // self: 25 shield and 10 damage reduction for 1 turn
  kMeleeStun,    // stuns Melee skills for 1 turn
  kFullStun,     // stuns every skill for 1 turn
  kDodge,        // self: invulnerable to enemies for 1 turn
  kMend,         // ally: heals 30
  kBurn,         // 10 affliction damage, 2 times
  kRaise,        // ally: revives with 40
  kKindle,       // self: transform 1 with background 7, Strike replaced by Ember, 2 turns; Action
  kEmber,        // substitute of Strike: 35 damage, then Strike comes back
  kBrand,        // 10 damage and 5 vulnerable for 3 turns; re-usable: its 10 damage again
  kUniqueJab,    // Unique Melee: 10 damage
  kSweep,        // every enemy: 10 damage
  kSlow,         // every skill of the target waits 1 more turn
  kSap,          // removes 1 HAKUDA
  kSoak,         // 2 random: 5 damage
};

inline Json skill(long long id, const char* chakra, const char* classes, long long targetType, Json effects,
                  long long cooldown = 0, int multiple = 0) {
  return Json{{"id_skill", id},   {"name", "Skill " + std::to_string(id)},
              {"chakra", chakra}, {"cooldown", cooldown},
              {"classes", classes}, {"targetType", targetType},
              {"targetMultiple", multiple}, {"canUse", 1},
              {"effects", std::move(effects)}};
}

inline Json effect(Json members) { return members; }

inline server::battle::SkillBook book() {
  const Json skills = Json::array({
      skill(kStrike, "1|0|0|0|0", "1|1|0|1|1", 56, {{{"type", "damage"}, {"target", "target"}, {"amount", 20}}}),
      skill(kBlast, "0|1|0|0|1", "2|2|0|1|1", 56, {{{"type", "damage"}, {"target", "target"}, {"amount", 15}}}, 1),
      skill(kPierce, "0|0|0|0|0", "1|1|0|1|1", 56,
            {{{"type", "piercing_damage"}, {"target", "target"}, {"amount", 15}}}),
      skill(kGuard, "0|0|0|0|0", "1|0|0|1|3", 7,
            {{{"type", "shield"}, {"target", "self"}, {"amount", 25}},
             {{"type", "damage_reduction"}, {"target", "self"}, {"amount", 10}, {"turns", 1}}}),
      skill(kMeleeStun, "0|0|0|0|0", "2|3|0|1|1", 56,
            {{{"type", "stun"}, {"target", "target"}, {"turns", 1}, {"classes", {3}}}}),
      skill(kFullStun, "0|0|0|0|0", "2|3|0|1|1", 56, {{{"type", "stun"}, {"target", "target"}, {"turns", 1}}}),
      skill(kDodge, "0|0|0|0|0", "1|0|0|1|3", 7,
            {{{"type", "invulnerable"}, {"target", "self"}, {"turns", 1}, {"from", "enemy"}}}),
      skill(kMend, "0|0|0|0|0", "2|0|0|1|2", 7, {{{"type", "heal"}, {"target", "target"}, {"amount", 30}}}),
      skill(kBurn, "0|0|0|0|0", "2|4|0|1|1", 56,
            {{{"type", "affliction_damage"}, {"target", "target"}, {"amount", 10}, {"turns", 2}}}),
      skill(kRaise, "0|0|0|0|0", "2|0|0|1|2", 7, {{{"type", "revive"}, {"target", "target"}, {"amount", 40}}}),
      skill(kKindle, "0|0|0|0|0", "2|0|1|2|3", 7,
            {{{"type", "transform"}, {"target", "self"}, {"form", 1}, {"turns", 2}, {"background", 7}},
             {{"type", "replace"}, {"target", "self"}, {"skill", kStrike}, {"with", kEmber}, {"turns", 2}}}),
      skill(kEmber, "0|0|0|0|0", "1|1|0|1|1", 56,
            {{{"type", "damage"}, {"target", "target"}, {"amount", 35}},
             {{"type", "restore"}, {"target", "self"}, {"skill", kStrike}}}),
      skill(kBrand, "0|0|0|0|0", "2|2|0|1|1", 56,
            {{{"type", "damage"}, {"target", "target"}, {"amount", 10}},
             {{"type", "vulnerable"}, {"target", "target"}, {"amount", 5}, {"turns", 3}, {"reuse", true}}}),
      skill(kUniqueJab, "0|0|0|0|0", "1|1|1|1|1", 56, {{{"type", "damage"}, {"target", "target"}, {"amount", 10}}}),
      skill(kSweep, "0|0|0|0|0", "1|2|0|1|1", 56, {{{"type", "damage"}, {"target", "enemies"}, {"amount", 10}}}, 0,
            1),
      skill(kSlow, "0|0|0|0|0", "2|3|0|1|1", 56, {{{"type", "cooldown_increase"}, {"target", "target"}, {"amount", 1}}}),
      skill(kSap, "0|0|0|0|0", "2|3|0|1|1", 56,
            {{{"type", "energy_drain"}, {"target", "target"}, {"amount", 1}, {"kind", 0}}}),
      skill(kSoak, "0|0|0|0|2", "2|2|0|1|1", 56, {{{"type", "damage"}, {"target", "target"}, {"amount", 5}}}),
  });
  return server::battle::SkillBook(skills);
}

// Both teams with the same four skills per character, 5 energy of each kind, turn 0 at time 1000.
inline server::battle::Match duel(std::initializer_list<long long> skills = {kStrike, kBlast, kPierce, kGuard}) {
  server::battle::Match match{.id = 1, .kind = 0, .turn = 0, .turnStartTime = 1000, .seed = 7};
  for (int side = 0; side < 2; ++side) {
    match.sides[side].player = side == 0 ? kFirst : kSecond;
    match.sides[side].energy = {5, 5, 5, 5};
    for (int k = 0; k < server::battle::kTeamSize; ++k) {
      auto& fighter = match.sides[side].team[k];
      fighter.character = side * 3 + k + 1;
      for (const long long id : skills) fighter.skills.push_back({id, 0});
    }
  }
  return match;
}

inline Json use(long long who, long long what, long long to) {
  return Json{{"use_skill", {{"who", who}, {"what", what}, {"to", to}}}};
}
inline Json pay(long long a, long long b, long long c, long long d) {
  return Json{{"chakra_debt", {{"0", a}, {"1", b}, {"2", c}, {"3", d}}}};
}
inline Json trade(long long a, long long b, long long c, long long d, long long wanted) {
  return Json{{"chakra_exchange", {{"0", a}, {"1", b}, {"2", c}, {"3", d}, {"for", wanted}}}};
}

}  // namespace battle_book
