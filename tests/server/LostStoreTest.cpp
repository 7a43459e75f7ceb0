// A database that drops the server's connections costs at most the requests under way a refusal,
// never the process; the next requests connect anew.
#include <gtest/gtest.h>

#include <string>

#include "GameServer.h"

namespace {

TEST(LostStore, DroppedConnectionsCostAtMostOneRefusalAndAreMadeAnew) {
  if (!TestStore::onPostgres()) GTEST_SKIP() << "an SQLite file has no connection to lose";
  GameServer server;
  const Player mira = server.registerPlayer("Mira");
  const wire::Json ask{{"infoID", std::to_string(mira.id)}, {"sk", mira.key}};
  const Answer before = server.post("/get/user/", ask);
  ASSERT_EQ(before.status, 200) << before.body;

  server.store().dropConnections();
  int refusals = 0;
  Answer after;
  for (int attempt = 0; attempt < 5; ++attempt) {
    after = server.post("/get/user/", ask);
    if (after.status == 200) break;
    EXPECT_EQ(after.status, 500) << after.body;
    ++refusals;
  }
  EXPECT_LE(refusals, 1);
  EXPECT_EQ(after.status, 200);
  EXPECT_EQ(after.body, before.body);
}

}  // namespace
