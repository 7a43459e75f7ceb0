// The pack this build made, served as the client would take it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestServer.h"
#include "server/api/CatalogApi.h"
#include "server/core/catalog/CatalogLoader.h"
#include "server/core/catalog/PackLayout.h"
#include "wire/CompactJson.h"
#include "wire/Digest.h"
#include "wire/Fields.h"
#include "wire/RecordHash.h"

namespace {

using wire::Json;

// Fetches the digest table first and then walks it, downloading each asset, sound and record it
// covers and hashing what came back. The table and the served bytes thus have to agree as a client
// sees them, through a real HTTP server.
TEST(RealPack, EveryDownloadAndRecordMatchesTheDigestTable) {
  const std::filesystem::path pack = TRIAD_CONTENT_DIR;
  // Without a built pack there is nothing to serve, so the test is skipped rather than failed.
  if (!std::filesystem::exists(pack / "forge.stamp")) GTEST_SKIP() << "the content pack is not built: " << pack;
  const server::catalog::Catalog catalog = server::catalog::loadCatalog(pack);
  server::api::Router router;
  server::api::addCatalogRoutes(router, catalog);
  const TestServer server(router);
  const auto client = server.client();

  const auto table = client->Post("/get/hashtable/", R"({"getHashtable":true})", "text/html");
  ASSERT_TRUE(table);
  const Json digests = wire::parse(table->body);
  ASSERT_TRUE(digests.is_object());

  // A failed ASSERT in here leaves only the lambda, so the loops below go on and report the other
  // files too.
  auto expectDownload = [&](const std::string& path, const std::string& digest) {
    const auto download = client->Get(path.c_str());
    ASSERT_TRUE(download) << path;
    EXPECT_EQ(download->status, 200) << path;
    EXPECT_EQ(wire::md5Hex(download->body), digest) << path;
  };
  for (const auto& [name, entry] : digests["assets"].items()) {
    expectDownload("//get/client_assets/" + name + ".png", entry["hash"].get<std::string>());
  }
  for (const auto& [name, entry] : digests["audios"].items()) {
    // The table holds names without an extension, and the prefix decides it: names starting with
    // "sfx_" are .wav files, the others .ogg.
    expectDownload("//get/client_audio/" + name + (name.starts_with("sfx_") ? ".wav" : ".ogg"),
                   entry["hash"].get<std::string>());
  }
  for (const auto& picture : server::catalog::kPackPictures) {
    // These pictures have their digest as a plain string right under the key, not in a "hash"
    // member.
    expectDownload("/" + std::string(picture.url), digests[std::string(picture.digestKey)].get<std::string>());
  }

  for (const auto& kind : wire::kRecordKinds) {
    const Json& hashes = digests[std::string(kind.digestKey)];
    // An empty list would let the loop below pass without checking a single record.
    EXPECT_FALSE(hashes.empty()) << kind.digestKey;
    for (std::size_t i = 0; i < hashes.size(); ++i) {
      // The position in the list stands for the id: with a firstId of 1, hashes[4] belongs to
      // record 5. A gap in the ids would shift the hashes after it.
      const std::string id = std::to_string(kind.firstId + static_cast<long long>(i));
      const auto reply = client->Post(("/" + std::string(kind.endpoint)).c_str(), R"({"id":")" + id + R"("})",
                                      "text/html");
      ASSERT_TRUE(reply);
      const Json record = wire::parse(reply->body);
      EXPECT_TRUE(wire::recordHashMatches(kind.kind, record, hashes[i].get<std::string>()))
          << kind.endpoint << " " << id;
      // A mission's picture is checked along three ways that must agree: the record's pichash, the
      // answer of the pics endpoint, which is the same text as a quoted JSON string, and the MD5
      // of the downloaded image.
      if (kind.kind == wire::RecordKind::Mission && wire::wholeOr(record, "hasImage", 0) == 1) {
        const auto pichash = client->Post("//get/missions/pics", R"({"id":")" + id + R"("})", "text/html");
        ASSERT_TRUE(pichash);
        EXPECT_EQ(pichash->body, "\"" + record["pichash"].get<std::string>() + "\"");
        expectDownload("//get/missions/pics/" + id + ".png", record["pichash"].get<std::string>());
      }
    }
  }

  for (const char* path : {"//get/skills/", "/get/skills/"}) {
    const auto skill = client->Post(path, R"({"id":"1"})", "text/html");
    ASSERT_TRUE(skill);
    // One and two leading slashes must both give the catalog's stored text byte for byte.
    EXPECT_EQ(skill->body, catalog.record(wire::RecordKind::Skill, 1)->text) << path;
  }
}

}  // namespace
