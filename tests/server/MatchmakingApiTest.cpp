// The matchmaking paths over HTTP, as two clients use them.
#include <gtest/gtest.h>

#include <string>

#include "MatchmakingServer.h"

namespace {

using namespace matchmaking_bodies;
using wire::Json;

class MatchmakingApi : public MatchmakingServer {};

TEST_F(MatchmakingApi, TwoPlayersOfEachKindFindEachOtherAndHoldTheSameState) {
  for (std::size_t kind = 0; kind < 3; ++kind) {
    const std::string_view segment = kSegments[kind];
    SCOPED_TRACE(std::string(segment));
    const Searcher ana = searcher("Ana" + std::to_string(kind), "4|5|6");
    const Searcher ben = searcher("Ben" + std::to_string(kind), "7|8|9");

    EXPECT_EQ(post(kIsSearching, ownBody(ana)), "");
    EXPECT_EQ(post(queuePath(segment, "enter"), enterBody(segment, ana, ben.id)), "SEARCHING");
    EXPECT_EQ(post(kIsSearching, ownBody(ana)), std::to_string(kind));
    now += 5;
    EXPECT_EQ(post(queuePath(segment, "update"), updateBody(segment, ana)), "SEARCHING");
    EXPECT_EQ(post(queuePath(segment, "enter"), enterBody(segment, ben, ana.id)), "CREATING MATCH");
    EXPECT_EQ(post(queuePath(segment, "update"), updateBody(segment, ana)), "IN BATTLE");
    EXPECT_EQ(post(queuePath(segment, "update"), updateBody(segment, ben)), "IN BATTLE");
    EXPECT_EQ(post(kIsSearching, ownBody(ana)), "");

    now += 2;
    const std::string anas = post(kMatchState, ownBody(ana));
    EXPECT_EQ(post(kMatchState, ownBody(ben)), anas);
    const Json state = wire::parse(anas);
    ASSERT_TRUE(state.is_object()) << anas;
    EXPECT_EQ(state["match_type"], kind);
    EXPECT_EQ(state["turn"], 0);
    EXPECT_EQ(state["matchServerTime"], now.load());
    EXPECT_EQ(state["turnStartTime"], now.load() - 2);
    EXPECT_EQ(state["users_state"][0]["id_user"], ana.id);
    EXPECT_EQ(state["users_state"][1]["team"][2]["id_character"], 9);
    EXPECT_EQ(state["users_state"][1]["team"][2]["skills"].size(), 4u);
    // Already playing: no other entry.
    EXPECT_EQ(post(queuePath("quick", "enter"), enterBody("quick", ana)), "F");
  }
}

TEST_F(MatchmakingApi, WithoutARunningMatchTheStateIsNoJson) {
  const Searcher ana = searcher("Ana");
  const std::string reply = post(kMatchState, ownBody(ana));
  EXPECT_TRUE(wire::parse(reply).is_discarded()) << reply;
  post(queuePath("quick", "enter"), enterBody("quick", ana));
  EXPECT_TRUE(wire::parse(post(kMatchState, ownBody(ana))).is_discarded());
}

TEST_F(MatchmakingApi, ExitEndsTheSearchAndLaterPollsEndIt) {
  const Searcher ana = searcher("Ana");
  for (const std::string_view segment : kSegments) {
    SCOPED_TRACE(std::string(segment));
    const Searcher ben = searcher("Ben" + std::string(segment));
    EXPECT_EQ(post(queuePath(segment, "enter"), enterBody(segment, ana, ben.id)), "SEARCHING");
    EXPECT_EQ(post(queuePath(segment, "exit"), exitBody(segment, ana)), "T");
    EXPECT_EQ(post(kIsSearching, ownBody(ana)), "");
    EXPECT_EQ(post(queuePath(segment, "update"), updateBody(segment, ana)), "F");
    EXPECT_EQ(post(queuePath(segment, "exit"), exitBody(segment, ana)), "F");
  }
}

TEST_F(MatchmakingApi, ASearchNotPolledFor30SecondsIsOver) {
  const Searcher ana = searcher("Ana");
  EXPECT_EQ(post(queuePath("ranked", "enter"), enterBody("ranked", ana)), "SEARCHING");
  now += 29;
  EXPECT_EQ(post(queuePath("ranked", "update"), updateBody("ranked", ana)), "SEARCHING");
  now += 30;
  EXPECT_EQ(post(kIsSearching, ownBody(ana)), "");
  EXPECT_EQ(post(queuePath("ranked", "update"), updateBody("ranked", ana)), "F");
}

TEST_F(MatchmakingApi, TheLevelAndClanSentMustBeTheAccountsOwn) {
  Searcher ana = searcher("Ana");
  const long long clan = *server->services().clans.create(ana.id, "Lantern Watch", "LW");
  EXPECT_EQ(post(queuePath("ranked", "enter"), enterBody("ranked", ana)), "F") << "cid 0, but Ana has a clan";
  ana.clan = clan;
  ana.level = 2;
  EXPECT_EQ(post(queuePath("ranked", "enter"), enterBody("ranked", ana)), "F") << "Ana is level 1";
  ana.level = 1;
  EXPECT_EQ(post(queuePath("ranked", "enter"), enterBody("ranked", ana)), "SEARCHING");
  EXPECT_EQ(server->store().query("SELECT user_level FROM match_searches").front().integer(0), 1);
}

}  // namespace
