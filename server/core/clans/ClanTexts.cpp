/*
 * Checks the texts players write for a clan before they are stored. Names go through one test with
 * a length limit for each use, and founding a clan turns its result into a message. A bio is
 * scanned from left to right, with plain text and links checked by separate rules.
 */
#include "server/core/clans/ClanTexts.h"

namespace server::clans {
namespace {

// Counts UTF-8 code points by skipping continuation bytes, those of the form 10xxxxxx. "é" is the
// bytes C3 A9 and counts as 1; a combining accent counts as a character of its own.
std::size_t characters(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

bool isControl(char c) {
  // Where char is signed, bytes from 0x80 up are negative and would pass as below 0x20, so letters
  // such as "é" would be refused without this cast.
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

bool isMarkup(char c) { return c == '[' || c == ']' || c == '<' || c == '>'; }

// Plain text of a bio: no markup, no control characters but line breaks and tabs.
bool isPlainBioText(std::string_view text) {
  for (const char c : text) {
    if (isMarkup(c)) return false;
    if (isControl(c) && c != '\n' && c != '\t') return false;
  }
  return true;
}

// A link's address: http or https, then no white space, quote or markup.
bool isWebAddress(std::string_view address) {
  std::string_view rest;
  if (address.starts_with("http://")) {
    rest = address.substr(7);
  } else if (address.starts_with("https://")) {
    rest = address.substr(8);
  } else {
    return false;
  }
  if (rest.empty()) return false;
  for (const char c : rest) {
    if (isMarkup(c) || isControl(c) || c == ' ' || c == '"' || c == '\'') return false;
  }
  return true;
}

}  // namespace

NameFault nameFault(std::string_view text, std::size_t maxChars) {
  if (text.empty()) return NameFault::Empty;
  if (characters(text) > maxChars) return NameFault::TooLong;
  for (const char c : text) {
    if (c == '|' || isMarkup(c) || isControl(c)) return NameFault::BadCharacter;
  }
  return NameFault::None;
}

// The name is tested first, so when both texts are bad only the name's message is returned.
std::string_view foundingFault(std::string_view name, std::string_view abbreviation) {
  switch (nameFault(name, kMaxClanName)) {
    case NameFault::Empty: return "Clan Name shouldn't be Empty";
    case NameFault::TooLong: return "Clan Name Size must be between 1 and 30";
    case NameFault::BadCharacter: return "Clan Name may not hold a vertical bar or markup characters";
    case NameFault::None: break;
  }
  switch (nameFault(abbreviation, kMaxAbbreviation)) {
    case NameFault::Empty: return "Abbreviation shouldn't be Empty";
    case NameFault::TooLong: return "Abbreviation Size must be between 1 and 5";
    case NameFault::BadCharacter: return "Abbreviation may not hold a vertical bar or markup characters";
    case NameFault::None: break;
  }
  return {};
}

bool isBio(std::string_view text) {
  if (characters(text) > kMaxBio) return false;
  constexpr std::string_view open = "[url=";
  constexpr std::string_view close = "[/url]";
  while (!text.empty()) {
    const std::size_t start = text.find(open);
    // With no link left, start is npos and substr() yields the whole rest, so the tail is checked
    // before the next line accepts it.
    if (!isPlainBioText(text.substr(0, start))) return false;
    if (start == std::string_view::npos) return true;
    text.remove_prefix(start + open.size());
    const std::size_t addressEnd = text.find(']');
    if (addressEnd == std::string_view::npos || !isWebAddress(text.substr(0, addressEnd))) return false;
    text.remove_prefix(addressEnd + 1);
    const std::size_t end = text.find(close);
    // A link inside a link fails here, since its "[" comes before the first closing tag.
    if (end == std::string_view::npos || !isPlainBioText(text.substr(0, end))) return false;
    text.remove_prefix(end + close.size());
  }
  // Reached when the bio is empty or ends exactly with a link.
  return true;
}

}  // namespace server::clans
