/*
 * Builds the action objects of a turn and reads them back. Each builder wraps its body under the
 * single key that names the kind; kindOf and field accept just that one-key shape and answer
 * anything else with an empty text or -1, so callers can test an action without checking it first.
 */
#include "ingame/battle/turn/TurnActions.h"

#include "wire/Fields.h"

namespace turn_actions {

namespace {

// Zero amounts are written too, so the keys "0" to "3" are there for dropPayment to read back.
wire::Json counts(const Counts& amounts) {
  wire::Json object = wire::Json::object();
  for (std::size_t kind = 0; kind < amounts.size(); ++kind) object[std::to_string(kind)] = amounts[kind];
  return object;
}

}  // namespace

wire::Json exchange(const Counts& given, qint64 wanted) {
  wire::Json body = counts(given);
  body["for"] = wanted;
  return {{kExchange, body}};
}

wire::Json payment(const Counts& paid) { return {{kPayment, counts(paid)}}; }

wire::Json useSkill(qint64 who, qint64 what, qint64 to) {
  wire::Json body = wire::Json::object();
  body["who"] = who;
  body["what"] = what;
  body["to"] = to;
  return {{kUseSkill, body}};
}

wire::Json useEffect(qint64 who, qint64 what, qint64 effectId, qint64 to) {
  wire::Json body = wire::Json::object();
  body["who"] = who;
  body["what"] = what;
  body["effectID"] = effectId;
  body["to"] = to;
  return {{kUseEffect, body}};
}

std::string kindOf(const wire::Json& action) {
  if (!action.is_object() || action.size() != 1) return {};
  return action.begin().key();
}

// For a re-use's "to", -1 is also a real value, so there it does not prove the member is missing.
qint64 field(const wire::Json& action, const char* key) {
  if (!action.is_object() || action.size() != 1) return -1;
  const wire::Json& body = action.begin().value();
  if (!body.is_object() || !body.contains(key)) return -1;
  return wire::toWhole(body[key]).value_or(-1);
}

}  // namespace turn_actions
