#pragma once
// How long a search lives unpolled and how far apart the levels of a ladder pair may be.
namespace server::matchmaking {

// A search not polled for this long is dropped; the client polls every 5 s.
inline constexpr long long kSearchLifetimeSeconds = 30;

// Two ladder searchers pair when their levels differ by at most the band of the one who has
// waited less: kBaseLevelBand, and one level more for every kWideningSeconds of waiting.
inline constexpr long long kBaseLevelBand = 2;
inline constexpr long long kWideningSeconds = 10;

inline long long levelBand(long long waitedSeconds) {
  return kBaseLevelBand + (waitedSeconds > 0 ? waitedSeconds / kWideningSeconds : 0);
}

}  // namespace server::matchmaking
