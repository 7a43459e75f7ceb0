/*
 * Hashes a copy of the state with the chat taken out, so a new chat line alone does not change the
 * digest.
 */
#include "ingame/battle/StateDigest.h"

#include <string>

#include "wire/CompactJson.h"
#include "wire/Digest.h"
#include "wire/Fields.h"

QString stateDigest(const wire::Json& state) {
  wire::Json withoutChat = state;
  withoutChat.erase("chat");
  const std::string turn = std::to_string(wire::wholeOr(state, "turn", 0));
  return QString::fromStdString(wire::md5Hex(wire::md5Hex(wire::compact(withoutChat)) + turn));
}
