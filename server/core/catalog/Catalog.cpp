#include "server/core/catalog/Catalog.h"

namespace server::catalog {

const ServedRecordText* Catalog::record(wire::RecordKind kind, long long id) const {
  const auto& ofKind = records[static_cast<std::size_t>(kind)];
  // Compared before subtracting: the smallest id minus the first would overflow.
  const long long firstId = wire::info(kind).firstId;
  if (id < firstId) return nullptr;
  const long long index = id - firstId;
  if (index >= static_cast<long long>(ofKind.size())) return nullptr;
  return &ofKind[static_cast<std::size_t>(index)];
}

std::optional<std::string> Catalog::missionPictureHash(long long id) const {
  auto it = missionPictureHashes.find(id);
  if (it == missionPictureHashes.end()) return std::nullopt;
  return it->second;
}

}  // namespace server::catalog
