#pragma once
// The matches of the store as their players play them: every request reads the match again
// in its own transaction, and a turn is written only over the turn it was played from, so
// server processes sharing a database never apply one turn twice.
#include <optional>
#include <string>

#include "server/core/Clock.h"
#include "server/core/PlayerId.h"
#include "server/core/battle/MissionGoals.h"
#include "server/core/battle/SkillBook.h"
#include "server/store/Store.h"
#include "wire/Json.h"

namespace server::battle {

// A player's match as the player is shown it.
struct Seen {
  long long matchId = 0;
  wire::Json state;                // the served state, "chat" and "matchServerTime" filled in
  std::optional<PlayerId> winner;  // set once the match has ended
};

// The chat's bounds: the longest message kept, in characters, and how many the state carries.
inline constexpr std::size_t kMaxChatCharacters = 200;
inline constexpr long long kChatMessagesShown = 50;

class Battles {
 public:
  // book and missions must outlive this.
  Battles(store::Store& store, const SkillBook& book, const MissionBook& missions, Clock clock);

  // The player's running match, else the ended one it has not left by searching again.
  std::optional<Seen> seen(PlayerId player);

  // Plays the player's turn (actions given) or nudges a stalled turn (no actions). Nothing,
  // with the match unchanged, when refused; matchId, when given, must name the match.
  std::optional<Seen> act(PlayerId player, std::optional<long long> matchId, const std::optional<wire::Json>& actions);
  std::optional<Seen> surrender(PlayerId player, std::optional<long long> matchId);
  // Adds a message of the player's to the chat of its running match; the id is kept as given,
  // and two messages may share one.
  bool chat(PlayerId player, std::optional<long long> matchId, const std::string& id, const std::string& content);

  // "0" while the player's match matchId runs; once ended the winner's id, for a ladder match
  // followed by "|" the experience gained and "|" the experience lost. Nothing for a match
  // that is not the player's. Changes nothing.
  std::optional<std::string> status(PlayerId player, long long matchId);

 private:
  struct Stored {
    long long id = 0;
    wire::Json state;
  };
  std::optional<Stored> running(PlayerId player);
  Seen seenOf(const Stored& stored, long long now);
  wire::Json chatText(long long matchId);
  // Writes the match over the turn it was read at; throws when another request got there first.
  void save(long long readTurn, const wire::Json& state, long long matchId);

  store::Store& store_;
  const SkillBook& book_;
  const MissionBook& missions_;
  Clock clock_;
};

}  // namespace server::battle
