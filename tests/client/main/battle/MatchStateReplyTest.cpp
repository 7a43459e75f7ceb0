// A match-state reply opens the battle only when it is a state with the members the battle reads.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ingame/main/battle/MatchStateReply.h"

namespace {

// The smallest state the parser takes, and the base for every change below. turnStartTime is a
// real and matchServerTime an integer, so both number forms are covered, and chat is null as in a
// match without messages.
wire::Json state() {
  const wire::Json player{{"id_user", 21}, {"team", wire::Json::array({1, 2, 3})}, {"chakra_pool", {0, 1, 0, 0}}};
  wire::Json second = player;
  second["id_user"] = 34;
  return {{"users_state", {player, second}}, {"turn", 0},       {"turnStartTime", 1767168000.25},
          {"matchServerTime", 1767168001},   {"chat", nullptr}, {"id_match", 77},
          {"match_type", 2}};
}

// Goes through text, as a reply does, so syntax and member checks both run.
std::optional<wire::Json> parsed(const wire::Json& value) {
  return MatchStateReply::parse(QString::fromStdString(value.dump()));
}

// Equality with the whole input shows that parsing neither drops, converts nor adds a member.
TEST(MatchStateReplyTest, AStateIsTakenWhole) {
  const std::optional<wire::Json> taken = parsed(state());
  ASSERT_TRUE(taken.has_value());
  EXPECT_EQ(*taken, state());
}

// Absent and null are different things: matchServerTime may be missing, yet null is refused in the
// table further down. chat may be absent, null or a text; the "[]" here is a string, not an array.
TEST(MatchStateReplyTest, OptionalMembersMayBeAbsent) {
  wire::Json reply = state();
  reply.erase("matchServerTime");
  reply.erase("chat");
  EXPECT_TRUE(parsed(reply).has_value());
  reply["chat"] = "[]";
  EXPECT_TRUE(parsed(reply).has_value());
}

// Besides plain words, the list holds valid JSON of the wrong type (null, 42, a string, an array),
// an object without members and an object cut off before its closing brace.
TEST(MatchStateReplyTest, TextsThatAreNoState) {
  const char* const replies[] = {"",   "no match", "F",    "null",  "42",  "\"{}\"", "[]",
                                 "{}", "{\"turn\":0", "SEARCHING", "IN BATTLE"};
  for (const char* reply : replies) EXPECT_FALSE(MatchStateReply::parse(QString::fromLatin1(reply))) << reply;
}

TEST(MatchStateReplyTest, MissingOrWronglyTypedMembers) {
  using Change = std::function<void(wire::Json&)>;
  // Each entry makes one change to a good state, so a failure points at one rule. users_state must
  // have exactly two players: one and three are both refused. turn must be an integer, so 1.5 and
  // true fail, while turnStartTime may have a fraction, as state() shows.
  const std::pair<const char*, Change> changes[] = {
      {"no users_state", [](wire::Json& s) { s.erase("users_state"); }},
      {"no turn", [](wire::Json& s) { s.erase("turn"); }},
      {"no turnStartTime", [](wire::Json& s) { s.erase("turnStartTime"); }},
      {"no id_match", [](wire::Json& s) { s.erase("id_match"); }},
      {"no match_type", [](wire::Json& s) { s.erase("match_type"); }},
      {"users_state an object", [](wire::Json& s) { s["users_state"] = wire::Json::object(); }},
      {"one player", [](wire::Json& s) { s["users_state"].erase(1); }},
      {"three players", [](wire::Json& s) { s["users_state"].push_back(s["users_state"][0]); }},
      {"player a text", [](wire::Json& s) { s["users_state"][1] = "34"; }},
      {"player without id", [](wire::Json& s) { s["users_state"][0].erase("id_user"); }},
      {"player id a word", [](wire::Json& s) { s["users_state"][0]["id_user"] = "me"; }},
      {"player without team", [](wire::Json& s) { s["users_state"][1].erase("team"); }},
      {"team a text", [](wire::Json& s) { s["users_state"][1]["team"] = "1|2|3"; }},
      {"no chakra_pool", [](wire::Json& s) { s["users_state"][0].erase("chakra_pool"); }},
      {"turn a word", [](wire::Json& s) { s["turn"] = "first"; }},
      {"turn a fraction", [](wire::Json& s) { s["turn"] = 1.5; }},
      {"turn true", [](wire::Json& s) { s["turn"] = true; }},
      {"turnStartTime a text", [](wire::Json& s) { s["turnStartTime"] = "now"; }},
      {"matchServerTime null", [](wire::Json& s) { s["matchServerTime"] = nullptr; }},
      {"id_match null", [](wire::Json& s) { s["id_match"] = nullptr; }},
      {"match_type an array", [](wire::Json& s) { s["match_type"] = wire::Json::array({1}); }},
      {"chat a number", [](wire::Json& s) { s["chat"] = 5; }},
  };
  for (const auto& [name, change] : changes) {
    wire::Json reply = state();
    change(reply);
    EXPECT_FALSE(parsed(reply)) << name;
  }
}

TEST(MatchStateReplyTest, HugeTexts) {
  EXPECT_FALSE(MatchStateReply::parse(QString(600 * 1024, QLatin1Char('x'))));
  EXPECT_FALSE(MatchStateReply::parse(QString::fromStdString(std::string(200000, '[') + std::string(200000, ']'))));
  wire::Json longChat = state();
  // A good state with a chat of 614,400 characters is still accepted, so length alone does not
  // refuse a reply; the same length of plain x above fails because it is no state.
  longChat["chat"] = std::string(600 * 1024, 'c');
  EXPECT_TRUE(parsed(longChat).has_value());
}

}  // namespace
