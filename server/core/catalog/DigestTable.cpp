#include "server/core/catalog/DigestTable.h"

#include "server/core/catalog/PackLayout.h"

namespace server::catalog {

wire::Json digestTable(const DigestTableParts& parts) {
  using wire::RecordKind;
  static constexpr RecordKind kRecordOrder[] = {RecordKind::Character, RecordKind::Mission,
                                                RecordKind::Skill,     RecordKind::Title,
                                                RecordKind::Tag,       RecordKind::Rank,
                                                RecordKind::Class,     RecordKind::ManualItem,
                                                RecordKind::RenderBackground};
  wire::Json table = wire::Json::object();
  table["assets"] = parts.assets;
  table["audios"] = parts.audios;
  for (const PackPicture& picture : kPackPictures) {
    const std::string key(picture.digestKey);
    table[key] = parts.pictures.at(key);
  }
  for (RecordKind kind : kRecordOrder) {
    wire::Json hashes = wire::Json::array();
    for (const std::string& hash : parts.recordHashes.at(kind)) hashes.push_back(hash);
    table[std::string(wire::info(kind).digestKey)] = std::move(hashes);
  }
  return table;
}

}  // namespace server::catalog
