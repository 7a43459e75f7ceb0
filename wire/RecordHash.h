#pragma once
// The record hash: the MD5 of a record's fields written as texts and joined, in the field
// order of its kind; missions chain their goals and rewards on top.
#include <string>
#include <string_view>

#include "wire/Json.h"
#include "wire/RecordKind.h"

namespace wire {

// The joined field texts of a record of any kind but Mission.
std::string recordHashText(RecordKind kind, const Json& record);

// The hash a record of this kind should carry (missions by their chain).
std::string recordHash(RecordKind kind, const Json& record);

// Mission: MD5 of (base + goal chain + reward chain). The base is the MD5 of the joined
// fields when the record has every member the base needs, else empty; a missing "position"
// counts as the id. Each chain starts empty and becomes MD5(chain + element "hash") per element.
std::string missionHash(const Json& mission);
std::string hashChain(const Json& elements);

// The test a client makes: the computed hash and the record's own "hash" member both equal
// the expected digest.
bool recordHashMatches(RecordKind kind, const Json& record, std::string_view expected);

}  // namespace wire
