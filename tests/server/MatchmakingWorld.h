#pragma once
// The account world with matchmaking over it: characters 1 to 4 each with four skills of
// known costs, players with a team of three, and helpers to set their level and team.
#include <string>

#include "AccountWorld.h"
#include "server/core/catalog/Loadouts.h"
#include "server/core/matchmaking/Matchmaking.h"

inline server::catalog::Loadouts testLoadouts() {
  server::catalog::Loadouts loadouts;
  long long skill = 1;
  for (long long character = 1; character <= 4; ++character) {
    for (long long k = 0; k < 4; ++k, ++skill) {
      loadouts.skillsOf[character].push_back(server::catalog::SkillSheet{
          .id = skill,
          .chakra = {k, 0, 1, 0, k % 2},
          .classes = {1, character, 0, 1, k + 1},
          .cooldown = k,
          .targetType = 32 >> k,
          .targetMultiple = k == 3,
          .canUse = k != 2});
    }
  }
  return loadouts;
}

// The store as matchmaking sees it: every call passes on, but a query holding the armed
// fragment throws as a failing database would.
class TripwireStore final : public server::store::Store {
 public:
  explicit TripwireStore(server::store::Store& inner) : inner_(inner) {}
  void transaction(const std::function<void()>& work) override { inner_.transaction(work); }
  void read(const std::function<void()>& work) override { inner_.read(work); }
  std::vector<server::store::Row> query(std::string_view sql, const std::vector<server::store::Value>& params) override {
    if (!fragment.empty() && sql.find(fragment) != std::string_view::npos) throw server::store::StoreError("tripped");
    return inner_.query(sql, params);
  }
  int schemaVersion() override { return inner_.schemaVersion(); }

  std::string fragment;

 private:
  server::store::Store& inner_;
};

struct MatchmakingWorld : AccountWorld {
  MatchmakingWorld() : tripwire(store), loadouts(testLoadouts()), matchmaking(tripwire, users, loadouts, clock()) {}

  // A new player with the team 1|2|3 (every player has 1 to 3).
  long long player(const std::string& name, const std::string& team = "1|2|3") {
    const long long id = admit(name).userId;
    EXPECT_TRUE(users.saveTeam(id, team)) << team;
    return id;
  }
  void setXp(long long id, long long xp) { store.query("UPDATE users SET xp = ?1 WHERE id_user = ?2", {xp, id}); }
  // Stored as it is, bypassing the team rules.
  void storeTeam(long long id, const std::string& team) {
    store.query("UPDATE users SET team = ?1 WHERE id_user = ?2", {team, id});
  }
  long long count(const std::string& table) { return store.query("SELECT count(*) FROM " + table).front().integer(0); }

  TripwireStore tripwire;
  server::catalog::Loadouts loadouts;
  server::matchmaking::Matchmaking matchmaking;
};
