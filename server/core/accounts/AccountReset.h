#pragma once
// The reset of a player's account: the match record goes back to the start (wins, losses,
// streaks, experience, level, rank, titles, missions and their progress, the characters
// beyond the starting ones). The account, its name, password, sessions, clan membership,
// pictures and match history stay.
#include <optional>
#include <string>

#include "server/core/Clock.h"
#include "server/core/PlayerId.h"
#include "server/core/catalog/Roster.h"
#include "server/store/Store.h"

namespace server::accounts {

inline constexpr const char* kAccountReset = "YOUR ACCOUNT HAS BEEN RESET";

struct ResetRules {
  std::string proofText;    // the word the client's reset digest starts from
  long long windowSeconds;  // how far the digest's minute may lie from the server's time
};

class AccountReset {
 public:
  AccountReset(store::Store& store, const catalog::Roster& roster, ResetRules rules, Clock clock);

  // For the player of a live session: proof is "th", the digest of the proof text and a
  // minute near now. The reply text to show.
  std::string reset(PlayerId player, const std::optional<std::string>& proof);

 private:
  bool isCurrentProof(const std::string& proof, long long now) const;

  store::Store& store_;
  const catalog::Roster& roster_;
  ResetRules rules_;
  Clock clock_;
};

}  // namespace server::accounts
