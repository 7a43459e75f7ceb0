#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CatalogServer.h"

namespace {

std::string nested(std::size_t depth, const std::string& inner = "") {
  return std::string(depth, '[') + inner + std::string(depth, ']');
}

// The largest body taken: 1 MiB.
constexpr std::size_t kBodyLimit = 1 << 20;

// Bodies that no catalog endpoint may take for anything but a refusal.
std::vector<std::string> unusableBodies() {
  return {
      "",
      "not json",
      "{\"id\":",
      "[]",
      R"([{"id":"1"}])",
      "12",
      R"("1")",
      "null",
      "true",
      nested(500000),
      "../../etc/passwd",
      "%2e%2e/",
      "1; DROP TABLE x",
      "' OR 1=1 --",
      "\xff\xfe{\"id\":\"1\"}",
  };
}

// Objects whose "id" names no record: for the endpoints that look one up.
std::vector<std::string> badIds() {
  return {
      "{}",
      R"({"ID":"1"})",
      R"({"id":"../../etc/passwd"})",
      R"({"id":"%2e%2e/"})",
      R"({"id":"1; DROP TABLE x"})",
      R"({"id":"' OR 1=1 --"})",
      R"({"id":true})",
      R"({"id":null})",
      R"({"id":{}})",
      R"({"id":{"id":"1"}})",
      R"({"id":[1]})",
      R"({"id":1.5})",
      R"({"id":"1.5"})",
      R"({"id":-1})",
      R"({"id":1e300})",
      R"({"id":-1e300})",
      R"({"id":99999999999999999999})",
      R"({"id":"99999999999999999999999999999999999"})",
      R"({"id":"12abc"})",
      R"({"id":" 1"})",
      R"({"id":"0x1"})",
      R"({"id":""})",
      "{\"id\":" + nested(500000, "1") + "}",
  };
}

std::vector<std::string> idEndpoints() {
  std::vector<std::string> paths;
  for (const auto& kind : wire::kRecordKinds) paths.push_back("/" + std::string(kind.endpoint));
  paths.push_back("//get/missions/pics");
  return paths;
}

class HostileRequests : public ::testing::Test {
 protected:
  // The server still answers exactly as before.
  void expectUnchanged() {
    EXPECT_EQ(server.post("/get/hashtable/", R"({"getHashtable":true})").body, server.catalog().digestTable);
    EXPECT_EQ(server.post("//get/skills/", R"({"id":"1"})").body,
              server.catalog().record(wire::RecordKind::Skill, 1)->text);
  }

  CatalogServer server;
};

TEST_F(HostileRequests, UnusableBodiesAreRefused) {
  std::vector<std::string> paths = idEndpoints();
  paths.push_back("get/hashtable/");
  for (const std::string& path : paths) {
    for (const std::string& body : unusableBodies()) {
      SCOPED_TRACE(path + " " + body.substr(0, 40));
      const Answer answer = server.post(path, body);
      EXPECT_EQ(answer.status, 200);
      EXPECT_EQ(answer.body, "F");
    }
    expectUnchanged();
  }
}

TEST_F(HostileRequests, IdsThatNameNoRecordAreRefused) {
  for (const std::string& path : idEndpoints()) {
    for (const std::string& body : badIds()) {
      SCOPED_TRACE(path + " " + body.substr(0, 40));
      const Answer answer = server.post(path, body);
      EXPECT_EQ(answer.status, 200);
      EXPECT_EQ(answer.body, "F");
    }
    expectUnchanged();
  }
}

TEST_F(HostileRequests, AnOversizedChunkedBodyIsRefused) {
  const std::string chunk(64 * 1024, ' ');
  std::size_t sent = 0;
  const auto result = server.client()->Post(
      "//get/skills/",
      [&](size_t, httplib::DataSink& sink) {
        if (sent >= 2 * kBodyLimit) {
          sink.done();
        } else {
          sink.write(chunk.data(), chunk.size());
          sent += chunk.size();
        }
        return true;
      },
      "text/html");
  if (result) EXPECT_EQ(result->status, 413);
  // else the server closed the connection on the unread rest: also a refusal
  expectUnchanged();
}

TEST_F(HostileRequests, MultipartBodiesAreRefused) {
  const std::string part = "--b\r\nContent-Disposition: form-data; name=\"id\"\r\n\r\n{\"id\":\"1\"}\r\n--b--\r\n";
  for (const char* type : {"multipart/form-data; boundary=b", "multipart/form-data"}) {
    const Answer answer = server.post("//get/skills/", part, type);
    EXPECT_EQ(answer.status, 200) << type;
    EXPECT_EQ(answer.body, "F") << type;
  }
  expectUnchanged();
}

TEST_F(HostileRequests, OnlyKnownDownloadsAreServed) {
  const char* const kPaths[] = {
      "/get/client_assets/../catalog/characters.json",
      "/get/client_assets/..%2Fcatalog%2Fcharacters.json",
      "/get/client_assets/%2e%2e/%2e%2e/etc/passwd",
      "/get%2Fclient_assets%2Fbanners.png",
      "/get/client_assets/%62anners.png",
      "/get/client_assets/banners.png%00",
      "/get/client_assets/banners",
      "/get/client_assets/banners.ogg",
      "/get/client_assets/",
      "/get/client_audio/sfx_click.ogg",
      "/get/client_audio/main_theme.wav",
      "/get/missions/pics/2.png",
      "/get/missions/pics/01.png",
      "/get/missions/pics/1.PNG",
      "/get/missions/pics/-1.png",
      "/catalog/characters.json",
      "/pictures/facepics.png",
      "/client_assets/banners.png",
      "/../../etc/passwd",
      "/get/characters/facepics.png/",
      "/get/characters/",
      "/get/hashtable/",
      "/",
  };
  for (const char* path : kPaths) {
    const Answer answer = server.get(path);
    EXPECT_EQ(answer.status, 404) << path;
    EXPECT_EQ(answer.body, "not found") << path;
  }
  EXPECT_EQ(server.post("/get/characters/facepics.png", "{}").status, 404);
  EXPECT_EQ(server.post("/get/unknown/", R"({"id":"1"})").status, 404);
  expectUnchanged();
}

}  // namespace
