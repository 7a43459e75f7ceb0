#include "wire/Proof.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Proof, DateTexts) {
  const struct {
    const char* version;
    long long seconds;
    const char* text;
  } cases[] = {
      {"1.0.0", 1678000000, "1.0.02023-03-05 06"},  // 07:06:40: the minute, not the hour
      {"1.0.0", 0, "1.0.01970-01-01 00"},
      {"1.0.0", -1, "1.0.01969-12-31 59"},
      {"1.0.0", 1582979696, "1.0.02020-02-29 34"},
      {"0.9.3", 1678000000, "0.9.32023-03-05 06"},
      // 10:07 and 11:07 on one day read the same; 23:59 and the next 00:00 do not.
      {"1.0.0", 1717236450, "1.0.02024-06-01 07"},
      {"1.0.0", 1717240025, "1.0.02024-06-01 07"},
      {"1.0.0", 1717286399, "1.0.02024-06-01 59"},
      {"1.0.0", 1717286400, "1.0.02024-06-02 00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(wire::proofDateText(c.version, c.seconds), c.text);
  }
}

// Expected values computed apart from this code, with Python's hashlib and sha256sum.
TEST(Proof, DigestsAndProofs) {
  const std::string dateText = wire::proofDateText("1.0.0", 1678000000);
  const char* const dateDigest = "375dba09a950736412f97bbc9730a14a65eba89f1b48c3989288d33441adbe51";
  const struct {
    std::string password;
    const char* digest;
    const char* proof;
  } cases[] = {
      {"hunter2", "3B21C891B559F4217B996DA2AED7047515243CA17CF66AADDAA81F63C435CEFA",
       "5E757EB9D54A219E892060D7485C1FA4831999FF8952CC6198A55D8BA0828934"},
      // UTF-8 bytes, a quote and a backslash are hashed as they are.
      {"P\xc3\xa4sswort \"q\\", "81A9C02F5DECEDE4B229AFA18DAB0203F27C50765EA277693DECF149D759FAA4",
       "F76260E1B8D3FCA5CCD28D3B8DA5CF1AC57ED716D35E8C79D85A0904CDA0EE85"},
      {"", "D8F98AAF31F780E977DD48B270BA88F600F6D04558922078BB29A19D5810A56E",
       "C2F87250A3BAC4A97A5564E6FD4E5ABBCAB8893B8045DC606E3075D0F9B48DC2"},
  };
  EXPECT_EQ(wire::proofDateDigest(dateText), dateDigest);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.password);
    EXPECT_EQ(wire::passwordDigest(c.password), c.digest);
    EXPECT_EQ(wire::loginProof(c.digest, dateText), c.proof);
  }
}

// A reset digest names the minute of the hour only: 12:05:59 and 12:06:00 differ, and the
// same minute of another hour and day gives the same digest.
TEST(Proof, ResetDigestsChangeEveryMinute) {
  const long long at120559 = 1772712359;  // 2026-03-05 12:05:59 UTC
  EXPECT_EQ(wire::resetProof("rset", at120559), "e43baffa375ab2b88347e33d186914ae430d417137d90e412fc8d1b11682262e");
  EXPECT_EQ(wire::resetProof("rset", at120559 + 1), "573012628bba6bcf477af9df774bfdbb13cb5d4fbb67163b0c6e56d4a8f593f8");
  EXPECT_EQ(wire::resetProof("rset", at120559 + 25 * 3600), wire::resetProof("rset", at120559));
  EXPECT_NE(wire::resetProof("word", at120559), wire::resetProof("rset", at120559));
}

}  // namespace
