#include "server/api/BattleApi.h"

#include <string>

#include "server/api/BodyFields.h"
#include "server/core/battle/ChatText.h"
#include "wire/CompactJson.h"
#include "wire/Digest.h"

namespace server::api {
namespace {

using battle::Seen;
using wire::Json;

// The longest "actions" and quoted "message" texts taken; a whole turn is far shorter.
constexpr std::size_t kMaxActionsBytes = 8192;
constexpr std::size_t kMaxQuotedMessageBytes = 4096;

// The digest the client sends as "h": MD5 of the state without "chat", then of that and "turn".
std::string digestOf(const Json& state) {
  Json withoutChat = state;
  withoutChat.erase("chat");
  return wire::md5Hex(wire::md5Hex(wire::compact(withoutChat)) + std::to_string(state.value("turn", 0LL)));
}

// "USER LOST" to the loser, "ENEMY LOST" to the winner, then "$$$" and the end payload.
Reply endReply(const Seen& seen, PlayerId player) {
  const Json payload{{"winner", *seen.winner}, {"users_state", wire::compact(seen.state["users_state"])}};
  return textReply(std::string(*seen.winner == player ? "ENEMY LOST" : "USER LOST") + "$$$" + wire::compact(payload));
}

Reply seenReply(const std::optional<Seen>& seen, PlayerId player) {
  if (!seen) return textReply(kBattleRefusal);
  if (seen->winner) return endReply(*seen, player);
  return jsonReply(wire::compact(seen->state));
}

// A "match_id" in the body must name the player's match; absent, it is not checked.
std::optional<long long> namedMatch(const Json& body, bool& malformed) {
  const auto found = body.find("match_id");
  if (found == body.end()) return std::nullopt;
  const std::optional<long long> id = idField(body, "match_id");
  malformed = !id;
  return id;
}

const std::string* longText(const Json& body, const char* key, std::size_t limit) {
  const auto found = body.find(key);
  if (found == body.end() || !found->is_string() || found->get_ref<const std::string&>().size() > limit) return nullptr;
  return &found->get_ref<const std::string&>();
}

}  // namespace

void addBattleRoutes(SessionRoutes& routes, battle::Battles& battles) {
  routes.postOwn("battle/classes/match_state/", "userID", kBattleRefusal, [&battles](const Json& body, PlayerId player) {
    bool malformed = false;
    const std::optional<long long> matchId = namedMatch(body, malformed);
    const std::optional<Seen> seen = battles.seen(player);
    if (!seen || malformed || (matchId && *matchId != seen->matchId)) return textReply(kBattleRefusal);
    if (!seen->winner && textField(body, "h") == digestOf(seen->state)) return textReply("");
    return seenReply(seen, player);
  });

  routes.postOwn("battle/classes/act/", "actUserID", kBattleRefusal, [&battles](const Json& body, PlayerId player) {
    bool malformed = false;
    const std::optional<long long> matchId = namedMatch(body, malformed);
    if (malformed) return textReply(kBattleRefusal);
    std::optional<Json> actions;
    if (body.contains("actions")) {
      const std::string* text = longText(body, "actions", kMaxActionsBytes);
      if (!text) return textReply(kBattleRefusal);
      actions = wire::parse(*text);
    }
    return seenReply(battles.act(player, matchId, actions), player);
  });

  routes.postOwn("battle/classes/surrender/", "userIDSurrender", kBattleRefusal,
                 [&battles](const Json& body, PlayerId player) {
                   // "enemyIDSurrender" is never read: the opponent is the match's.
                   bool malformed = false;
                   const std::optional<long long> matchId = namedMatch(body, malformed);
                   if (malformed) return textReply(kBattleRefusal);
                   return seenReply(battles.surrender(player, matchId), player);
                 });

  routes.post("battle/matchmaking/match_status/", kBattleRefusal, [&battles](const Json& body, PlayerId player) {
    const std::optional<long long> matchId = idField(body, "match_id");
    const std::optional<std::string> status = matchId ? battles.status(player, *matchId) : std::nullopt;
    return textReply(status.value_or(kBattleRefusal));
  });

  routes.postOwn("battle/classes/chat/", "sentUserID", kBattleRefusal, [&battles](const Json& body, PlayerId player) {
    const std::optional<std::string> id = textField(body, "id");
    const std::string* quoted = longText(body, "message", kMaxQuotedMessageBytes);
    if (!id || !quoted || !battle::chatIdOf(player, *id)) return textReply(kBattleRefusal);
    const std::optional<std::string> content = battle::chatContent(*quoted);
    bool malformed = false;
    const std::optional<long long> matchId = namedMatch(body, malformed);
    const bool added = content && !malformed && battles.chat(player, matchId, *id, *content);
    return textReply(added ? "T" : kBattleRefusal);
  });
}

}  // namespace server::api
