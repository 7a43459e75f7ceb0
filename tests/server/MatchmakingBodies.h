#pragma once
// The bodies the client sends to the matchmaking paths, with each member in the form the
// client writes it: ids and the level as decimal text, the clan id as a number.
#include <string>
#include <string_view>

#include "wire/Json.h"

namespace matchmaking_bodies {

struct Searcher {
  long long id = 0;
  std::string key;
  long long level = 1;
  long long clan = 0;  // 0: none
};

inline constexpr std::string_view kSegments[] = {"ranked", "quick", "private"};

inline std::string queuePath(std::string_view segment, std::string_view action) {
  return "battle/matchmaking/" + std::string(segment) + "/" + std::string(action) + "/";
}

inline wire::Json enterBody(std::string_view segment, const Searcher& s, long long enemy = 0) {
  wire::Json body{{"userID", std::to_string(s.id)}};
  if (segment == "private") {
    body["enemyID"] = std::to_string(enemy);
  } else {
    body["userLevel"] = std::to_string(s.level);
    if (segment == "ranked") body["cid"] = s.clan;
  }
  body["sk"] = s.key;
  return body;
}

// The update and exit bodies; "userIDUpdate" names the player of an update.
inline wire::Json pollBody(std::string_view segment, const Searcher& s, std::string_view idKey) {
  wire::Json body{{std::string(idKey), std::to_string(s.id)}};
  if (segment != "private") body["userLevel"] = std::to_string(s.level);
  body["sk"] = s.key;
  return body;
}
inline wire::Json updateBody(std::string_view segment, const Searcher& s) { return pollBody(segment, s, "userIDUpdate"); }
inline wire::Json exitBody(std::string_view segment, const Searcher& s) { return pollBody(segment, s, "userID"); }

// "battle/matchmaking/is_searching/" and the lobby's "battle/classes/match_state/".
inline wire::Json ownBody(const Searcher& s) { return wire::Json{{"userID", std::to_string(s.id)}, {"sk", s.key}}; }

inline constexpr const char* kIsSearching = "battle/matchmaking/is_searching/";
inline constexpr const char* kMatchState = "battle/classes/match_state/";

}  // namespace matchmaking_bodies
