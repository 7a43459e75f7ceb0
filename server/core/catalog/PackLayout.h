#pragma once
// Where each file of the built pack lies and the path the client downloads it from.
#include <array>
#include <string>
#include <string_view>

#include "wire/RecordKind.h"

namespace server::catalog {

// A picture the digest table names by a fixed key.
struct PackPicture {
  std::string_view digestKey;
  std::string_view file;
  std::string_view url;
};

inline constexpr std::array<PackPicture, 10> kPackPictures{{
    {"facepics", "pictures/facepics.png", "/get/characters/facepics.png"},
    {"renderpics", "pictures/renderpics.png", "/get/characters/renderpics.png"},
    {"trfacepics", "pictures/tr_facepics.png", "/get/characters/tr_facepics.png"},
    {"trrenderpics", "pictures/tr_renderpics.png", "/get/characters/tr_renderpics.png"},
    {"renderbackgroundpics", "pictures/renderpic_background.png", "/get/characters/renderpic_background.png"},
    {"skillpics", "pictures/skillpics.png", "/get/skills/skillpics.png"},
    {"effectpics", "pictures/effectpics.png", "/get/skills/effectpics.png"},
    {"rankpics", "pictures/rankpics.png", "/get/ranks/rankpics.png"},
    {"default_userpic", "pictures/default_userpic.png", "/get/user/default_userpic.png"},
    {"default_clanpic", "pictures/default_clanpic.png", "/get/clan/default_clanpic.png"},
}};

inline constexpr std::string_view kPngType = "image/png";

inline std::string catalogFile(wire::RecordKind kind) {
  return "catalog/" + std::string(wire::info(kind).digestKey) + ".json";
}

inline std::string missionPictureFile(long long id) { return "pictures/missions/mission" + std::to_string(id) + ".png"; }
inline std::string missionPictureUrl(long long id) { return "/get/missions/pics/" + std::to_string(id) + ".png"; }

// The client's pictures and sounds: a list of names in the catalog, one file per name.
struct ClientFileKind {
  std::string_view list;       // the pack's list of names
  std::string_view digestKey;  // its object in the digest table
  std::string_view folder;     // of the files in the pack, and of their download paths
  bool sounds;
};

inline constexpr ClientFileKind kClientAssets{"catalog/client_assets.json", "assets", "client_assets", false};
inline constexpr ClientFileKind kClientAudio{"catalog/client_audio.json", "audios", "client_audio", true};

// Short sound effects are plain WAV; music is Ogg Vorbis.
inline bool isSoundEffect(std::string_view name) { return name.substr(0, 4) == "sfx_"; }

inline std::string_view clientFileExtension(const ClientFileKind& kind, std::string_view name) {
  if (!kind.sounds) return ".png";
  return isSoundEffect(name) ? ".wav" : ".ogg";
}

inline std::string_view clientFileType(const ClientFileKind& kind, std::string_view name) {
  if (!kind.sounds) return kPngType;
  return isSoundEffect(name) ? "audio/wav" : "audio/ogg";
}

}  // namespace server::catalog
