/*
 * Plays one turn on a copy of the match. Turn::read checks the whole action list against the match
 * as it stood, gathers the uses, the exchange and the payment, and has pay settle the cost; play
 * then carries the uses out through Resolver. read must come first, since it fills the pool and
 * the uses that play works from. A fault found while reading is returned as text and leaves the
 * match unchanged. After the uses, play judges the match, opens the next turn and judges again.
 */
#include "server/core/battle/Rules.h"

#include <algorithm>
#include <set>

#include "server/core/battle/Conditions.h"
#include "server/core/battle/RandomSource.h"
#include "server/core/battle/Resolver.h"
#include "wire/Fields.h"

namespace server::battle {
namespace {

using wire::Json;
using Energy = std::array<long long, kEnergyKinds>;

// The cost holds kinds 0 to 3 and, at index 4, the units payable in any kind. An effect re-use
// leaves it at zero, so pay does not drop it.
struct Use {
  bool isSkill = true;
  int who = 0;
  long long skill = 0;
  std::vector<int> targets;
  std::array<long long, 5> cost{};
};

// The members of an action's object, each a whole number; nothing unless the object holds
// exactly these keys.
std::optional<std::vector<long long>> numbersOf(const Json& object, std::initializer_list<const char*> keys) {
  // Equal size plus every key found leaves no room for an extra key. The numbers come back in the
  // order of keys, which the callers index by.
  if (!object.is_object() || object.size() != keys.size()) return std::nullopt;
  std::vector<long long> numbers;
  for (const char* key : keys) {
    const auto found = object.find(key);
    if (found == object.end()) return std::nullopt;
    const auto number = wire::toWhole(*found);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

bool teamDefeated(const PlayerSide& side) {
  return std::none_of(side.team.begin(), side.team.end(), [](const Fighter& fighter) { return fighter.alive(); });
}

// The fixed rule for random costs left unpaid by the player: one unit at a time from the kind
// held most, the lower kind first on a tie. False, with pool unchanged, when it cannot pay.
bool payRandom(Energy& pool, long long units) {
  // Works on a copy so that failing halfway leaves pool alone. With 2, 3, 0, 1 held and 3 units
  // due it takes kinds 1, 0 and 1, leaving 1, 1, 0, 1; max_element returns the first maximum,
  // which settles ties.
  Energy paid = pool;
  for (long long unit = 0; unit < units; ++unit) {
    const auto most = std::max_element(paid.begin(), paid.end());
    if (*most <= 0) return false;
    --*most;
  }
  pool = paid;
  return true;
}

class Turn {
 public:
  Turn(const Match& match, int side, const SkillBook& book) : match_(match), side_(side), book_(book) {}

  std::string read(const Json& actions) {
    if (!actions.is_array()) return "the actions are no list";
    pool_ = match_.sides[side_].energy;
    for (const Json& action : actions) {
      if (!action.is_object() || action.size() != 1) return "an action is not one named object";
      const std::string& name = action.begin().key();
      const Json& body = action.begin().value();
      std::string fault = name == "chakra_exchange" ? exchange(body)
                          : name == "chakra_debt"   ? debt(body)
                          : name == "use_skill"     ? useSkill(body)
                          : name == "use_effect"    ? useEffect(body)
                                                    : "unknown action " + name;
      if (!fault.empty()) return fault;
    }
    // Paid last, so an exchange helps a skill use wherever it stands in the list.
    return pay();
  }

  Match play(long long now) {
    Match next = match_;
    next.sides[side_].energy = pool_;
    // Cooldowns fall before the uses set new ones, and read tests them before they fall: a
    // cooldown of 1 set now blocks the next own turn and is 0 after it.
    for (Fighter& fighter : next.sides[side_].team) {
      for (SkillSlot& owned : fighter.skills) owned.cooldown = std::max(0LL, owned.cooldown - 1);
    }
    Resolver resolver(next, book_);
    for (const Use& use : uses_) {
      // An earlier use of this turn may have defeated this character since read checked it.
      if (!next.at(use.who).alive()) continue;
      if (!use.isSkill) {
        resolver.reuse(use.who, use.skill, use.targets);
        continue;
      }
      for (SkillSlot& owned : next.at(use.who).skills) {
        if (owned.id == use.skill) owned.cooldown = book_.of(use.skill)->sheet.cooldown;
      }
      std::vector<int> targets;
      for (const int target : use.targets) {
        // Reach is asked again on the changed match, because earlier uses may have put a target
        // out of reach. With none left the skill still runs, for its effects on the user or a
        // whole team.
        const auto reachable = targetsOf(next, book_, use.who, *book_.of(use.skill));
        if (std::find(reachable.begin(), reachable.end(), target) != reachable.end()) targets.push_back(target);
      }
      resolver.useSkill(use.who, use.skill, targets);
    }
    const PlayerId actor = next.sides[side_].player;
    ++next.turn;
    next.turnStartTime = now;
    judge(next, actor);
    // A match decided by the uses stops here, before the coming side's parts tick or its energy is
    // drawn.
    if (next.winner) return next;
    const int coming = next.onTurn();
    resolver.startTurn(coming);
    for (const Fighter& fighter : next.sides[coming].team) {
      // Comes after startTurn, so a fighter defeated by a repeating part brings no energy.
      if (fighter.alive()) ++next.sides[coming].energy[draw(next.seed, kEnergyKinds)];
    }
    judge(next, actor);
    return next;
  }

 private:
  // A team all defeated loses; when both fall in one turn, the player who acted wins.
  static void judge(Match& match, PlayerId actor) {
    const bool first = teamDefeated(match.sides[0]), second = teamDefeated(match.sides[1]);
    if (first && second) match.winner = actor;
    else if (first) match.winner = match.sides[1].player;
    else if (second) match.winner = match.sides[0].player;
  }

  std::string exchange(const Json& body) {
    const auto numbers = numbersOf(body, {"0", "1", "2", "3", "for"});
    if (!numbers || exchanged_) return "an exchange is malformed or repeated";
    long long given = 0;
    for (int kind = 0; kind < kEnergyKinds; ++kind) {
      const long long units = (*numbers)[kind];
      if (units < 0 || units > pool_[kind]) return "an exchange gives what the pool does not hold";
      given += units;
    }
    const long long wanted = (*numbers)[kEnergyKinds];
    // All checks come before pool_ changes. Giving 3 of kind 0 and 2 of kind 1 for kind 2 passes,
    // as 3 + 2 is 5, and adds one unit of kind 2.
    if (given != 5 || wanted < 0 || wanted >= kEnergyKinds) return "an exchange is not five for one";
    for (int kind = 0; kind < kEnergyKinds; ++kind) pool_[kind] -= (*numbers)[kind];
    ++pool_[wanted];
    exchanged_ = true;
    return "";
  }

  std::string debt(const Json& body) {
    const auto numbers = numbersOf(body, {"0", "1", "2", "3"});
    if (!numbers || payment_) return "a payment is malformed or repeated";
    Energy paid{};
    for (int kind = 0; kind < kEnergyKinds; ++kind) {
      if ((*numbers)[kind] < 0) return "a payment is negative";
      paid[kind] = (*numbers)[kind];
    }
    payment_ = paid;
    return "";
  }

  std::string useSkill(const Json& body) {
    const auto numbers = numbersOf(body, {"who", "what", "to"});
    if (!numbers) return "a skill use is malformed";
    const long long who = (*numbers)[0], what = (*numbers)[1], to = (*numbers)[2];
    if (who < side_ * kTeamSize || who >= (side_ + 1) * kTeamSize) return "a skill use names no own character";
    const int user = static_cast<int>(who);
    const Fighter& fighter = match_.at(user);
    if (!fighter.alive() || !users_.insert(user).second) return "a character is defeated or acts twice";
    if (what < 0 || what >= static_cast<long long>(fighter.skills.size())) return "no such skill";
    const SkillSlot& owned = fighter.skills[static_cast<std::size_t>(what)];
    const SkillRule* skill = book_.of(owned.id);
    // Checked on the match before the turn, so a use cannot build on what an earlier one in the
    // list will do.
    if (!skill || owned.cooldown > 0 || !canUse(match_, book_, user, *skill)) return "the skill cannot be used now";
    const std::vector<int> reachable = targetsOf(match_, book_, user, *skill);
    if (std::find(reachable.begin(), reachable.end(), to) == reachable.end()) return "the target cannot be taken";
    Use use{.who = user, .skill = owned.id, .cost = skill->sheet.chakra};
    // A multiple skill takes every reachable slot, yet "to" must still be one of them.
    use.targets = skill->sheet.targetMultiple ? reachable : std::vector<int>{static_cast<int>(to)};
    uses_.push_back(std::move(use));
    return "";
  }

  std::string useEffect(const Json& body) {
    const auto numbers = numbersOf(body, {"who", "what", "effectID", "to"});
    if (!numbers) return "an effect re-use is malformed";
    const long long who = (*numbers)[0], what = (*numbers)[1], id = (*numbers)[2], to = (*numbers)[3];
    if (who < side_ * kTeamSize || who >= (side_ + 1) * kTeamSize || !match_.at(static_cast<int>(who)).alive()) {
      return "an effect re-use names no living own character";
    }
    const SkillRule* skill = book_.of(what);
    if (!skill || !skill->reusable() || !reused_.insert(id).second) return "the effect cannot be re-used";
    Use use{.isSkill = false, .who = static_cast<int>(who), .skill = what};
    for (int slot = 0; slot < kSlots; ++slot) {
      for (const Effect& effect : match_.at(slot).effects) {
        if (effect.id == id && effect.skill == what && effect.ownerSlot == who) use.targets.push_back(slot);
      }
    }
    // A slot number must be that of a carrier; -1 and -2 name no slot and need just one carrier
    // found.
    const bool aimed = to >= 0 ? std::find(use.targets.begin(), use.targets.end(), to) != use.targets.end()
                               : (to == -1 || to == -2) && use.targets.size() > 0;
    if (!aimed) return "the effect does not lie there";
    uses_.push_back(std::move(use));
    return "";
  }

  // With a payment, fixed costs come off use by use, random costs add up, and the payment must
  // equal their sum. Without one, payRandom settles them in list order, and a cheaper use can
  // still be paid after a dropped one.
  std::string pay() {
    Energy pool = pool_;
    long long random = 0;
    std::vector<Use> kept;
    for (const Use& use : uses_) {
      // A fresh copy for each use, so a dropped one takes nothing from the pool.
      Energy after = pool;
      bool affordable = true;
      for (int kind = 0; kind < kEnergyKinds; ++kind) {
        after[kind] -= use.cost[kind];
        affordable = affordable && after[kind] >= 0;
      }
      if (!payment_) affordable = affordable && payRandom(after, use.cost[4]);
      if (!affordable) {
        if (payment_) return "a skill is not paid for";
        continue;  // a turn ended by the clock drops what it cannot pay
      }
      pool = after;
      random += use.cost[4];
      kept.push_back(use);
    }
    if (payment_) {
      long long paid = 0;
      for (int kind = 0; kind < kEnergyKinds; ++kind) {
        pool[kind] -= (*payment_)[kind];
        paid += (*payment_)[kind];
        if (pool[kind] < 0) return "the payment exceeds the pool";
      }
      if (paid != random) return "the payment does not equal the random costs";
    }
    uses_ = std::move(kept);
    pool_ = pool;
    return "";
  }

  const Match& match_;
  const int side_;
  const SkillBook& book_;
  Energy pool_{};
  bool exchanged_ = false;
  std::optional<Energy> payment_;
  std::set<int> users_;
  std::set<long long> reused_;
  std::vector<Use> uses_;
};

}  // namespace

TurnOutcome playTurn(const Match& match, PlayerId actor, const Json& actions, const SkillBook& book, long long now) {
  if (match.winner) return {std::nullopt, "the match has ended"};
  const std::optional<int> side = match.sideOf(actor);
  if (!side || *side != match.onTurn()) return {std::nullopt, "the player is not on turn"};
  Turn turn(match, *side, book);
  std::string fault = turn.read(actions);
  if (!fault.empty()) return {std::nullopt, std::move(fault)};
  return {turn.play(now), ""};
}

std::optional<Match> passStalledTurn(const Match& match, const SkillBook& book, long long now) {
  // The turn passes after more than kStallSeconds; at exactly that many it still runs.
  if (match.winner || now - match.turnStartTime <= kStallSeconds) return std::nullopt;
  // An empty list holds no fault and the player named is the one on turn, so playTurn gives a
  // match. Nothing is used, but cooldowns, repeats and energy go on as in any turn.
  return playTurn(match, match.sides[match.onTurn()].player, Json::array(), book, now).match;
}

// Does not ask whose turn it is. An ended match, or a player who is on neither side, gives
// nothing.
std::optional<Match> surrender(const Match& match, PlayerId loser) {
  const std::optional<int> side = match.sideOf(loser);
  if (match.winner || !side) return std::nullopt;
  Match ended = match;
  ended.winner = match.sides[1 - *side].player;
  return ended;
}

}  // namespace server::battle
