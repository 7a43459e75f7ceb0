/*
 * Turns the reusable effects on a team member into uses ready for the turn: of() filters and
 * converts the effects, and ofPanel() first decides whether the panel takes part at all.
 */
#include "ingame/battle/turn/ReuseActions.h"

#include "ingame/battle/BattleSlots.h"
#include "ingame/battle/panels/BattleHealthBar.h"
#include "ingame/battle/panels/CharacterPanel.h"
#include "wire/Fields.h"

namespace reuse_actions {

namespace {

// A missing key, a string or null counts as false; a number counts as true unless it is 0.
bool truthOf(const wire::Json& entry, const char* key) {
  const auto found = entry.find(key);
  if (found == entry.end()) return false;
  if (found->is_boolean()) return found->get<bool>();
  return found->is_number() && found->get<double>() != 0.0;
}

}  // namespace

std::vector<TurnData::Use> of(const wire::Json& member, int characterSlot, bool ownPanel, bool userIsFirst) {
  std::vector<TurnData::Use> uses;
  if (!member.is_object()) return uses;
  const auto effects = member.find("effects");
  if (effects == member.end() || !effects->is_array()) return uses;
  for (const wire::Json& effect : *effects) {
    if (!effect.is_object() || !truthOf(effect, "reuse")) continue;
    const std::optional<long long> owner = wire::toWhole(effect.value("owner_slot", wire::Json()));
    const std::optional<long long> picture = wire::toWhole(effect.value("effect_pic_id", wire::Json()));
    const std::optional<long long> id = wire::toWhole(effect.value("id_effect", wire::Json()));
    // An effect lacking a whole number in one of the three fields is skipped, and the rest still
    // count.
    if (!owner || !picture || !id) continue;
    if (!battle_slots::isUserCharacterFromAbsoluteSlot(int(*owner), userIsFirst)) continue;
    // A single effect on slot 4 gives 4; a multiple one gives -2 or -1 and ignores the slot.
    const qint64 to = truthOf(effect, "multiple") ? (ownPanel ? -2 : -1) : characterSlot;
    uses.push_back({turn_actions::useEffect(*owner, *picture, *id, to), *picture});
  }
  return uses;
}

std::vector<TurnData::Use> ofPanel(const CharacterPanel& panel, const wire::Json& member, bool ownPanel,
                                   bool userIsFirst) {
  // A member that is no object counts as having no health; testing that first keeps value() from
  // being called on it.
  const bool noHealth = !member.is_object() || wire::toWhole(member.value("health", wire::Json())).value_or(0) <= 0;
  if (panel.dead && panel.health().update_health_to <= 0 && noHealth && !panel.dead_targettable) return {};
  return of(member, panel.character_slot, ownPanel, userIsFirst);
}

}  // namespace reuse_actions
