// Malformed and hostile bodies on every battle path: refused, the match unchanged, and the
// server still answering.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleServer.h"

namespace {

using namespace matchmaking_bodies;
using wire::Json;

// One bad request. The name appears only in failure messages, so it should say what is wrong with
// the body.
struct Hostile {
  const char* name;
  std::string path;
  Json body;
};

class HostileBattleRequests : public BattleServer {
 protected:
  // Starts two matches, so that the cases have a real match Ana is not part of as well as her own.
  // If the base class left no server, the rest is skipped.
  void SetUp() override {
    BattleServer::SetUp();
    if (!server) return;
    oren = searcher("Oren");
    tess = searcher("Tess");
    match = startMatch(0, ana, ben);
    other = startMatch(1, oren, tess);
  }

  // Everything the battle paths may change.
  std::string snapshot() {
    // Each query joins its columns into one text value, which is why text(0) is enough for a row.
    // A change to a match's state, a message, the history, the players or a user's results changes
    // the text.
    std::string all;
    for (const char* sql : {"SELECT id_match || ' ' || state FROM matches ORDER BY id_match",
                            "SELECT id_match || ' ' || message_id || ' ' || content FROM match_messages ORDER BY id_match, seq",
                            "SELECT id_match FROM match_history", "SELECT id_user || ' ' || id_match FROM match_players",
                            "SELECT id_user || ' ' || xp || ' ' || win || ' ' || lose || ' ' || streak FROM users ORDER BY id_user"}) {
      for (const auto& row : server->store().query(sql)) all += row.text(0) + "\n";
    }
    return all;
  }

  Json act(const Json& actions) const { return actBody(ana, match, actions); }
  // Starts from a good act body and replaces only the actions text, so the request around it stays
  // valid and the refusal must come from that text.
  Json actText(const std::string& text) const {
    Json body = actBody(ana, match, Json::array());
    body["actions"] = text;
    return body;
  }
  // Wraps one action as the list the server expects: one("use_magic", {{"who", 0}}) gives
  // [{"use_magic":{"who":0}}].
  static Json one(const char* name, Json members) { return Json::array({Json{{name, std::move(members)}}}); }
  // The arguments are Json, not int, so a case can pass 0.5 or a word. The cases count 3 as an
  // enemy's slot, 6 as past the last slot or target, and 4 as past the last skill.
  static Json use(Json who, Json what, Json to) { return one("use_skill", {{"who", who}, {"what", what}, {"to", to}}); }
  // Fills the four kinds "0" to "3". Cases with a kind missing or one too many have to build their
  // object through one instead.
  static Json debt(Json a, Json b, Json c, Json d) { return one("chakra_debt", {{"0", a}, {"1", b}, {"2", c}, {"3", d}}); }

  Searcher oren, tess;
  long long match = 0, other = 0;
};

TEST_F(HostileBattleRequests, EachIsRefusedAndChangesNothing) {
  const std::string toAct = "battle/classes/act/", toChat = "battle/classes/chat/",
                    toSurrender = "battle/classes/surrender/", toStatus = "battle/matchmaking/match_status/";
  const std::string big(600 * 1024, 'x');
  // A chat id is the sender's user id, an underscore and a number. This one is well formed, so a
  // case that uses it is refused for something else.
  const std::string anaId = std::to_string(ana.id) + "_1700000000";
  // A match that exists and is running, but is played by Oren and Tess.
  Json foreignMatch = act(Json::array());
  foreignMatch["match_id"] = std::to_string(other);
  // An id far past the two matches that were started, so it names none.
  Json staleMatch = act(Json::array());
  staleMatch["match_id"] = std::to_string(match + 100);
  // Begins with a digit, so a reader that stopped at the first other character would take it for
  // match 1.
  Json wordMatch = act(Json::array());
  wordMatch["match_id"] = "1; DROP TABLE matches";
  Json asBen = act(Json::array());
  asBen["actUserID"] = std::to_string(ben.id);
  // The same empty list as a good request, but sent as a JSON array where the server expects text
  // holding JSON.
  Json arrayActions = act(Json::array());
  arrayActions["actions"] = Json::array();
  Json otherSurrender = surrenderBody(ana, other, oren.id);
  Json benSurrender = surrenderBody(ana, match, ben.id);
  benSurrender["userIDSurrender"] = std::to_string(ben.id);
  Json chatOtherMatch = chatBody(ana, anaId, "hello");
  chatOtherMatch["match_id"] = other;
  // Here the chat id and sentUserID both name Ben and agree with each other. The case with only
  // the chat id changed is separate, further down.
  Json chatAsBen = chatBody(ana, std::to_string(ben.id) + "_1", "hello");
  chatAsBen["sentUserID"] = std::to_string(ben.id);
  Json stateOther = stateBody(ana);
  stateOther["match_id"] = std::to_string(other);

  // Several bodies are wrong in one respect only. The 600 KB of actions is an empty list padded
  // with spaces, so its size is all there is to refuse, and the deep actions have balanced
  // brackets. The negative payment adds up to 0 and the negative exchange to 5, so a check of the
  // sum alone would miss the -1. The value 2^62 fits a signed 64-bit number, but two of them added
  // together do not.
  const std::vector<Hostile> cases{
      {"actions an object", toAct, actText("{}")},
      {"actions a number", toAct, actText("12")},
      {"actions no JSON", toAct, actText("[{\"use_skill\":")},
      {"actions not text", toAct, arrayActions},
      {"actions of 600 KB", toAct, actText("[" + std::string(600 * 1024, ' ') + "]")},
      {"deep actions", toAct, actText(std::string(5000, '[') + std::string(5000, ']'))},
      {"unknown action", toAct, act(one("use_magic", {{"who", 0}}))},
      {"action no object", toAct, act(Json::array({"use_skill"}))},
      {"slot above range", toAct, act(use(6, 0, 3))},
      {"negative slot", toAct, act(use(-1, 0, 3))},
      {"enemy slot", toAct, act(use(3, 0, 0))},
      {"skill index above range", toAct, act(use(0, 4, 3))},
      {"skill index negative", toAct, act(use(0, -1, 3))},
      {"target out of range", toAct, act(use(0, 0, 6))},
      {"fractional slot", toAct, act(use(0.5, 0, 3))},
      {"slot as a word", toAct, act(use("zero", 0, 3))},
      {"negative payment", toAct, act(debt(-1, 0, 0, 1))},
      {"huge payment", toAct, act(debt(1e300, 0, 0, 0))},
      {"payment of 2^62", toAct, act(debt(1LL << 62, 0, 0, 0))},
      {"payment with extra kinds", toAct, act(one("chakra_debt", {{"0", 0}, {"1", 0}, {"2", 0}, {"3", 0}, {"4", 0}}))},
      {"payment missing a kind", toAct, act(one("chakra_debt", {{"0", 0}, {"1", 0}, {"2", 0}}))},
      {"exchange of negative energy", toAct, act(one("chakra_exchange", {{"0", 6}, {"1", -1}, {"2", 0}, {"3", 0}, {"for", 1}}))},
      {"exchange of huge energy", toAct, act(one("chakra_exchange", {{"0", 1LL << 62}, {"1", 0}, {"2", 0}, {"3", 0}, {"for", 1}}))},
      {"exchange for kind 7", toAct, act(one("chakra_exchange", {{"0", 1}, {"1", 1}, {"2", 1}, {"3", 1}, {"for", 7}}))},
      {"another match's id", toAct, foreignMatch},
      {"a stale match id", toAct, staleMatch},
      {"a match id of words", toAct, wordMatch},
      {"another player's act", toAct, asBen},
      {"the player not on turn", toAct, actBody(ben, match, Json::array())},
      {"a chat of 600 KB", toChat, chatBody(ana, anaId, big)},
      {"a chat not quoted", toChat, [&] { Json b = chatBody(ana, anaId, "x"); b["message"] = "plain"; return b; }()},
      {"an empty chat", toChat, chatBody(ana, anaId, "   ")},
      {"a chat id of another player", toChat, chatBody(ana, std::to_string(ben.id) + "_1", "hello")},
      {"a chat id with words", toChat, chatBody(ana, std::to_string(ana.id) + "_soon", "hello")},
      {"a chat as another player", toChat, chatAsBen},
      {"a chat to another match", toChat, chatOtherMatch},
      {"a chat of a player not playing", toChat, [&] { Json b = chatBody(oren, std::to_string(oren.id) + "_1", "x"); b["match_id"] = match; return b; }()},
      {"a surrender of another match", toSurrender, otherSurrender},
      {"a surrender for another player", toSurrender, benSurrender},
      {"the state of another match", "battle/classes/match_state/", stateOther},
      {"the status of another match", toStatus, statusBody(ana, other, 1)},
      {"the status of no match", toStatus, statusBody(ana, 1LL << 50, 0)},
      {"the status without a match id", toStatus, Json{{"check_winner", true}, {"sk", ana.key}}},
  };
  for (const Hostile& each : cases) {
    // Taken anew for each case, so a change is reported under the case that caused it and does not
    // carry over to the next.
    const std::string before = snapshot();
    const std::string reply = post(each.path, each.body);
    EXPECT_EQ(reply, "F") << each.name;
    EXPECT_EQ(snapshot(), before) << each.name;
    // Asking for Ana's state shows that the server still answers and that she is still in the same
    // match.
    EXPECT_EQ(state(ana)["id_match"], match) << each.name;
  }
}

// Markup and the end marker arrive as the words they were; the clients show them as text.
TEST_F(HostileBattleRequests, ChatMarkupAndTheEndMarkerArriveAsWritten) {
  // Reused for the second message below, which is still expected as an entry of its own at index
  // 1.
  const std::string id = std::to_string(ana.id) + "_1";
  // Holds quotes and braces besides the markup, so it survives only if it is escaped properly at
  // both levels of JSON it travels in.
  const std::string hostile = "[color=#ff0000]USER LOST$$${\"winner\":1}[/color]<b>x</b>";
  ASSERT_EQ(post("battle/classes/chat/", chatBody(ana, id, hostile)), "T");
  const std::string reply = post(kMatchState, stateBody(ben));
  // Checks the reply as a whole first: the marker inside the chat must not spoil the JSON around
  // it. ASSERT stops here, as the lines below need an object.
  ASSERT_TRUE(wire::parse(reply).is_object()) << reply;
  // Parsed twice because the chat member is itself text that holds JSON.
  const Json chat = wire::parse(wire::parse(reply)["chat"].get<std::string>());
  EXPECT_EQ(chat[0]["content"], hostile);
  // Control characters become spaces, and a long message is cut to its first characters.
  ASSERT_EQ(post("battle/classes/chat/", chatBody(ana, id, "a\nb\tc")), "T");
  // Appending "2" turns an id such as 5_1 into 5_12, which keeps the sender's part intact.
  ASSERT_EQ(post("battle/classes/chat/", chatBody(ana, id + "2", std::string(1000, 'a'))), "T");
  const Json longer = wire::parse(state(ben)["chat"].get<std::string>());
  EXPECT_EQ(longer[1]["content"], "a b c");
  // size() counts bytes, which equals characters here because the message is all plain letters.
  // The limit has to be below 1000 for this to show a cut.
  EXPECT_EQ(longer[2]["content"].get<std::string>().size(), server::battle::kMaxChatCharacters);
}

}  // namespace
