#pragma once
// One colour per energy kind, in the energy-kind order (HAKUDA, KIDOU, REIRYOKU, ZANPAKUTOU,
// random), as 0xRRGGBB. Everything that shows an energy kind takes its colour from here, so
// icons, counters and costs always agree. Kept free of Qt so any program can include it.
#include <array>
#include <cstdint>

namespace wire {

inline constexpr std::array<std::uint32_t, 5> energyColors = {
    0xe8743b,  // HAKUDA: ember orange, the body's own force
    0x3f8fe0,  // KIDOU: azure, the way of spells
    0x43c08a,  // REIRYOKU: jade, spirit power
    0xb565d9,  // ZANPAKUTOU: violet, the soul of the blade
    0xc3c7cf,  // random: pale steel, any kind
};

}  // namespace wire
