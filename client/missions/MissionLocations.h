#pragma once
// The locations of the missions map, shared by both copies of the missions page: map index i
// stands for the location tag of row i (the pack's location tags), index -1 for all of them.
#include <QPoint>
#include <QtGlobal>

#include <span>

namespace mission_locations {

inline constexpr int kAllLocations = -1;

struct MapLocation {
  qint64 tag;    // the location tag id
  QPoint place;  // the marker's centre on the map picture's 700 x 380 grid
};

std::span<const MapLocation> mapLocations();

// The location tag a map index stands for; -1 (all locations) for -1 and for an index off the map.
qint64 tagOfIndex(int index);

}  // namespace mission_locations
