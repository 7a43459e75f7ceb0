/*
 * Writes a small content pack to disk from tables held in the program: JSON texts go under
 * catalog/, the listed pictures and sounds get generated bytes, and a stamp file goes to the root.
 * writePack sends each of them through write, with fileBytes supplying the media content. Since
 * those bytes depend on the path alone, a test can compute them again and compare them with what a
 * server sends. replaceFile changes a pack that is already on disk. The folder passed in is the
 * only state the functions share.
 */
#include "FixturePack.h"

#include <fstream>

namespace fixture {
namespace {

namespace fs = std::filesystem;

// File names here are relative to catalog/. Records point at each other by id, so ids must change
// together: skill 1 has character_owner 1 and replace_to 2, skill 2 has replace_back 1, and
// mission 2 requires mission 1. The records also vary in form: public is 1 for one character and
// true for the other, and position is present in mission 1 but absent from mission 2.
const struct {
  const char* file;
  const char* text;
} kCatalog[] = {
    {"characters.json", R"([
      {"id_character": 1, "name": "Orla Venn", "descriptions": {"en": "A [b]tidecaller[/b].", "pt": "Uma invocadora."},
       "tags": "1|3", "position": 2, "public": 1, "secret": 0, "default_renderbg": 1,
       "art": {"color": "#204060", "accent": "#e0b050", "emblem": "spell"}},
      {"id_character": 2, "name": "Brakk", "descriptions": {"en": "Stone fist.", "pt": "Punho de pedra."},
       "tags": "1", "position": 1, "public": true, "default_renderbg": 1, "transformation": 1,
       "art": {"color": "#603020", "accent": "#a0a0a0", "emblem": "fist"}}
    ])"},
    {"skills.json", R"([
      {"id_skill": 1, "name": "Undertow", "descriptions": {"en": "Pulls.", "pt": "Puxa."}, "character_owner": 1,
       "tags": "", "chakra": "0|1|0|0|1", "cooldown": 1, "classes": "1|0|0|0|0", "substitute": 0,
       "replace_to": 2, "replace_back": null, "targetType": 4, "targetMultiple": 0, "canUse": 1,
       "effects": [{"type": "damage", "amount": 25}], "art": {"kind": "spell"}},
      {"id_skill": 2, "name": "Riptide", "descriptions": {"en": "Pulls harder.", "pt": "Puxa mais."},
       "character_owner": null, "tags": "", "chakra": "0|2|0|0|0", "cooldown": 0, "classes": "1|1|0|0|0",
       "substitute": 1, "replace_to": null, "replace_back": 1, "targetType": 4, "targetMultiple": 1, "canUse": 0.5}
    ])"},
    {"ranks.json", R"([{"id_rank": 1, "names": {"en": "Pebble", "pt": "Seixo"}}])"},
    {"titles.json", R"([
      {"id_title": 0, "names": {"en": "Wanderer", "pt": "Andarilho"}},
      {"id_title": 1, "names": {"en": "Tide Keeper", "pt": "Guardiao da Mare"}}
    ])"},
    {"tags.json", R"([{"id_tag": 1, "names": {"en": "Coast", "pt": "Costa"}, "type": 2}])"},
    {"classes.json", R"([{"id_class": 1, "names": {"en": "Energy", "pt": "Energia"}}])"},
    {"manual.json", R"([{"id_manual_item": 1, "description": "[center]How to play[/center]"}])"},
    {"render_backgrounds.json", R"([{"id_render_background": 1, "public": 0, "art": {"top": "#101820", "bottom": "#203040"}}])"},
    {"missions.json", R"([
      {"id_mission": 1, "names": {"en": "Low Tide", "pt": "Mare Baixa"},
       "descriptions": {"en": "Win on the coast.", "pt": "Venca na costa."}, "location": 1, "era": 1,
       "required_mission": "", "required_level": 3, "position": 5, "hasImage": 1,
       "goals": [{"id_mission_goal": 1, "description_en": "Win 3 matches", "description_pt": "Venca 3 partidas",
                  "amount": 3, "art": "x"},
                 {"id_mission_goal": 2, "description_en": "Use Undertow", "description_pt": "Use Undertow",
                  "amount": 0.5}],
       "rewards": [{"reward_type": 0, "reward_id": 2}, {"reward_type": 1, "reward_id": 1}],
       "art": {"color": "#305070"}},
      {"id_mission": 2, "names": {"en": "Quiet", "pt": "Quieto"}, "descriptions": {"en": "-", "pt": "-"},
       "location": 1, "era": 1, "required_mission": "1", "required_level": 1, "hasImage": 0,
       "goals": null, "rewards": []}
    ])"},
    {"client_assets.json", R"([{"name": "banners", "requireCheck": 1}, {"name": "eye", "requireCheck": 0}])"},
    {"client_audio.json", R"([{"name": "sfx_click", "requireCheck": 1}, {"name": "main_theme", "requireCheck": 1}])"},
};

// Paths are relative to the pack root and also decide the content: the ending picks the signature
// and the path itself is the tail, so renaming an entry changes its bytes. The client_assets and
// client_audio names match the records in client_assets.json and client_audio.json.
const char* const kFiles[] = {
    "pictures/facepics.png",       "pictures/renderpics.png",      "pictures/tr_facepics.png",
    "pictures/tr_renderpics.png",  "pictures/renderpic_background.png", "pictures/skillpics.png",
    "pictures/effectpics.png",     "pictures/rankpics.png",        "pictures/default_userpic.png",
    "pictures/default_clanpic.png", "pictures/missions/mission1.png", "client_assets/banners.png",
    "client_assets/eye.png",       "client_audio/sfx_click.wav",   "client_audio/main_theme.ogg",
};

// An existing file is replaced whole, because opening the stream truncates it. The stream is a
// temporary, so it is flushed and closed before write returns and the file can be read at once.
void write(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  // Binary mode keeps the line-end bytes in the PNG signature from being translated on Windows.
  std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace

// Any path that ends in neither .png nor .wav gets the OggS signature. For example,
// client_audio/main_theme.ogg gives 4 signature bytes, one NUL and the 27 characters of the path,
// 32 bytes in all.
std::string fileBytes(const std::string& relativePath) {
  // Distinct bytes per file, with a NUL inside so nothing treats them as text.
  const std::string signature = relativePath.ends_with(".png")   ? "\x89PNG\r\n\x1a\n"
                                : relativePath.ends_with(".wav") ? "RIFF\x10\x01\x02\x03WAVE"
                                                                 : "OggS";
  // The NUL is added with an explicit count because a C string literal would end at it when
  // converted to std::string.
  return signature + std::string(1, '\0') + relativePath;
}

// The folder need not exist, since write creates the parents. Files of other names already in it
// are left alone.
void writePack(const fs::path& dir) {
  for (const auto& entry : kCatalog) write(dir / "catalog" / entry.file, entry.text);
  for (const char* file : kFiles) write(dir / file, fileBytes(file));
  write(dir / "forge.stamp", "content pack built\n");
}

// The path starts at the pack root, so a catalog file needs its folder, as in catalog/skills.json.
// Removing a file that is not there is no error.
void replaceFile(const fs::path& dir, const std::string& relativePath, const std::string& text) {
  if (text.empty()) {
    fs::remove(dir / relativePath);
  } else {
    write(dir / relativePath, text);
  }
}

}  // namespace fixture
