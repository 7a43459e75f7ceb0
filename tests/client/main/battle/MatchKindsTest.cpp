// The match kinds on the wire: the is_searching reply and the queue paths.
#include <gtest/gtest.h>

#include "ingame/main/battle/MatchKinds.h"

namespace {

// The match is on the exact text: "01", " 1" and "1.0" all equal 1 as numbers and still give no
// kind. The reply is streamed into the failure message because the loop carries on after a
// mismatch.
TEST(MatchKindsTest, IsSearchingReplies) {
  struct Case {
    const char* reply;
    std::optional<int> kind;
  };
  const Case cases[] = {{"", std::nullopt},   {"0", 0},          {"1", 1},
                        {"2", 2},             {"3", std::nullopt}, {"-1", std::nullopt},
                        {"01", std::nullopt}, {" 1", std::nullopt}, {"1.0", std::nullopt},
                        {"SEARCHING", std::nullopt}, {"{\"kind\":1}", std::nullopt}, {"F", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(MatchKinds::searchingKind(QString::fromLatin1(c.reply)), c.kind) << c.reply;
  // 614,400 ones: a valid first digit does not make a kind.
  EXPECT_EQ(MatchKinds::searchingKind(QString(600 * 1024, QLatin1Char('1'))), std::nullopt);
}

// Kind 0 is "ranked" in the path but LADDER in the queue name below, so neither text can be
// derived from the other. Each path ends in a slash.
TEST(MatchKindsTest, Paths) {
  EXPECT_EQ(MatchKinds::path(0, QStringLiteral("enter")).toStdString(), "battle/matchmaking/ranked/enter/");
  EXPECT_EQ(MatchKinds::path(1, QStringLiteral("update")).toStdString(), "battle/matchmaking/quick/update/");
  EXPECT_EQ(MatchKinds::path(2, QStringLiteral("exit")).toStdString(), "battle/matchmaking/private/exit/");
}

TEST(MatchKindsTest, QueueNames) {
  EXPECT_EQ(MatchKinds::kind(0).queueName.toStdString(), "[right]LADDER[/right]");
  EXPECT_EQ(MatchKinds::kind(1).queueName.toStdString(), "[right]QUICK[/right]");
  EXPECT_EQ(MatchKinds::kind(2).queueName.toStdString(), "[right]PRIVATE[/right]");
}

}  // namespace
