#pragma once
// The digest table the start-up brings the cache up to date with ("get/hashtable/"): client
// pictures and sounds by name, one digest per picture atlas and default picture, and the
// record hashes of every catalog kind in id order.
#include <QString>

#include <array>
#include <optional>
#include <string_view>

#include "wire/Json.h"

namespace DigestTable {

inline constexpr std::array<std::string_view, 2> kClientFileKeys{"assets", "audios"};
inline constexpr std::array<std::string_view, 10> kPictureKeys{
    "facepics",  "renderpics", "trfacepics", "trrenderpics",    "renderbackgroundpics",
    "skillpics", "effectpics", "rankpics",   "default_userpic", "default_clanpic"};

// Why the start-up cannot use the table, or nothing when every key is there in its form:
// the client-file objects map names to {"hash": text, "requireCheck": number}, the picture
// digests are texts and each catalog kind is an array of texts.
std::optional<QString> problemWith(const wire::Json& table);

// The files the table announces: an array its length (missions twice, record and picture),
// an object its members, a digest one. Only the keys above count: nothing would load a
// file announced under any other key.
int countAnnouncedFiles(const wire::Json& table);

// The digest of a picture key, "" when absent.
QString pictureDigest(const wire::Json& table, std::string_view key);

}  // namespace DigestTable
