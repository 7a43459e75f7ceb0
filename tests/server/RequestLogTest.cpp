/*
 * Checks the text of a request's log line: the control and non-ASCII bytes tried here each become
 * one question mark, so a path can't start a new line in the log, and an empty method or path
 * shows as a dash.
 */
#include "server/api/RequestLog.h"

#include <gtest/gtest.h>

namespace {

TEST(RequestLog, WritesOneSafeLinePerRequest) {
  const struct {
    const char* method;
    const char* path;
    int status;
    long long milliseconds;
    const char* line;
  } kCases[] = {
      {"POST", "//get/skills/", 200, 3, "POST //get/skills/ 200 3ms"},
      {"GET", "/get/x\r\nFAKE 200", 404, 0, "GET /get/x??FAKE 200 404 0ms"},
      {"GET", "/caf\xc3\xa9\x1b[2J", 404, 12, "GET /caf???[2J 404 12ms"},
      {"", "", 400, 0, "- - 400 0ms"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(server::api::requestLogLine(c.method, c.path, c.status, c.milliseconds), c.line);
  }
}

}  // namespace
