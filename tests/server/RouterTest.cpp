/*
 * Tests the router without a socket: handlePost() and handleGet() are called directly, and the
 * status and body of the reply show which handler ran, if one did. Paths are compared after runs
 * of slashes shrink to one, and otherwise exactly. A POST route carries a refusal text for bodies
 * that aren't JSON objects.
 */
#include "server/api/Router.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using server::api::collapseSlashes;
using server::api::Reply;
using server::api::Router;

// Only runs of slashes shrink. A missing leading slash isn't added, so "get//x" gives "get/x", and
// a closing slash is kept.
TEST(Router, CollapsesRepeatedSlashes) {
  const struct {
    const char* path;
    const char* collapsed;
  } kCases[] = {
      {"//get/skills/", "/get/skills/"}, {"/get/skills/", "/get/skills/"}, {"///get////skills//", "/get/skills/"},
      {"/", "/"},                        {"", ""},                         {"get//x", "get/x"},
  };
  for (const auto& c : kCases) EXPECT_EQ(collapseSlashes(c.path), c.collapsed) << c.path;
}

// Answers with the route's own name, so a test sees which route served.
Router namedRoutes() {
  Router router;
  router.post("/get/skills/", "F", [](const wire::Json&) { return server::api::textReply("skills"); });
  // Registered without its leading slash, yet expected to answer at "/get/characters/".
  router.post("get/characters/", "F", [](const wire::Json&) { return server::api::textReply("characters"); });
  router.post("/get/missions/pics", "F", [](const wire::Json&) { return server::api::textReply("pics"); });
  router.get("/get/ranks/rankpics.png", [] { return server::api::textReply("rankpics"); });
  return router;
}

// Apart from repeated slashes a path must match to the letter: a missing or extra closing slash,
// other letter case or an undecoded %2F gives 404.
TEST(Router, MatchesPathsAfterCollapsingSlashes) {
  const Router router = namedRoutes();
  const struct {
    const char* path;
    const char* route;  // nullptr: not found
  } kPosts[] = {
      {"//get/skills/", "skills"},
      {"/get/skills/", "skills"},
      {"///get//skills//", "skills"},
      {"/get/characters/", "characters"},
      {"//get/characters/", "characters"},
      {"//get/missions/pics", "pics"},
      {"/get/skills", nullptr},
      {"/get/skills/1", nullptr},
      {"/GET/skills/", nullptr},
      {"/get/missions/pics/", nullptr},
      {"/get/ranks/rankpics.png", nullptr},  // a download, not a POST route
      {"/get/skills/%2F", nullptr},
  };
  for (const auto& c : kPosts) {
    SCOPED_TRACE(c.path);
    const Reply reply = router.handlePost(c.path, std::string_view("{}"));
    if (c.route != nullptr) {
      EXPECT_EQ(reply.status, 200);
      EXPECT_EQ(reply.body, c.route);
    } else {
      EXPECT_EQ(reply.status, 404);
    }
  }
  EXPECT_EQ(router.handleGet("//get//ranks/rankpics.png").body, "rankpics");
  // The path exists as a POST route only, so a GET doesn't find it.
  EXPECT_EQ(router.handleGet("/get/skills/").status, 404);
}

TEST(Router, HandsOnlyJsonObjectsToHandlers) {
  Router router;
  // Echoes the parsed body, so the spaces gone from the last case show that the handler got JSON
  // and not the raw text.
  router.post("/echo/", "refused", [](const wire::Json& body) { return server::api::textReply(body.dump()); });
  const struct {
    // nullopt is a body that couldn't be read, which is refused like text that isn't JSON.
    std::optional<std::string_view> body;
    const char* answer;
  } kCases[] = {
      {std::nullopt, "refused"},   {"", "refused"},   {"not json", "refused"}, {"[1,2]", "refused"},
      {"12", "refused"},           {"\"x\"", "refused"}, {"null", "refused"},  {"{\"id\":", "refused"},
      {"{} {}", "refused"},        {"{}", "{}"},      {" {\"id\" : \"3\"} ", "{\"id\":\"3\"}"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.body ? std::string(*c.body) : "(unreadable)");
    const Reply reply = router.handlePost("/echo/", c.body);
    // A refusal has status 200 too, so only the body tells it from an answer.
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, c.answer);
  }
}

// The handler gets what follows the prefix as it stands, with ".." left unresolved. The bare
// prefix with nothing after it isn't found, with or without its closing slash, and the prefix
// serves GET alone.
TEST(Router, HandsTheRestOfAPathUnderAPrefix) {
  Router router;
  router.get("/get/user/default_userpic.png", [] { return server::api::textReply("default"); });
  router.getUnder("/get/user/pics/", [](std::string_view rest) { return server::api::textReply(std::string(rest)); });
  EXPECT_EQ(router.handleGet("//get/user/pics/12.png").body, "12.png");
  EXPECT_EQ(router.handleGet("/get/user/pics/a/../b").body, "a/../b");
  EXPECT_EQ(router.handleGet("/get/user/default_userpic.png").body, "default");
  EXPECT_EQ(router.handleGet("/get/user/pics/").status, 404);
  EXPECT_EQ(router.handleGet("/get/user/pics").status, 404);
  EXPECT_EQ(router.handlePost("/get/user/pics/12.png", "{}").status, 404);
}

}  // namespace
