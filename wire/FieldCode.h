#pragma once
// Field codes: a set of ids (unlocked characters, completed missions) written as bits, six
// to a symbol, with run lengths: "3a_" is "aaa_", bits 18 to 23 set, ids 19 to 24 in the set.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace wire {

// The bit text of a code, one '0' or '1' per bit; bit k stands for id k + 1. A code shorter
// than 1024 bits is padded with "000000" blocks (to 1026 bits); a longer one keeps its bits.
// A code comes from outside, so it is bounded by the catalog it indexes: a run repeats its
// symbol at most catalogSize times, and no code gives more bits than 6 × catalogSize or the
// padded length, whichever is more.
std::string parseFieldCode(std::string_view code, std::size_t catalogSize);

// Whether id is in the set: its bit is '1'. False for ids below 1 (an empty team slot is
// id 0) and beyond the end of the bits.
bool fieldCodeHas(std::string_view bits, long long id);

// The shortest code of a set of ids: symbols repeated three times or more are written as a
// run, and zero symbols after the last id are left to the padding. Ids below 1 name nothing
// and are left out; order and repeats do not matter.
std::string encodeFieldCode(std::vector<long long> ids);

}  // namespace wire
