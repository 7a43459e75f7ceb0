/*
 * Loads the catalog's tables and hands them to the code that draws each group of pictures, one
 * group after another. The characters table is loaded once and shared, as portraits and skill
 * icons both take it.
 */
#include "pictures/Pictures.h"

#include "pictures/ClientPictures.h"
#include "pictures/DefaultPictures.h"
#include "pictures/MissionPictures.h"
#include "pictures/Portraits.h"
#include "pictures/RankBadges.h"
#include "pictures/RenderBackgrounds.h"
#include "pictures/SkillIcons.h"

namespace forge {

void forgePictures(const ForgeCatalog& catalog, const std::filesystem::path& outDir) {
  const auto pictures = outDir / "pictures";
  const wire::Json characters = catalog.load("characters");
  forgePortraits(characters, pictures);
  forgeSkillIcons(catalog.load("skills"), characters, pictures);
  forgeRankBadges(catalog.load("ranks"), pictures);
  forgeRenderBackgrounds(catalog.load("render_backgrounds"), pictures);
  forgeMissionPictures(catalog.load("missions"), pictures);
  forgeDefaultPictures(pictures);
  // Takes outDir itself, since client pictures go beside the pictures folder and not into it.
  forgeClientPictures(catalog.load("client_assets"), outDir);
}

}  // namespace forge
