#pragma once
// The rank atlas: one 196 x 196 badge per rank id, 6 a row.
#include <filesystem>

#include "wire/Json.h"

namespace forge {

// Writes rankpics.png into picturesDir. Badges rise with the rank: the metal, the stars,
// then laurels, wings, rays and a crown are added as the id grows.
void forgeRankBadges(const wire::Json& ranks, const std::filesystem::path& picturesDir);

}  // namespace forge
