/*
 * Converts a match between the rules' plain value and the JSON state. matchOf reads a state
 * leniently, putting defaults where a field is absent or of the wrong shape, and stateOf builds
 * the whole state anew from the match and the book. Much of what it writes, such as titles, target
 * masks and canUse, is worked out for the players and not read back. What only the server needs
 * sits under "rules", which servedState removes before the state goes out.
 */
#include "server/core/battle/MatchState.h"

#include "server/core/battle/Conditions.h"
#include "server/core/battle/PartText.h"
#include "wire/Fields.h"

namespace server::battle {
namespace {

using wire::Json;

// Gives a shared null for an absent key or a value that is no object, so lookups can be chained
// without checks. Otherwise the reference points into object, which must outlive it.
const Json& member(const Json& object, const char* key) {
  static const Json kNone;
  if (!object.is_object()) return kNone;
  const auto found = object.find(key);
  return found == object.end() ? kNone : *found;
}

// Anything but an array reads as an empty one, so callers can loop or index up to size() directly.
const Json& list(const Json& object, const char* key) {
  static const Json kEmpty = Json::array();
  const Json& found = member(object, key);
  return found.is_array() ? found : kEmpty;
}

long long whole(const Json& object, const char* key, long long fallback = 0) {
  return object.is_object() ? wire::wholeOr(object, key, fallback) : fallback;
}

// Reads what effectEntry writes. An absent stack count means 1, since 0 would wipe out the
// effect's amounts, and multiple is fetched only from a real boolean because get<bool> throws on
// other types.
Effect effectOf(const Json& entry) {
  Effect effect{.id = whole(entry, "id_effect"),
                .skill = whole(entry, "effect_pic_id"),
                .ownerSlot = static_cast<int>(whole(entry, "owner_slot")),
                .stacks = whole(entry, "stacks", 1),
                .multiple = member(entry, "multiple").is_boolean() && member(entry, "multiple").get<bool>()};
  for (const Json& sub : list(entry, "subeffects")) {
    // A negative index is raised to 0 before the cast, which would otherwise turn it into a huge
    // one. An index past the skill's effects is skipped by the code that uses it. The fallback of
    // -1 turns means until spent, a case effectEntry writes as words instead of a number.
    effect.parts.push_back(LastingPart{.rule = static_cast<std::size_t>(std::max(0LL, whole(sub, "part"))),
                                       .turns = whole(sub, "turns", -1),
                                       .points = whole(sub, "points")});
  }
  return effect;
}

// A character without a health field starts at kFullHealth, not defeated.
Fighter fighterOf(const Json& entry) {
  Fighter fighter{.character = whole(entry, "id_character"), .health = whole(entry, "health", kFullHealth)};
  for (const Json& effect : list(entry, "effects")) fighter.effects.push_back(effectOf(effect));
  for (const Json& skill : list(entry, "skills")) {
    fighter.skills.push_back(SkillSlot{.id = whole(skill, "id_skill"), .cooldown = whole(skill, "current_cooldown")});
  }
  return fighter;
}

// JSON object keys are text, so the skill ids are written as digits and countsFrom turns them
// back.
Json countsOf(const std::map<long long, long long>& counts) {
  Json object = Json::object();
  for (const auto& [skill, count] : counts) object[std::to_string(skill)] = count;
  return object;
}

std::map<long long, long long> countsFrom(const Json& object) {
  std::map<long long, long long> counts;
  if (!object.is_object()) return counts;
  for (const auto& [skill, count] : object.items()) {
    const auto id = wire::toWhole(Json(skill));
    // A key that is no whole number is dropped; a count that is none is kept as 0.
    if (id) counts[*id] = wire::toWhole(count).value_or(0);
  }
  return counts;
}

Json tallyOf(const Tally& tally) {
  return Json{{"uses", countsOf(tally.uses)}, {"hits", countsOf(tally.hits)}, {"healing", countsOf(tally.healing)}};
}

Tally tallyFrom(const Json& object) {
  return Tally{.uses = countsFrom(member(object, "uses")),
               .hits = countsFrom(member(object, "hits")),
               .healing = countsFrom(member(object, "healing"))};
}

// Writes an explicit null when there is no number, so the key is present either way.
Json optionalNumber(const std::optional<long long>& number) { return number ? Json(*number) : Json(nullptr); }

Json effectEntry(const SkillBook& book, const Effect& effect) {
  const SkillRule* skill = book.of(effect.skill);
  Json subeffects = Json::array();
  bool reuse = false;
  for (const LastingPart& part : effect.parts) {
    // Parts the book has no rule for are left out, so they are gone when the written state is read
    // again. The effect itself stays, if need be with no subeffects.
    if (!skill || part.rule >= skill->effects.size()) continue;
    const EffectRule& rule = skill->effects[part.rule];
    // One part whose rule has reuse marks the whole effect.
    reuse = reuse || rule.reuse;
    Json sub{{"title", skill->name},
             {"descriptions", Json::array({partDescription(rule, part, effect.stacks)})},
             {"turns", part.turns < 0 ? Json("until spent") : Json(part.turns)}};
    if (rule.type == "expose") sub["unable_invulnerable"] = true;
    if (rule.type == "invulnerable") sub["invulnerability"] = Json::array({rule.from});
    // part and points, with turns, are what effectOf restores the part from; the text above them
    // is for display.
    sub["part"] = part.rule;
    sub["points"] = part.points;
    subeffects.push_back(std::move(sub));
  }
  return Json{{"owner_slot", effect.ownerSlot}, {"reuse", reuse},          {"multiple", effect.multiple},
              {"effect_pic_id", effect.skill},  {"id_effect", effect.id}, {"stacks", effect.stacks},
              {"subeffects", std::move(subeffects)}};
}

Json skillEntry(const Match& match, const SkillBook& book, int slot, const SkillSlot& owned) {
  const SkillRule* skill = book.of(owned.id);
  // With no rule to describe the skill, its id and cooldown are still written, so both survive the
  // next read.
  if (!skill) return Json{{"id_skill", owned.id}, {"current_cooldown", owned.cooldown}, {"canUse", false}};
  const auto& sheet = skill->sheet;
  // targetType is not the sheet's mask but the part of it that can be aimed at now, so it changes
  // as characters fall or gain effects. canUse leaves the cooldown out, which is why
  // current_cooldown stands beside it.
  return Json{{"id_skill", owned.id},
              {"chakra", sheet.chakra},
              {"classes", sheet.classes},
              {"current_cooldown", owned.cooldown},
              {"cooldown", sheet.cooldown},
              {"targetType", maskOf(targetsOf(match, book, slot, *skill), slot)},
              {"targetMultiple", sheet.targetMultiple},
              {"canUse", canUse(match, book, slot, *skill)}};
}

Json memberEntry(const Match& match, const SkillBook& book, int slot) {
  const Fighter& fighter = match.at(slot);
  Json effects = Json::array();
  for (const Effect& effect : fighter.effects) effects.push_back(effectEntry(book, effect));
  Json skills = Json::array();
  for (const SkillSlot& owned : fighter.skills) skills.push_back(skillEntry(match, book, slot, owned));
  // dta is true for every living character; the search for a reviving teammate runs only for a
  // defeated one.
  return Json{{"id_character", fighter.character},
              {"health", fighter.health},
              {"tr", optionalNumber(formOf(fighter, book))},
              {"tbr", optionalNumber(backgroundOf(fighter, book))},
              {"dta", fighter.alive() || deadTargetable(match, book, slot)},
              {"effects", std::move(effects)},
              {"skills", std::move(skills)}};
}

}  // namespace

std::optional<int> Match::sideOf(PlayerId player) const {
  for (int side = 0; side < 2; ++side) {
    if (sides[side].player == player) return side;
  }
  return std::nullopt;
}

// The loops stop at the shorter of the array and the team, so extra entries are ignored and absent
// ones leave the defaults of Match.
Match matchOf(const Json& state) {
  Match match{.id = whole(state, "id_match"),
              .kind = whole(state, "match_type"),
              .turn = whole(state, "turn"),
              .turnStartTime = whole(state, "turnStartTime")};
  const Json& players = list(state, "users_state");
  for (std::size_t side = 0; side < 2 && side < players.size(); ++side) {
    PlayerSide& own = match.sides[side];
    own.player = whole(players[side], "id_user");
    const Json& team = list(players[side], "team");
    for (std::size_t k = 0; k < own.team.size() && k < team.size(); ++k) own.team[k] = fighterOf(team[k]);
    const Json& pool = list(players[side], "chakra_pool");
    for (std::size_t kind = 0; kind < own.energy.size() && kind < pool.size(); ++kind) {
      own.energy[kind] = wire::toWhole(pool[kind]).value_or(0);
    }
  }
  const Json& rules = member(state, "rules");
  // The seed uses all 64 bits and may exceed what a long long holds, so it is read as unsigned and
  // not through whole. Any other type leaves it at 0.
  if (const Json& seed = member(rules, "seed"); seed.is_number_unsigned()) match.seed = seed.get<std::uint64_t>();
  match.nextEffectId = whole(rules, "next_effect", 1);
  // A null winner means the match still runs, and match.winner then stays empty.
  if (const Json& winner = member(rules, "winner"); !winner.is_null()) match.winner = wire::toWhole(winner);
  const Json& tallies = list(rules, "tallies");
  for (std::size_t side = 0; side < 2 && side < tallies.size(); ++side) match.sides[side].tally = tallyFrom(tallies[side]);
  return match;
}

// The order of users_state is the order of the sides, which matchOf and the turn's parity both
// rely on. now goes only into matchServerTime; the turn's start comes from the match.
Json stateOf(const Match& match, const SkillBook& book, long long now) {
  Json players = Json::array();
  for (int side = 0; side < 2; ++side) {
    Json team = Json::array();
    // Turns side and place into the absolute slot: side 1, place 2 is slot 5.
    for (int k = 0; k < kTeamSize; ++k) team.push_back(memberEntry(match, book, side * kTeamSize + k));
    players.push_back(Json{{"id_user", match.sides[side].player},
                           {"team", std::move(team)},
                           {"chakra_pool", match.sides[side].energy}});
  }
  return Json{{"users_state", std::move(players)},
              {"turn", match.turn},
              {"turnStartTime", match.turnStartTime},
              {"matchServerTime", now},
              {"chat", nullptr},  // the chat is kept apart and filled in when served
              {"id_match", match.id},
              {"match_type", match.kind},
              {"rules", Json{{"seed", match.seed},
                             {"next_effect", match.nextEffectId},
                             {"winner", optionalNumber(match.winner)},
                             {"tallies", Json::array({tallyOf(match.sides[0].tally), tallyOf(match.sides[1].tally)})}}}};
}

// Works on its own copy, so the caller's state keeps its rules. The result should not go back
// through matchOf to be saved: seed, next effect id, winner and tallies would fall back to
// defaults. The object test is needed because erasing a key from any other JSON type throws.
Json servedState(Json stored) {
  if (stored.is_object()) stored.erase("rules");
  return stored;
}

}  // namespace server::battle
