#pragma once
// The action objects of a turn's "actions" list, each a one-key object with whole numbers and
// its keys in the order the server reads them.
#include <QtGlobal>

#include <array>
#include <string>

#include "wire/Json.h"

namespace turn_actions {

using Counts = std::array<qint64, 4>;

inline const std::string kExchange = "chakra_exchange";
inline const std::string kPayment = "chakra_debt";
inline const std::string kUseSkill = "use_skill";
inline const std::string kUseEffect = "use_effect";

// Five units given (per energy kind) for one unit of kind wanted.
wire::Json exchange(const Counts& given, qint64 wanted);
// Energy of each kind paid toward the booked random costs.
wire::Json payment(const Counts& paid);
// who and to are absolute slots, what the skill's position 0-3 in its row.
wire::Json useSkill(qint64 who, qint64 what, qint64 to);
// to is the carrier's absolute slot, or -1 / -2 for a multiple effect on an enemy / own panel.
wire::Json useEffect(qint64 who, qint64 what, qint64 effectId, qint64 to);

// The action's one key, or an empty text for anything else.
std::string kindOf(const wire::Json& action);
// A member of the action's object as a whole number, or -1.
qint64 field(const wire::Json& action, const char* key);

}  // namespace turn_actions
