#pragma once
// What a clan's name, abbreviation, role names and bio may hold. Names are shown inside
// markup and split at "|" by the client, so neither may reach them; a bio keeps only web
// links written [url=http(s)://...]text[/url].
#include <cstddef>
#include <string_view>

namespace server::clans {

// Lengths in characters.
inline constexpr std::size_t kMaxClanName = 30;
inline constexpr std::size_t kMaxAbbreviation = 5;
inline constexpr std::size_t kMaxRoleName = 30;
inline constexpr std::size_t kMaxBio = 1000;
// The most bytes kMaxBio characters can take.
inline constexpr std::size_t kMaxBioBytes = 4 * kMaxBio;

enum class NameFault { None, Empty, TooLong, BadCharacter };

// text: UTF-8. Empty, longer than maxChars, or holding "|", a markup character or a control
// character are the faults, in that order.
NameFault nameFault(std::string_view text, std::size_t maxChars);

// The message that refuses a new clan's name or abbreviation; empty when both are good.
std::string_view foundingFault(std::string_view name, std::string_view abbreviation);

// At most kMaxBio characters, no control characters but line breaks and tabs, and "[", "]",
// "<", ">" only as parts of web links.
bool isBio(std::string_view text);

}  // namespace server::clans
