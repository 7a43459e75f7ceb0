#include "missions/MissionLocations.h"

#include <array>

namespace mission_locations {
namespace {

// Marrowgate, Saltglass Flats, Thornwater Fen, Ninefold Spires, The Lowvault.
constexpr std::array<MapLocation, 5> kMap = {{
    {10, {150, 250}},
    {11, {330, 300}},
    {12, {240, 120}},
    {13, {470, 110}},
    {14, {560, 260}},
}};

}  // namespace

std::span<const MapLocation> mapLocations() { return kMap; }

qint64 tagOfIndex(int index) {
  if (index < 0 || index >= static_cast<int>(kMap.size())) return -1;
  return kMap[static_cast<std::size_t>(index)].tag;
}

}  // namespace mission_locations
