/*
 * Walks the client_audio list of the catalog and writes one file per usable entry. The name alone
 * decides what is made: it selects the generator, the extension and the format.
 */
#include "sounds/Sounds.h"

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "sounds/Effects.h"
#include "sounds/SoundFiles.h"
#include "sounds/Themes.h"
#include "wire/CompactJson.h"

namespace forge {
namespace {

// A name becomes a file name, so only plain names are taken: nothing in the catalog can
// reach outside client_audio/.
std::optional<std::string> plainName(const wire::Json& entry) {
  // The order counts: the entry must be an object that has the key before the key is looked up.
  if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) return std::nullopt;
  const std::string name = entry["name"].get<std::string>();
  if (name.empty()) return std::nullopt;
  for (const char c : name) {
    const bool plain =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    // Dots are refused too, so the extension added later is the only one in the file name.
    if (!plain) return std::nullopt;
  }
  return name;
}

}  // namespace

void forgeSounds(const ForgeCatalog& catalog, const std::filesystem::path& outDir) {
  const auto dir = outDir / "client_audio";
  std::filesystem::create_directories(dir);
  for (const auto& entry : catalog.load("client_audio")) {
    const auto name = plainName(entry);
    if (!name) {
      std::cerr << "forge: skipping a client_audio entry without a plain name: " << wire::compact(entry) << "\n";
      continue;
    }
    // Both the extension and the format follow from this flag and must stay in step. A name
    // unknown to effect() or theme() still gets a file, with their fallback sound.
    const bool isEffect = name->starts_with("sfx_");
    const auto path = dir / (*name + (isEffect ? ".wav" : ".ogg"));
    const std::string error = isEffect ? writeSound(path, effect(*name), SoundFormat::Wav16)
                                       : writeSound(path, theme(*name), SoundFormat::OggVorbis);
    if (!error.empty()) {
      std::cerr << "forge: cannot write " << path.string() << ": " << error << "\n";
      // A bad entry is skipped, but a failed write ends the whole program; files written before it
      // stay.
      std::exit(1);
    }
  }
}

}  // namespace forge
