#pragma once
// The two numberings of a match's six characters: an absolute slot as the match state counts
// them (0-2 the first player's team, 3-5 the second's) and a panel slot as the screen shows
// them (0-2 the own team below, 3-5 the opponent's above).
namespace battle_slots {

constexpr int kPanels = 6;

// The absolute slot that panel slot shows.
constexpr int absoluteSlot(int panelSlot, bool userIsFirst) {
  if (userIsFirst) return panelSlot;
  return panelSlot < 3 ? panelSlot + 3 : panelSlot - 3;
}

// Whether the character of an absolute slot is the player's own.
constexpr bool isUserCharacterFromAbsoluteSlot(int slot, bool userIsFirst) {
  return userIsFirst ? slot >= 0 && slot < 3 : slot >= 3 && slot < 6;
}

}  // namespace battle_slots
