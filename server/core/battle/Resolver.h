#pragma once
// Carries out skills and lasting effects on a match: hits, heals, energy, cooldowns, the
// lasting parts with their turns and stacks, defeat and revival.
#include <array>
#include <functional>
#include <vector>

#include "server/core/battle/Match.h"
#include "server/core/battle/SkillBook.h"

namespace server::battle {

class Resolver {
 public:
  Resolver(Match& match, const SkillBook& book) : match_(match), book_(book) {}

  // The skill of the character at user, aimed at chosen (every target of a multiple skill).
  void useSkill(int user, long long skillId, const std::vector<int>& chosen);
  // The instant effects aimed at "target" of a re-usable effect's skill, again, on its carriers.
  void reuse(int owner, long long skillId, const std::vector<int>& carriers);
  // The start of a side's turn: its lasting parts count down, repeat or end.
  void startTurn(int side);

 private:
  std::vector<int> affected(const EffectRule& rule, int user, const std::vector<int>& chosen) const;
  bool applies(const EffectRule& rule, int user, int target) const;
  void applyInstant(const EffectRule& rule, long long stacks, int user, int target);
  void applyLasting(long long skillId, std::size_t ruleIndex, int user, int target);
  void hit(const EffectRule& rule, long long stacks, int user, int target);
  void defeat(int slot);
  void breakControl(int slot, const EffectRule& stun);
  void endPart(Fighter& carrier, const Effect& effect, const LastingPart& part);
  void dropEffects(Fighter& carrier, const std::function<bool(const Effect&)>& which);
  void pruneEmpty(Fighter& carrier);
  long long randomKind(const std::array<long long, kEnergyKinds>* held);

  // The skill whose effects are being carried out, and the side that owns it: what it does
  // counts in that side's tally.
  Tally& tally() { return match_.sides[ownerSide_].tally; }

  Match& match_;
  const SkillBook& book_;
  long long skill_ = 0;
  int ownerSide_ = 0;
};

}  // namespace server::battle
