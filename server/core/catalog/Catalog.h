#pragma once
// The catalog as served: built once from the pack at start and never changed after, so
// every request thread reads it without locks.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "wire/Json.h"
#include "wire/RecordKind.h"

namespace server::catalog {

struct ServedRecordText {
  std::string text;  // compact JSON of the record
  std::string hash;
};

struct Download {
  std::string bytes;
  std::string contentType;
};

struct Catalog {
  // Indexed by the kind's enum value, each in id order.
  std::array<std::vector<ServedRecordText>, wire::kRecordKinds.size()> records;
  std::map<long long, std::string> missionPictureHashes;  // missions that have a picture
  std::map<std::string, Download> downloads;              // by download path, e.g. "/get/ranks/rankpics.png"
  std::string digestTable;                                // compact JSON
  // The skills' and missions' pack records as written, "effects" and the goals' "counts"
  // included: the battle rules read them.
  wire::Json skillSources = wire::Json::array();
  wire::Json missionSources = wire::Json::array();

  const ServedRecordText* record(wire::RecordKind kind, long long id) const;
  std::optional<std::string> missionPictureHash(long long id) const;
};

}  // namespace server::catalog
