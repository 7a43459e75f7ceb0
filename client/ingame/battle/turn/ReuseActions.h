#pragma once
// The re-use actions that a state offers during the own turn: one per reusable effect of the
// player's characters, found on the character of one panel.
#include <vector>

#include "ingame/battle/turn/TurnData.h"
#include "wire/Json.h"

class CharacterPanel;

namespace reuse_actions {

// The effects of a team member, in state order: "to" is the carrier's absolute slot, or -2
// (own panel) / -1 (enemy panel) for a multiple effect. The use stands for "effect_pic_id".
std::vector<TurnData::Use> of(const wire::Json& member, int characterSlot, bool ownPanel, bool userIsFirst);

// The same for the member a panel is about to show; none when the panel stays as it is (dead,
// its bar at 0, still without health and not targetable while dead).
std::vector<TurnData::Use> ofPanel(const CharacterPanel& panel, const wire::Json& member, bool ownPanel,
                                   bool userIsFirst);

}  // namespace reuse_actions
