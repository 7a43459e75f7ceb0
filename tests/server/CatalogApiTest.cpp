#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CatalogServer.h"
#include "server/core/catalog/PackLayout.h"
#include "wire/CompactJson.h"
#include "wire/Digest.h"
#include "wire/RecordHash.h"

namespace {

using wire::Json;

// The path the client sends for an endpoint: its base URL ends in "/" and the endpoint is
// appended as written.
std::string sent(std::string_view endpoint) { return "/" + std::string(endpoint); }

TEST(CatalogApi, ServesTheDigestTable) {
  const CatalogServer server;
  for (const char* body : {R"({"getHashtable":true})", "{}"}) {
    for (const char* path : {"/get/hashtable/", "//get/hashtable/"}) {
      const Answer answer = server.post(path, body);
      EXPECT_EQ(answer.status, 200);
      EXPECT_EQ(answer.body, server.catalog().digestTable) << path << " " << body;
    }
  }
}

TEST(CatalogApi, ServesEveryRecordByTextOrNumberId) {
  const CatalogServer server;
  const Json table = wire::parse(server.catalog().digestTable);
  for (const auto& kind : wire::kRecordKinds) {
    const Json& hashes = table[std::string(kind.digestKey)];
    ASSERT_FALSE(hashes.empty()) << kind.digestKey;
    for (std::size_t i = 0; i < hashes.size(); ++i) {
      const long long id = kind.firstId + static_cast<long long>(i);
      const std::string idText = std::to_string(id);
      for (const std::string& body : {"{\"id\":\"" + idText + "\"}", "{\"id\":" + idText + "}",
                                      "{\"id\":" + idText + ".0}", "{\"sk\":\"x\",\"id\":\"" + idText + "\"}"}) {
        SCOPED_TRACE(std::string(kind.endpoint) + " " + body);
        const Answer answer = server.post(sent(kind.endpoint), body);
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.body, server.catalog().record(kind.kind, id)->text);
        EXPECT_TRUE(wire::recordHashMatches(kind.kind, wire::parse(answer.body), hashes[i].get<std::string>()));
      }
    }
    const long long past = kind.firstId + static_cast<long long>(hashes.size());
    for (long long id : {static_cast<long long>(kind.firstId) - 1, past}) {
      EXPECT_EQ(server.post(sent(kind.endpoint), "{\"id\":\"" + std::to_string(id) + "\"}").body, "F")
          << kind.endpoint << " " << id;
    }
  }
}

TEST(CatalogApi, AnswersWithOrWithoutTheDoubledSlash) {
  const CatalogServer server;
  const std::string skill = server.catalog().record(wire::RecordKind::Skill, 1)->text;
  for (const char* path : {"//get/skills/", "/get/skills/", "///get//skills/"}) {
    EXPECT_EQ(server.post(path, R"({"id":"1"})").body, skill) << path;
  }
  EXPECT_EQ(server.post("/get/skills", R"({"id":"1"})").status, 404);
}

TEST(CatalogApi, ReadsTheBodyAsJsonWhateverItsContentType) {
  const CatalogServer server;
  const std::string title = server.catalog().record(wire::RecordKind::Title, 0)->text;
  for (const char* type : {"text/html", "application/json", "text/plain", "application/x-www-form-urlencoded",
                           "application/octet-stream"}) {
    EXPECT_EQ(server.post("//get/titles/", R"({"id":"0"})", type).body, title) << type;
  }
}

TEST(CatalogApi, ServesMissionPictureDigestsAsJsonTexts) {
  const CatalogServer server;
  const std::string hash = wire::md5Hex(fixture::fileBytes("pictures/missions/mission1.png"));
  const struct {
    const char* body;
    std::string answer;
  } kCases[] = {
      {R"({"id":"1"})", "\"" + hash + "\""},
      {R"({"id":1})", "\"" + hash + "\""},
      {R"({"id":"2"})", "F"},  // a mission without a picture
      {R"({"id":"3"})", "F"},
      {R"({"id":"0"})", "F"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(server.post("//get/missions/pics", c.body).body, c.answer) << c.body;
  }
  EXPECT_EQ(wire::parse(server.post("//get/missions/pics", R"({"id":"1"})").body), hash);
}

TEST(CatalogApi, DownloadsMatchTheirDigests) {
  const CatalogServer server;
  const Json table = wire::parse(server.catalog().digestTable);
  struct Download {
    std::string path;
    std::string digest;
    std::string type;
  };
  std::vector<Download> downloads;
  for (const auto& [name, entry] : table["assets"].items()) {
    downloads.push_back({"//get/client_assets/" + name + ".png", entry["hash"].get<std::string>(), "image/png"});
  }
  for (const auto& [name, entry] : table["audios"].items()) {
    const bool effect = name.starts_with("sfx_");
    downloads.push_back({"//get/client_audio/" + name + (effect ? ".wav" : ".ogg"), entry["hash"].get<std::string>(),
                         effect ? "audio/wav" : "audio/ogg"});
  }
  for (const auto& picture : server::catalog::kPackPictures) {
    downloads.push_back({"/" + std::string(picture.url), table[std::string(picture.digestKey)].get<std::string>(),
                         "image/png"});
  }
  const Json mission = wire::parse(server.catalog().record(wire::RecordKind::Mission, 1)->text);
  downloads.push_back({"//get/missions/pics/1.png", mission["pichash"].get<std::string>(), "image/png"});
  EXPECT_EQ(downloads.size(), 2u + 2u + 10u + 1u);

  for (const Download& d : downloads) {
    SCOPED_TRACE(d.path);
    const Answer answer = server.get(d.path);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.contentType, d.type);
    EXPECT_EQ(wire::md5Hex(answer.body), d.digest);
    EXPECT_NE(answer.body.find('\0'), std::string::npos);  // bytes arrive whole, NULs and all
  }
}

TEST(CatalogApi, LogsEachRequestWithoutItsBodyOrQuery) {
  testing::internal::CaptureStdout();
  {
    const CatalogServer server;
    server.post("//get/skills/?sk=query-secret", R"({"id":"1","sk":"body-secret"})");
    server.get("/get/nothing.png");
  }  // stopping the server waits for its threads, so every line is written
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("POST //get/skills/ 200 "), std::string::npos) << log;
  EXPECT_NE(log.find("GET /get/nothing.png 404 "), std::string::npos) << log;
  EXPECT_EQ(log.find("secret"), std::string::npos) << log;
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
}

}  // namespace
