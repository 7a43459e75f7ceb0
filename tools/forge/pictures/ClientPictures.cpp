/*
 * Turns a list of picture names into PNG files by looking each name up in a fixed table of drawing
 * functions. Entries are handled one at a time, so a picture is drawn and saved before the next
 * name is checked.
 */
#include "pictures/ClientPictures.h"

#include <QImage>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

#include "pictures/BattleMarks.h"
#include "pictures/ClientBackgrounds.h"
#include "pictures/ClientBanners.h"
#include "pictures/ClientIcons.h"
#include "pictures/PictureFile.h"
#include "pictures/PlayerCard.h"

namespace forge {

void forgeClientPictures(const wire::Json& clientAssets, const std::filesystem::path& outDir) {
  using Drawing = QImage (*)();
  // Only these names become files, so no entry of the list can lead outside the folder.
  static const std::map<std::string, Drawing> drawings = {
      {"banners", banners},
      {"battle_background", battleBackground},
      {"battle_banners", battleBanners},
      {"battle_loading", battleLoading},
      {"character_target", characterTarget},
      {"dead_character", deadCharacter},
      {"eye", eyeIcon},
      {"main_background", mainBackground},
      {"menu_icons", menuIcons},
      {"mute", muteIcon},
      {"page_arrow", pageArrow},
      {"playercard_bg", playerCardBackgrounds},
      {"playercard_renders", playerCardRenders},
      {"skill_use", skillUse},
      {"unmute", unmuteIcon},
  };
  for (const wire::Json& entry : clientAssets) {
    const auto name = entry.is_object() ? entry.find("name") : entry.end();
    // An entry that is not an object, or has no string under "name", leaves the text empty; the
    // table has no such key, so it ends in the error below.
    const std::string text = name != entry.end() && name->is_string() ? name->get<std::string>() : std::string();
    const auto drawing = drawings.find(text);
    if (drawing == drawings.end()) {
      std::cerr << "forge: no drawing for the client picture \"" << text << "\"\n";
      // Files saved for earlier entries stay on disk when the program exits here.
      std::exit(1);
    }
    savePicture(drawing->second(), outDir / "client_assets" / (text + ".png"));
  }
}

}  // namespace forge
