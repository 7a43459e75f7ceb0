// The digest table's checks and the count of files it announces.
#include <gtest/gtest.h>

#include "data/DigestTable.h"
#include "wire/CompactJson.h"

namespace {

// Checks DigestTable with one well-formed table and with copies of it that each have one part
// spoiled. problemWith answers nothing for a good table and otherwise a message naming the faulty
// part, countAnnouncedFiles gives the number of files to expect, and pictureDigest looks up one
// digest. The seven kinds left as empty arrays add nothing to the count but have to be present,
// because a missing key makes the table malformed.
wire::Json fullTable() {
  wire::Json table{{"assets",
                    {{"main_background", {{"hash", "a1"}, {"requireCheck", 1}}},
                     {"eye", {{"hash", "a2"}, {"requireCheck", 0}}}}},
                   {"audios", {{"sfx_click", {{"hash", "s1"}, {"requireCheck", 1}}}}}};
  for (auto key : DigestTable::kPictureKeys) table[std::string(key)] = "d";
  table["characters"] = {"c1", "c2", "c3"};
  table["missions"] = {"m1", "m2"};
  for (auto key : {"skills", "titles", "tags", "ranks", "classes", "manual", "render_backgrounds"}) {
    table[key] = wire::Json::array();
  }
  return table;
}

// Only the missions count double: 2 + 1 + 10 + 3 + 2 * 2 = 20.
TEST(DigestTable, CountsTheTwentyFilesOfTheExample) {
  // 2 pictures + 1 sound + 10 digests + 3 characters + 2 missions, each twice.
  EXPECT_EQ(DigestTable::countAnnouncedFiles(fullTable()), 20);
}

// The extra keys look like real ones, an array like a record kind and a text like a picture
// digest, yet they add nothing. A table that is no object counts 0 files.
TEST(DigestTable, CountsOnlyWhatItLoads) {
  wire::Json table = fullTable();
  table["news"] = {1, 2, 3};
  table["motd"] = "hello";
  EXPECT_EQ(DigestTable::countAnnouncedFiles(table), 20);
  EXPECT_EQ(DigestTable::countAnnouncedFiles(wire::Json::array()), 0);
}

TEST(DigestTable, AcceptsAWellFormedTable) { EXPECT_EQ(DigestTable::problemWith(fullTable()), std::nullopt); }

TEST(DigestTable, RejectsEveryMalformedTable) {
  // The last member is a piece of text that the reported problem must contain, so a case passes
  // only if it is refused for the right part.
  struct Case {
    const char* name;
    wire::Json table;
    const char* mentions;
  };
  // Starts from a fresh full table each time, so the replaced member is the only fault.
  auto with = [](const char* key, wire::Json value) {
    wire::Json table = fullTable();
    table[key] = std::move(value);
    return table;
  };
  std::vector<Case> cases{
      {"not JSON", wire::parse("<html>"), "not a JSON object"},
      {"truncated", wire::parse(wire::compact(fullTable()).substr(0, 60)), "not a JSON object"},
      {"an array", wire::Json::array({1, 2}), "not a JSON object"},
      {"a text", "table", "not a JSON object"},
      {"null", nullptr, "not a JSON object"},
      {"assets not an object", with("assets", wire::Json::array()), "\"assets\""},
      {"asset without hash", with("assets", {{"eye", {{"requireCheck", 0}}}}), "\"eye\""},
      {"asset hash a number", with("assets", {{"eye", {{"hash", 5}, {"requireCheck", 0}}}}), "\"eye\""},
      {"asset check a text", with("audios", {{"x", {{"hash", "h"}, {"requireCheck", "1"}}}}), "\"x\""},
      {"asset entry a text", with("audios", {{"x", "h"}}), "\"x\""},
      {"picture digest a number", with("facepics", 12), "\"facepics\""},
      {"picture digest null", with("default_clanpic", nullptr), "\"default_clanpic\""},
      {"kind not an array", with("skills", "s1|s2"), "\"skills\""},
      {"kind an object", with("titles", {{"0", "t"}}), "\"titles\""},
      {"hash not a text", with("characters", {"c1", 2, "c3"}), "\"characters\""},
      {"hash null", with("missions", {nullptr}), "\"missions\""},
  };
  // One or two keys from each group: assets, sounds, picture digests and record kinds. The message
  // is searched for the bare key here, without quotes.
  for (auto key : {"assets", "audios", "rankpics", "default_userpic", "characters", "render_backgrounds"}) {
    wire::Json table = fullTable();
    table.erase(key);
    cases.push_back({"missing key", table, key});
  }
  for (const Case& c : cases) {
    const auto problem = DigestTable::problemWith(c.table);
    // ASSERT leaves the test when there is no problem text, which keeps the next line from reading
    // an empty optional. The cases after it are then not run.
    ASSERT_TRUE(problem.has_value()) << c.name;
    EXPECT_TRUE(problem->contains(QString::fromUtf8(c.mentions))) << c.name << ": " << problem->toStdString();
  }
}

// An absent key and a table that is no object both give an empty text, so a caller can ask without
// checking the table first.
TEST(DigestTable, PictureDigestIsEmptyWhenAbsent) {
  wire::Json table = fullTable();
  table["facepics"] = "f00d";
  EXPECT_EQ(DigestTable::pictureDigest(table, "facepics"), QStringLiteral("f00d"));
  EXPECT_EQ(DigestTable::pictureDigest(table, "unknown"), QString());
  EXPECT_EQ(DigestTable::pictureDigest(wire::Json::array(), "facepics"), QString());
}

}  // namespace
