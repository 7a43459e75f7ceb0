#pragma once
// Player records as the client reads them, and the team a player saves.
#include <optional>
#include <string_view>
#include <vector>

#include "server/core/catalog/Roster.h"
#include "server/core/users/TeamString.h"
#include "server/store/Store.h"
#include "wire/Json.h"

namespace server::users {

// Who asks for a record: its owner sees what is the owner's alone.
enum class Viewer { Owner, Other };

class Users {
 public:
  Users(store::Store& store, const catalog::Roster& roster);

  // The user object; for the owner with "unlocked", "missions", "user_titles" and
  // "mission_goals", and the team also when the owner hides it from others.
  std::optional<wire::Json> user(long long userId, Viewer viewer);
  std::optional<long long> idByName(std::string_view name);

  // {"c": unlocked characters, "m": completed missions, "g": goal progress} of a user.
  wire::Json charactersAndMissions(long long userId);

  // Stores the team when it is a well-formed team string of distinct characters the user
  // has unlocked (empty slots allowed); false, with nothing changed, otherwise.
  bool saveTeam(long long userId, std::string_view team);

  // The stored team when it holds three distinct characters the user has unlocked; what a
  // player takes into a match.
  std::optional<Team> battleTeam(long long userId);

  // Whether others see the user's team; false when there is no such user.
  bool setHideTeam(long long userId, bool hide);
  // Chooses one of the user's own titles; false, with nothing changed, for a title not owned.
  bool setTitle(long long userId, long long titleId);

 private:
  bool ownsTeam(long long userId, const Team& team, bool emptySlotsAllowed);
  std::optional<wire::Json> answerUser(long long userId, Viewer viewer);
  std::vector<long long> ids(std::string_view sql, long long userId);

  // A user's titles (in id order), unlocked characters, completed missions, and goal
  // progress as the client reads it (in goal order).
  struct Progress {
    std::vector<long long> titles;
    std::vector<long long> characters;
    std::vector<long long> missions;
    wire::Json goals;
  };
  Progress progress(long long userId);

  store::Store& store_;
  const catalog::Roster& roster_;
};

}  // namespace server::users
