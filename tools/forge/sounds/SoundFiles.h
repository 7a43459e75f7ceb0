#pragma once
#include <filesystem>
#include <string>

#include "sounds/Sound.h"

namespace forge {

enum class SoundFormat { Wav16, OggVorbis };

// Writes the sound as 44.1 kHz stereo. The same samples and file name always give the same
// bytes, in both formats. Returns the reason when it fails, and an empty text when it succeeds.
std::string writeSound(const std::filesystem::path& path, const Sound& sound, SoundFormat format);

}  // namespace forge
