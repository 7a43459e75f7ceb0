#pragma once
// The four energy kinds in pool order: their names on screen and the node names of their rows.
#include <array>

namespace energy_kinds {

inline constexpr std::array<const char*, 4> kNames{"HAKUDA", "KIDOU", "REIRYOKU", "ZANPAKUTOU"};
inline constexpr std::array<const char*, 4> kNodes{"Taijutsu", "Bloodline", "Ninjutsu", "Genjutsu"};

}  // namespace energy_kinds
