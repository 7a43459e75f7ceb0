#pragma once
// A catalog record as the client receives it: only the members of its kind, in their
// order, and the "hash" the client tests it by. Members for forge or the battle rules
// ("art", "effects", ...) stay on the server.
#include <string>

#include "wire/Json.h"
#include "wire/RecordKind.h"

namespace server::catalog {

// Any kind but Mission.
wire::Json servedRecord(wire::RecordKind kind, const wire::Json& source);

// A mission, its goals and rewards each with their own "hash", and "pichash" the MD5 of
// its picture ("" when it has none).
wire::Json servedMission(const wire::Json& source, const std::string& pictureHash);

}  // namespace server::catalog
