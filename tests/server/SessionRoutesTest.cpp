#include "server/api/SessionRoutes.h"

#include <gtest/gtest.h>

#include <string>

#include "AccountWorld.h"
#include "wire/CompactJson.h"

namespace {

using server::PlayerId;
using server::api::Reply;
using server::api::Router;
using server::api::SessionRoutes;
using wire::Json;

// Two players and routes that answer with the player they were handed.
struct SessionRouteWorld {
  SessionRouteWorld() {
    SessionRoutes routes(router, world.sessions);
    const auto named = [](const Json&, PlayerId player) { return server::api::textReply(std::to_string(player)); };
    routes.post("/any/", "refused", named);
    routes.postReading("/reading/", "refused", named);
    routes.postOwn("own/", "userID", "not yours", named);
  }

  std::string answer(const char* path, const Json& body) {
    const Reply reply = router.handlePost(path, wire::compact(body));
    EXPECT_EQ(reply.status, 200);
    return reply.body;
  }

  AccountWorld world;
  Router router;
  server::accounts::Admission mira = world.admit("Mira");
  server::accounts::Admission oren = world.admit("Oren");
};

// Routes whose handler may write and routes whose handler only reads check keys alike.
constexpr const char* kPaths[] = {"/any/", "/reading/"};

TEST(SessionRoutes, HandsTheHandlerTheSessionsPlayer) {
  for (const std::string path : kPaths) {
    SessionRouteWorld w;
    EXPECT_EQ(w.answer(path.c_str(), Json{{"sk", w.mira.sessionKey}}), std::to_string(w.mira.userId)) << path;
    EXPECT_EQ(w.answer(path.c_str(), Json{{"sk", w.oren.sessionKey}, {"userID", w.mira.userId}}),
              std::to_string(w.oren.userId));
    EXPECT_EQ(w.answer(("/" + path).c_str(), Json{{"sk", w.mira.sessionKey}}), std::to_string(w.mira.userId));
    // A use a minute on moves the key's end before the handler runs.
    w.world.now += 60;
    EXPECT_EQ(w.answer(path.c_str(), Json{{"sk", w.mira.sessionKey}}), std::to_string(w.mira.userId)) << path;
  }
}

TEST(SessionRoutes, RefusesABodyWithoutALiveSession) {
  for (const std::string path : kPaths) {
    SessionRouteWorld w;
    const std::string unknown(64, 'a');
    const Json kBodies[] = {
        Json::object(),
        Json{{"sk", nullptr}},
        Json{{"sk", 12}},
        Json{{"sk", Json::array({w.mira.sessionKey})}},
        Json{{"sk", ""}},
        Json{{"sk", unknown}},
        Json{{"sk", w.mira.sessionKey + "0"}},
        Json{{"SK", w.mira.sessionKey}},
    };
    for (const Json& body : kBodies) EXPECT_EQ(w.answer(path.c_str(), body), "refused") << path << body.dump();

    w.world.now += kLifetime;
    EXPECT_EQ(w.answer(path.c_str(), Json{{"sk", w.mira.sessionKey}}), "refused") << path;
  }
}

TEST(SessionRoutes, OwnRecordsOnlyForTheSessionsOwnPlayer) {
  SessionRouteWorld w;
  const std::string mira = std::to_string(w.mira.userId);
  const struct {
    Json userId;
    const char* answer;  // nullptr: Mira's id
  } kCases[] = {
      {w.mira.userId, nullptr},
      {mira, nullptr},
      {w.oren.userId, "not yours"},
      {std::to_string(w.oren.userId), "not yours"},
      {nullptr, "not yours"},
      {0, "not yours"},
      {-w.mira.userId, "not yours"},
      {mira + "x", "not yours"},
      {Json::array({w.mira.userId}), "not yours"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(w.answer("own/", Json{{"sk", w.mira.sessionKey}, {"userID", c.userId}}),
              c.answer != nullptr ? c.answer : mira)
        << c.userId.dump();
  }
  EXPECT_EQ(w.answer("own/", Json{{"sk", w.mira.sessionKey}}), "not yours");
  EXPECT_EQ(w.answer("own/", Json{{"userID", w.mira.userId}}), "not yours");
  EXPECT_EQ(w.answer("own/", Json{{"sk", w.oren.sessionKey}, {"userID", w.mira.userId}}), "not yours");
}

}  // namespace
