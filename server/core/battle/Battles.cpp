/*
 * Loads a match's JSON state from the store, applies a turn or a surrender to it and builds what
 * the player is shown. act and surrender turn the state into a Match, let the rules produce the
 * next one and write it back in one transaction, in which recordEnd also runs once the match is
 * over. Turns are guarded by the turn number that was read, so two requests cannot both apply the
 * same one. Chat lives in its own table and joins the state only when it is served.
 */
#include "server/core/battle/Battles.h"

#include <random>

#include "server/core/battle/MatchEnd.h"
#include "server/core/battle/MatchState.h"
#include "server/core/battle/Rules.h"
#include "server/core/matchmaking/MatchKind.h"
#include "server/store/RowReader.h"
#include "wire/CompactJson.h"

namespace server::battle {
namespace {

using wire::Json;

// Another request applied the turn first; the transaction rolls back.
struct TurnTaken : store::StoreError {
  TurnTaken() : store::StoreError("the turn was applied elsewhere") {}
};

std::uint64_t freshSeed() {
  std::random_device device;
  // Two 32-bit draws make one 64-bit seed. The cast comes before the shift because shifting a
  // 32-bit value by 32 is undefined.
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

Battles::Battles(store::Store& store, const SkillBook& book, const MissionBook& missions, Clock clock)
    : store_(store), book_(book), missions_(missions), clock_(std::move(clock)) {}

std::optional<Battles::Stored> Battles::running(PlayerId player) {
  const auto rows = store_.query(
      "SELECT m.id_match, m.state FROM match_players p JOIN matches m ON m.id_match = p.id_match WHERE p.id_user = ?1",
      {player});
  if (rows.empty()) return std::nullopt;
  store::RowReader column(rows.front());
  Stored stored{.id = column.integer()};
  stored.state = wire::parse(column.text());
  return stored;
}

// Each row's message id is stored with "#" and the row's number after it, so one id may come
// twice (two messages of one second); the state shows the id as the sender gave it.
Json Battles::chatText(long long matchId) {
  const auto rows = store_.query(
      "SELECT message_id, from_user, content FROM match_messages WHERE id_match = ?1 ORDER BY seq DESC LIMIT ?2",
      {matchId, kChatMessagesShown});
  // A match without messages shows null and not an empty array. Otherwise the array is served as
  // compact JSON text inside the state.
  if (rows.empty()) return nullptr;
  Json messages = Json::array();
  // The query takes the newest rows first so that the limit drops the oldest; walking backwards
  // restores the order. With five messages and a limit of three, it reads 5, 4, 3 and shows 3, 4,
  // 5.
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    store::RowReader column(*row);
    const std::string stored = column.text();
    const long long from = column.integer();
    // The content is the third column and is read inside the braces, after the id and the sender
    // have been taken above.
    messages.push_back(
        Json{{"id", stored.substr(0, stored.find('#'))}, {"from", std::to_string(from)}, {"content", column.text()}});
  }
  return wire::compact(messages);
}

Seen Battles::seenOf(const Stored& stored, long long now) {
  const Match match = matchOf(stored.state);
  // The state is built anew for now from the stored match instead of being served as it was saved.
  Json state = servedState(stateOf(match, book_, now));
  state["chat"] = chatText(stored.id);
  return Seen{.matchId = stored.id, .state = std::move(state), .winner = match.winner};
}

std::optional<Seen> Battles::seen(PlayerId player) {
  std::optional<Seen> seen;
  // One snapshot covers the match and its chat, so the two belong to the same moment.
  store_.read([&] {
    std::optional<Stored> stored = running(player);
    if (!stored) {
      // Without a running match, the one named in the player's match_endings row is shown, so a
      // finished match can still be seen.
      const auto rows = store_.query(
          "SELECT m.id_match, m.state FROM match_endings e JOIN matches m ON m.id_match = e.id_match "
          "WHERE e.id_user = ?1",
          {player});
      if (rows.empty()) return;
      store::RowReader column(rows.front());
      stored = Stored{.id = column.integer()};
      stored->state = wire::parse(column.text());
    }
    seen = seenOf(*stored, clock_());
  });
  return seen;
}

void Battles::save(long long readTurn, const Json& state, long long matchId) {
  // Two requests may both read turn 4. If the first moves the row to 5, the second finds no row
  // with turn 4, gets nothing back and throws, which undoes its whole transaction.
  const auto written = store_.query(
      "UPDATE matches SET state = ?1, turn = ?2, turn_start_time = ?3 WHERE id_match = ?4 AND turn = ?5 "
      "RETURNING id_match",
      {wire::compact(state), state["turn"].get<long long>(), state["turnStartTime"].get<long long>(), matchId,
       readTurn});
  if (written.empty()) throw TurnTaken();
}

std::optional<Seen> Battles::act(PlayerId player, std::optional<long long> matchId,
                                 const std::optional<Json>& actions) {
  std::optional<Seen> seen;
  try {
    store_.transaction([&] {
      const std::optional<Stored> stored = running(player);
      // Without a matchId the request applies to whatever match is running; with one, a request
      // meant for another match does nothing.
      if (!stored || (matchId && *matchId != stored->id)) return;
      Match match = matchOf(stored->state);
      // A seed of 0 counts as not drawn yet. It is drawn before either branch, so both hand the
      // rules a seeded match.
      if (match.seed == 0) match.seed = freshSeed();
      const long long now = clock_();
      std::optional<Match> next;
      // With actions the player's turn is played. Without them the request is a nudge, which
      // passes the turn only when passStalledTurn finds it stalled.
      if (actions) {
        next = playTurn(match, player, *actions, book_, now).match;
      } else {
        next = passStalledTurn(match, book_, now);
        if (!next) {
          seen = seenOf(*stored, now);  // a nudge before its time changes nothing
          return;
        }
      }
      if (!next) return;
      Stored played{stored->id, stateOf(*next, book_, now)};
      // Takes the turn that was read, not the new one. It comes before recordEnd, so a request
      // that lost the race throws before any result is recorded.
      save(match.turn, played.state, played.id);
      if (next->winner) recordEnd(store_, *next, missions_, now);
      seen = seenOf(played, now);
    });
  } catch (const TurnTaken&) {
    return std::nullopt;
  }
  return seen;
}

std::optional<Seen> Battles::surrender(PlayerId player, std::optional<long long> matchId) {
  std::optional<Seen> seen;
  store_.transaction([&] {
    const std::optional<Stored> stored = running(player);
    if (!stored || (matchId && *matchId != stored->id)) return;
    const Match match = matchOf(stored->state);
    // The namespace is needed: inside the class a plain surrender would name this method and not
    // the rule.
    const std::optional<Match> ended = battle::surrender(match, player);
    if (!ended) return;
    const long long now = clock_();
    const Json state = stateOf(*ended, book_, now);
    store_.query("UPDATE matches SET state = ?1 WHERE id_match = ?2", {wire::compact(state), stored->id});
    recordEnd(store_, *ended, missions_, now);
    seen = seenOf(Stored{stored->id, state}, now);
  });
  return seen;
}

bool Battles::chat(PlayerId player, std::optional<long long> matchId, const std::string& id,
                   const std::string& content) {
  bool added = false;
  store_.transaction([&] {
    const auto rows = store_.query("SELECT id_match FROM match_players WHERE id_user = ?1", {player});
    if (rows.empty()) return;
    const long long running = store::RowReader(rows.front()).integer();
    if (matchId && *matchId != running) return;
    // coalesce turns the missing maximum of an empty chat into 0, so the first message gets number
    // 1.
    const auto last = store_.query("SELECT coalesce(max(seq), 0) FROM match_messages WHERE id_match = ?1", {running});
    const long long seq = store::RowReader(last.front()).integer() + 1;
    // Message "a" with number 3 is stored as "a#3". If another request took the number first, the
    // conflict returns no row and the message is reported as not added.
    added = !store_
                 .query("INSERT INTO match_messages (id_match, seq, message_id, from_user, content) "
                        "VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT DO NOTHING RETURNING seq",
                        {running, seq, id + "#" + std::to_string(seq), player, content})
                 .empty();
  });
  return added;
}

std::optional<std::string> Battles::status(PlayerId player, long long matchId) {
  std::optional<std::string> status;
  store_.read([&] {
    // A row here means the match is still running for the player, which is answered with "0"
    // before the history is looked at.
    if (!store_.query("SELECT id_user FROM match_players WHERE id_user = ?1 AND id_match = ?2", {player, matchId})
             .empty()) {
      status = "0";
      return;
    }
    const auto rows = store_.query(
        "SELECT match_type, winner, xp_gained, xp_lost FROM match_history "
        "WHERE id_match = ?1 AND (first_user = ?2 OR second_user = ?2)",
        {matchId, player});
    // No text at all means the match is neither running for this player nor in the history with
    // the player in it.
    if (rows.empty()) return;
    store::RowReader column(rows.front());
    const long long kind = column.integer();
    std::string text = std::to_string(column.integer());
    if (kind == matchmaking::number(matchmaking::MatchKind::Ladder)) {
      // Read in a statement of its own because the operands of + may be evaluated in any order,
      // which could swap the two columns. Winner 7 with 120 gained and 80 lost gives "7|120|80".
      const long long gained = column.integer();
      text += "|" + std::to_string(gained) + "|" + std::to_string(column.integer());
    }
    status = text;
  });
  return status;
}

}  // namespace server::battle
