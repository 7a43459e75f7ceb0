/*
 * Reads single values out of catalog records without failing on odd input. The two local lookups
 * return null for an absent member or a parent that is not an object, and the readers above them
 * check the type and then fall back to a default.
 */
#include "pictures/CatalogArt.h"

#include <cmath>
#include <regex>

#include "pictures/Palette.h"


namespace forge {
namespace {

// The pointer leads into the given object, so it must not outlive it.
const wire::Json* member(const wire::Json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

const wire::Json* artMember(const wire::Json& record, const char* key) {
  const wire::Json* art = member(record, "art");
  return art ? member(*art, key) : nullptr;
}

}  // namespace

int wholeMember(const wire::Json& record, const char* key, int fallback) {
  const wire::Json* value = member(record, key);
  if (!value || !value->is_number()) return fallback;
  const double number = value->get<double>();
  // Checked before the cast, so the value fits an int: 2.0 passes, while 2.5 and 2e9 give the
  // fallback.
  if (!std::isfinite(number) || number != std::floor(number) || std::abs(number) > 1e9) return fallback;
  return static_cast<int>(number);
}

int recordId(const wire::Json& record, const char* idKey, int position) {
  // The fallback 0 fails the test below, so a missing id is treated like a zero or negative one:
  // the first record, position 0, gets 1.
  const int id = wholeMember(record, idKey, 0);
  return id >= 1 ? id : position + 1;
}

QString textMember(const wire::Json& record, const char* key) {
  const wire::Json* value = member(record, key);
  return value && value->is_string() ? QString::fromStdString(value->get<std::string>()) : QString();
}

QString englishMember(const wire::Json& record, const char* key) {
  const wire::Json* value = member(record, key);
  return value ? textMember(*value, "en") : QString();
}

QColor artColor(const wire::Json& record, const char* key, const QColor& fallback) {
  static const std::regex hex("#[0-9a-fA-F]{6}");
  const wire::Json* value = artMember(record, key);
  if (value && value->is_string()) {
    const std::string text = value->get<std::string>();
    // The whole text must match, so a short form such as "#fff" gives the fallback.
    if (std::regex_match(text, hex)) return QColor(QString::fromStdString(text));
  }
  return fallback;
}

CharacterColours characterColours(const wire::Json& character, int id) {
  return {artColor(character, "color", palette::derived(id, 0)),
          artColor(character, "accent", palette::lighter(palette::derived(id, 3), 0.3))};
}

SymbolKind artKind(const wire::Json& record, const char* key, int id) {
  const wire::Json* value = artMember(record, key);
  if (value && value->is_string()) {
    if (const auto kind = symbolKindNamed(value->get<std::string>())) return *kind;
  }
  // The remainder of a negative id is negative, so the count is added before the second remainder:
  // with 10 kinds, -3 would become 7.
  return static_cast<SymbolKind>(((id % symbolKindCount) + symbolKindCount) % symbolKindCount);
}

}  // namespace forge
