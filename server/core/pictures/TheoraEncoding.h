#pragma once
// Writes frames as an Ogg Theora video at a steady rate: each frame is held for as many
// video frames as its time covers, at least one; the held ones are sent as repeats, which
// cost almost nothing. Transparent pixels show black.
#include <optional>
#include <string>
#include <vector>

#include "server/core/pictures/Raster.h"

namespace server::pictures {

inline constexpr int kVideoFramesPerSecond = 25;
// Ten minutes.
inline constexpr long long kMostVideoFrames = 10LL * 60 * kVideoFramesPerSecond;

// The longest side our video player takes.
inline constexpr int kMostVideoSide = 4096;

// Every frame the same size. Nothing for no frames, a side longer than kMostVideoSide or a
// video longer than kMostVideoFrames.
std::optional<std::string> encodeOgv(const std::vector<Frame>& frames);

}  // namespace server::pictures
