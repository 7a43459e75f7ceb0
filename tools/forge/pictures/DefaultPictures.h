#pragma once
// The pictures of players and clans who have not chosen one.
#include <filesystem>

namespace forge {

// Writes default_userpic.png and default_clanpic.png (both 75 x 75) into picturesDir.
void forgeDefaultPictures(const std::filesystem::path& picturesDir);

}  // namespace forge
