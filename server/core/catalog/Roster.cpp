#include "server/core/catalog/Roster.h"

#include "wire/CompactJson.h"
#include "wire/Fields.h"

namespace server::catalog {
namespace {

// "public" is 1 or true for a character every player has.
bool isPublic(const wire::Json& character) {
  const auto flag = character.find("public");
  if (flag == character.end()) return false;
  if (flag->is_boolean()) return flag->get<bool>();
  return wire::toWhole(*flag).value_or(0) != 0;
}

}  // namespace

Roster rosterOf(const Catalog& catalog) {
  Roster roster;
  const auto& characters = catalog.records[static_cast<std::size_t>(wire::RecordKind::Character)];
  const long long firstId = wire::info(wire::RecordKind::Character).firstId;
  roster.size = static_cast<long long>(characters.size()) + firstId - 1;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    if (isPublic(wire::parse(characters[i].text))) roster.publicIds.push_back(firstId + static_cast<long long>(i));
  }
  return roster;
}

}  // namespace server::catalog
