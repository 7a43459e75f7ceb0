#include "server/core/catalog/Roster.h"

#include "server/core/catalog/RecordFlag.h"
#include "wire/CompactJson.h"

namespace server::catalog {

Roster rosterOf(const Catalog& catalog) {
  Roster roster;
  const auto& characters = catalog.records[static_cast<std::size_t>(wire::RecordKind::Character)];
  const long long firstId = wire::info(wire::RecordKind::Character).firstId;
  roster.size = static_cast<long long>(characters.size()) + firstId - 1;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    if (recordFlag(wire::parse(characters[i].text), "public")) {
      roster.publicIds.push_back(firstId + static_cast<long long>(i));
    }
  }
  return roster;
}

}  // namespace server::catalog
