// Matches live in the store: another server over the same store goes on with them, and a turn
// that another process applied first is never applied again.
#include <gtest/gtest.h>

#include <string>

#include "BattleServer.h"
#include "server/core/battle/Battles.h"

namespace {

using wire::Json;

// The store as a second process sees it: just before the turn is written, the first
// process writes the same match's next turn.
class RacingStore final : public server::store::Store {
 public:
  explicit RacingStore(server::store::Store& inner) : inner_(inner) {}
  void transaction(const std::function<void()>& work) override { inner_.transaction(work); }
  void read(const std::function<void()>& work) override { inner_.read(work); }
  std::vector<server::store::Row> query(std::string_view sql, const std::vector<server::store::Value>& params) override {
    if (racing && sql.starts_with("UPDATE matches SET state")) {
      inner_.query("UPDATE matches SET turn = turn + 1");
    }
    return inner_.query(sql, params);
  }
  int schemaVersion() override { return inner_.schemaVersion(); }

  bool racing = false;

 private:
  server::store::Store& inner_;
};

class BattleDurability : public BattleServer {
 protected:
  void SetUp() override {
    BattleServer::SetUp();
    if (!server) return;
    match = startMatch(0, ana, ben);
    book.emplace(server->catalog().skillSources);
    missions.emplace(server->catalog());
  }
  std::string stored() {
    return server->store().query("SELECT turn || state FROM matches WHERE id_match = ?1", {match}).at(0).text(0);
  }

  long long match = 0;
  std::optional<server::battle::SkillBook> book;
  std::optional<server::battle::MissionBook> missions;
};

TEST_F(BattleDurability, AnotherServerOnTheStoreGoesOnWithTheMatch) {
  ASSERT_NE(post("battle/classes/act/", actBody(ana, match, scriptedTurn(state(ana), ana.id))), "F");
  server::battle::Battles restarted(server->store(), *book, *missions, [this] { return now.load(); });
  const auto seen = restarted.seen(ben.id);
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->state, state(ben));
  ASSERT_TRUE(restarted.act(ben.id, match, scriptedTurn(seen->state, ben.id)));
  EXPECT_EQ(state(ana)["turn"], 2);
}

TEST_F(BattleDurability, ATurnAppliedElsewhereFirstIsNotAppliedAgain) {
  RacingStore racing(server->store());
  server::battle::Battles second(racing, *book, *missions, [this] { return now.load(); });
  const std::string before = stored();
  racing.racing = true;
  EXPECT_FALSE(second.act(ana.id, match, scriptedTurn(state(ana), ana.id)));
  EXPECT_EQ(stored(), before);  // the whole transaction rolled back
  racing.racing = false;
  EXPECT_TRUE(second.act(ana.id, match, scriptedTurn(state(ana), ana.id)));
}

}  // namespace
