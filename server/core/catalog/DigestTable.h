#pragma once
// The digest table the client synchronises its cache with.
#include <map>
#include <string>
#include <vector>

#include "wire/Json.h"
#include "wire/RecordKind.h"

namespace server::catalog {

struct DigestTableParts {
  wire::Json assets = wire::Json::object();  // client picture name -> {"hash", "requireCheck"}
  wire::Json audios = wire::Json::object();  // client sound name -> {"hash", "requireCheck"}
  std::map<std::string, std::string> pictures;                     // digest key -> MD5 of the file
  std::map<wire::RecordKind, std::vector<std::string>> recordHashes;  // in id order
};

// Exactly the table's members, in its order; parts holds every picture and record kind.
wire::Json digestTable(const DigestTableParts& parts);

}  // namespace server::catalog
