#include "server/api/HttpServer.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "TestServer.h"

namespace {

TEST(HttpServer, AnswersAHandlerThatThrowsWith500AndServesOn) {
  server::api::Router router;
  router.post("/boom/", "F", [](const wire::Json&) -> server::api::Reply { throw std::runtime_error("boom"); });
  router.post("/fine/", "F", [](const wire::Json&) { return server::api::textReply("fine"); });
  const TestServer server(router);
  for (int round = 0; round < 3; ++round) {
    const auto boom = server.client()->Post("/boom/", "{}", "text/html");
    ASSERT_TRUE(boom);
    EXPECT_EQ(boom->status, 500);
    EXPECT_EQ(boom->body, "server error");
    const auto fine = server.client()->Post("/fine/", "{}", "text/html");
    ASSERT_TRUE(fine);
    EXPECT_EQ(fine->body, "fine");
  }
}

TEST(HttpServer, RefusesAPortInUse) {
  const server::api::Router router;
  const TestServer first(router);
  server::api::HttpServer second(router);
  EXPECT_FALSE(second.bind("127.0.0.1", first.port()));
}

}  // namespace
