// The remembered log-in keeps the user name and the password digest, never the password, and
// takes back only a record of its own form.
#include <gtest/gtest.h>

#include <QString>

#include <string>

#include "ingame/login/RememberedLogin.h"
#include "wire/CompactJson.h"
#include "wire/Proof.h"

namespace {

// Sixty-four upper-case letters pass the form check of fromStored. Below, 63 of them and one "a"
// have the same length and fail on case alone.
const std::string kDigest(64, 'A');

TEST(RememberedLoginTest, StoresTheDigestAndNotThePassword) {
  const RememberedLogin login = RememberedLogin::fromPassword(QStringLiteral("Vela"), QStringLiteral("hunter2"));
  EXPECT_EQ(login.passwordDigest.toStdString(), wire::passwordDigest("hunter2"));
  const std::string text = wire::compact(login.toStored());
  EXPECT_EQ(text.find("hunter2"), std::string::npos);
  // The whole text is compared, so the test also fixes the key order v, u, a and the absence of
  // spaces.
  EXPECT_EQ(text, R"({"v":2,"u":"Vela","a":")" + wire::passwordDigest("hunter2") + R"("})");
}

TEST(RememberedLoginTest, OddNamesRoundTripThroughTheStoredText) {
  const QString names[] = {
      QStringLiteral("a \"quoted\" name"), QStringLiteral("back\\slash\\"), QStringLiteral("Łucja Żółw"),
      QStringLiteral("月の影"), QStringLiteral("  spaced  "), QStringLiteral("{\"u\":\"x\"}"),
      QString(5000, QChar(u'é')), QStringLiteral("emoji \U0001F319"), QStringLiteral("tab\there\nline"),
  };
  for (const QString& name : names) {
    // The password ends in a quote and a backslash, so the digest is taken from awkward input as
    // well.
    const RememberedLogin login = RememberedLogin::fromPassword(name, name + QStringLiteral("\"\\"));
    const auto back = RememberedLogin::fromStored(wire::parse(wire::compact(login.toStored())));
    // Stops here when nothing came back, because the next line dereferences the optional.
    ASSERT_TRUE(back.has_value()) << name.toStdString();
    EXPECT_EQ(*back, login) << name.toStdString();
  }
}

TEST(RememberedLoginTest, RecordsOfAnotherFormAreIgnored) {
  // The last text is not valid JSON. wire::parse has to return a value for it that fromStored
  // refuses, since an exception would fail the test.
  const char* texts[] = {
      R"({"u":"","p":""})",                       // nothing stored
      R"({"u":"Vela","p":"hunter2"})",            // a typed password of the old form
      R"({"v":1,"u":"Vela","a":"DIGEST"})",       // another version
      R"({"v":"2","u":"Vela","a":"DIGEST"})",     // version as text
      R"({"v":2.5,"u":"Vela","a":"DIGEST"})",
      R"({"v":2,"u":7,"a":"DIGEST"})",            // name of the wrong kind
      R"({"v":2,"a":"DIGEST"})",                  // no name
      R"({"v":2,"u":"Vela"})",                    // no digest
      R"({"v":2,"u":"Vela","a":"abc"})",          // not a digest
      R"({"v":2,"u":"Vela","a":"DIGESt"})",       // lower case
      R"({"v":2,"u":"Vela","a":null})",
      R"(["Vela","DIGEST"])", R"("Vela")", R"(null)", R"(42)", R"({)",
  };
  for (const char* text : texts) {
    std::string json = text;
    // The search is case-sensitive, so "DIGESt" and "DIGEST" do not match each other's texts.
    // Filling in a full-length digest leaves the version, the name or the letter case as the only
    // reason for refusal.
    const auto at = json.find("DIGESt");
    if (at != std::string::npos) json.replace(at, 6, std::string(63, 'A') + "a");
    const auto digest = json.find("DIGEST");
    if (digest != std::string::npos) json.replace(digest, 6, kDigest);
    EXPECT_FALSE(RememberedLogin::fromStored(wire::parse(json)).has_value()) << json;
  }
}

TEST(RememberedLoginTest, TakesBackARecordOfItsOwnForm) {
  // The counterpart of the refused records: the same digest with version 2 as a number and a name
  // as text is accepted.
  const auto login = RememberedLogin::fromStored(wire::parse(R"({"v":2,"u":"Vela","a":")" + kDigest + R"("})"));
  ASSERT_TRUE(login.has_value());
  EXPECT_EQ(login->username, QStringLiteral("Vela"));
  EXPECT_EQ(login->passwordDigest.toStdString(), kDigest);
}

}  // namespace
