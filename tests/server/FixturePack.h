#pragma once
// A small built content pack written for a test: a few records of every kind, members for
// forge and the battle rules mixed in, and tiny stand-in bytes for each picture and sound.
#include <filesystem>
#include <string>

namespace fixture {

void writePack(const std::filesystem::path& dir);

// Replaces one file of the pack, or removes it when text is empty.
void replaceFile(const std::filesystem::path& dir, const std::string& relativePath, const std::string& text);

// The bytes written for a pack file that is not a catalog file.
std::string fileBytes(const std::string& relativePath);

}  // namespace fixture
