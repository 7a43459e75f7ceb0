#include "server/core/catalog/CatalogLoader.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "FixturePack.h"
#include "TempDir.h"
#include "server/core/catalog/PackError.h"
#include "wire/CompactJson.h"
#include "wire/Digest.h"
#include "wire/RecordHash.h"

namespace {

using server::catalog::Catalog;
using server::catalog::loadCatalog;
using wire::Json;
using wire::md5Hex;
using wire::RecordKind;

class CatalogLoader : public ::testing::Test {
 protected:
  void SetUp() override { fixture::writePack(pack.path()); }

  static std::vector<std::string> keysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
  }

  TempDir pack;
};

TEST_F(CatalogLoader, ServesOnlyTheRecordMembersAndTheirHash) {
  const struct {
    RecordKind kind;
    long long id;
    const char* members;  // the served record without its "hash"
  } kRecords[] = {
      {RecordKind::Character, 1,
       R"({"id_character":1,"name":"Orla Venn","descriptions":{"en":"A [b]tidecaller[/b].","pt":"Uma invocadora."},)"
       R"("tags":"1|3","position":2,"public":1,"secret":0,"default_renderbg":1})"},
      {RecordKind::Character, 2,
       R"({"id_character":2,"name":"Brakk","descriptions":{"en":"Stone fist.","pt":"Punho de pedra."},)"
       R"("tags":"1","position":1,"public":true,"default_renderbg":1})"},
      {RecordKind::Skill, 1,
       R"({"id_skill":1,"name":"Undertow","descriptions":{"en":"Pulls.","pt":"Puxa."},"character_owner":1,"tags":"",)"
       R"("chakra":"0|1|0|0|1","cooldown":1,"classes":"1|0|0|0|0","substitute":0,"replace_to":2,"replace_back":null,)"
       R"("targetType":4,"targetMultiple":0,"canUse":1})"},
      {RecordKind::Skill, 2,
       R"({"id_skill":2,"name":"Riptide","descriptions":{"en":"Pulls harder.","pt":"Puxa mais."},"character_owner":null,)"
       R"("tags":"","chakra":"0|2|0|0|0","cooldown":0,"classes":"1|1|0|0|0","substitute":1,"replace_to":null,)"
       R"("replace_back":1,"targetType":4,"targetMultiple":1,"canUse":0.5})"},
      {RecordKind::Rank, 1, R"({"id_rank":1,"names":{"en":"Pebble","pt":"Seixo"}})"},
      {RecordKind::Title, 0, R"({"id_title":0,"names":{"en":"Wanderer","pt":"Andarilho"}})"},
      {RecordKind::Title, 1, R"({"id_title":1,"names":{"en":"Tide Keeper","pt":"Guardiao da Mare"}})"},
      {RecordKind::Tag, 1, R"({"id_tag":1,"names":{"en":"Coast","pt":"Costa"},"type":2})"},
      {RecordKind::Class, 1, R"({"id_class":1,"names":{"en":"Energy","pt":"Energia"}})"},
      {RecordKind::ManualItem, 1, R"({"id_manual_item":1,"description":"[center]How to play[/center]"})"},
      {RecordKind::RenderBackground, 1, R"({"id_render_background":1,"public":0})"},
  };
  const Catalog catalog = loadCatalog(pack.path());
  for (const auto& r : kRecords) {
    SCOPED_TRACE(r.members);
    const auto* served = catalog.record(r.kind, r.id);
    ASSERT_NE(served, nullptr);
    const std::string hash = wire::recordHash(r.kind, wire::parse(r.members));
    EXPECT_EQ(served->hash, hash);
    std::string expected = r.members;
    expected.pop_back();
    EXPECT_EQ(served->text, expected + ",\"hash\":\"" + hash + "\"}");
    EXPECT_TRUE(wire::recordHashMatches(r.kind, wire::parse(served->text), hash));
  }
  // An absent "secret" counts as 0 and true is written "True", as the client hashes it.
  EXPECT_EQ(catalog.record(RecordKind::Character, 2)->hash, md5Hex("2BrakkStone fist.Punho de pedra.11True01"));
}

TEST_F(CatalogLoader, ChainsMissionHashesOverGoalsAndRewards) {
  const Catalog catalog = loadCatalog(pack.path());
  const Json first = wire::parse(catalog.record(RecordKind::Mission, 1)->text);
  EXPECT_EQ(keysOf(first), (std::vector<std::string>{"id_mission", "names", "descriptions", "location", "era",
                                                     "required_mission", "required_level", "position", "hasImage",
                                                     "pichash", "goals", "rewards", "hash"}));
  const std::string goal1 = md5Hex("1Win 3 matchesVenca 3 partidas3");
  const std::string goal2 = md5Hex("2Use UndertowUse Undertow0.5");
  const std::string reward1 = md5Hex("02");
  const std::string reward2 = md5Hex("11");
  EXPECT_EQ(wire::compact(first["goals"]),
            R"([{"id_mission_goal":1,"description_en":"Win 3 matches","description_pt":"Venca 3 partidas","amount":3,)"
            R"("hash":")" + goal1 + R"("},{"id_mission_goal":2,"description_en":"Use Undertow",)"
            R"("description_pt":"Use Undertow","amount":0.5,"hash":")" + goal2 + R"("}])");
  EXPECT_EQ(wire::compact(first["rewards"]), R"([{"reward_type":0,"reward_id":2,"hash":")" + reward1 +
                                                 R"("},{"reward_type":1,"reward_id":1,"hash":")" + reward2 + R"("}])");
  const std::string pictureHash = md5Hex(fixture::fileBytes("pictures/missions/mission1.png"));
  EXPECT_EQ(first["pichash"], pictureHash);
  EXPECT_EQ(catalog.missionPictureHash(1), pictureHash);
  const std::string base = md5Hex("1Low TideMare BaixaWin on the coast.Venca na costa.11351");
  const std::string goalChain = md5Hex(md5Hex(goal1) + goal2);
  const std::string rewardChain = md5Hex(md5Hex(reward1) + reward2);
  EXPECT_EQ(first["hash"], md5Hex(base + goalChain + rewardChain));

  // No picture, no "position" (the id stands in), null goals and no rewards.
  const Json second = wire::parse(catalog.record(RecordKind::Mission, 2)->text);
  EXPECT_EQ(keysOf(second), (std::vector<std::string>{"id_mission", "names", "descriptions", "location", "era",
                                                      "required_mission", "required_level", "hasImage", "pichash",
                                                      "goals", "rewards", "hash"}));
  EXPECT_EQ(second["pichash"], "");
  EXPECT_TRUE(second["goals"].is_null());
  EXPECT_EQ(second["rewards"], Json::array());
  EXPECT_EQ(second["hash"], md5Hex(md5Hex("2QuietQuieto--1111" "20")));
  EXPECT_FALSE(catalog.missionPictureHash(2));
}

TEST_F(CatalogLoader, BuildsTheDigestTable) {
  const Catalog catalog = loadCatalog(pack.path());
  const Json table = wire::parse(catalog.digestTable);
  EXPECT_EQ(keysOf(table),
            (std::vector<std::string>{"assets", "audios", "facepics", "renderpics", "trfacepics", "trrenderpics",
                                      "renderbackgroundpics", "skillpics", "effectpics", "rankpics", "default_userpic",
                                      "default_clanpic", "characters", "missions", "skills", "titles", "tags", "ranks",
                                      "classes", "manual", "render_backgrounds"}));
  auto md5Of = [](const std::string& file) { return md5Hex(fixture::fileBytes(file)); };
  EXPECT_EQ(table["assets"], wire::parse(R"({"banners":{"hash":")" + md5Of("client_assets/banners.png") +
                                         R"(","requireCheck":1},"eye":{"hash":")" + md5Of("client_assets/eye.png") +
                                         R"(","requireCheck":0}})"));
  EXPECT_EQ(table["audios"], wire::parse(R"({"sfx_click":{"hash":")" + md5Of("client_audio/sfx_click.wav") +
                                         R"(","requireCheck":1},"main_theme":{"hash":")" +
                                         md5Of("client_audio/main_theme.ogg") + R"(","requireCheck":1}})"));
  const struct {
    const char* key;
    const char* file;
  } kPictures[] = {
      {"facepics", "pictures/facepics.png"},
      {"renderpics", "pictures/renderpics.png"},
      {"trfacepics", "pictures/tr_facepics.png"},
      {"trrenderpics", "pictures/tr_renderpics.png"},
      {"renderbackgroundpics", "pictures/renderpic_background.png"},
      {"skillpics", "pictures/skillpics.png"},
      {"effectpics", "pictures/effectpics.png"},
      {"rankpics", "pictures/rankpics.png"},
      {"default_userpic", "pictures/default_userpic.png"},
      {"default_clanpic", "pictures/default_clanpic.png"},
  };
  for (const auto& p : kPictures) EXPECT_EQ(table[p.key], md5Of(p.file)) << p.key;
  for (const auto& kind : wire::kRecordKinds) {
    SCOPED_TRACE(kind.digestKey);
    const Json& hashes = table[std::string(kind.digestKey)];
    ASSERT_EQ(hashes.size(), catalog.records[static_cast<std::size_t>(kind.kind)].size());
    for (std::size_t i = 0; i < hashes.size(); ++i) {
      EXPECT_EQ(hashes[i], catalog.record(kind.kind, kind.firstId + static_cast<long long>(i))->hash);
    }
  }
  EXPECT_EQ(table["titles"].size(), 2u);
}

TEST_F(CatalogLoader, FindsRecordsOnlyAtTheirIds) {
  const Catalog catalog = loadCatalog(pack.path());
  const struct {
    RecordKind kind;
    long long id;
    bool found;
  } kLookups[] = {
      {RecordKind::Title, 0, true},      {RecordKind::Title, 1, true},   {RecordKind::Title, 2, false},
      {RecordKind::Title, -1, false},    {RecordKind::Character, 0, false}, {RecordKind::Character, 2, true},
      {RecordKind::Character, 3, false}, {RecordKind::Mission, 2, true},  {RecordKind::Mission, 1LL << 40, false},
      // The ends of the id range, where a subtraction from the first id would overflow.
      {RecordKind::Character, std::numeric_limits<long long>::min(), false},
      {RecordKind::Title, std::numeric_limits<long long>::min(), false},
      {RecordKind::Mission, std::numeric_limits<long long>::max(), false},
  };
  for (const auto& l : kLookups) {
    EXPECT_EQ(catalog.record(l.kind, l.id) != nullptr, l.found) << wire::info(l.kind).digestKey << " " << l.id;
  }
}

TEST_F(CatalogLoader, RefusesABrokenPackNamingTheFile) {
  const struct {
    const char* file;
    const char* text;       // "" removes the file
    const char* errorPart;  // besides the file's name
  } kBreaks[] = {
      {"catalog/characters.json", "", "missing"},
      {"catalog/skills.json", "[{\"id_skill\": 1,", "not valid JSON"},
      {"catalog/tags.json", "{\"id_tag\": 1}", "not a JSON array"},
      {"catalog/ranks.json", R"([{"id_rank": 2, "names": {}}, {"id_rank": 1, "names": {}}])", "\"id_rank\" 2"},
      {"catalog/titles.json", R"([{"id_title": 1, "names": {}}])", "at id 0"},
      {"catalog/classes.json", R"([{"names": {}}])", "\"id_class\" none"},
      {"catalog/manual.json", R"([{"id_manual_item": "1x", "description": ""}])", "\"1x\""},
      {"catalog/render_backgrounds.json", R"([7])", "none"},
      {"pictures/skillpics.png", "", "missing"},
      {"pictures/missions/mission1.png", "", "missing"},
      {"client_audio/main_theme.ogg", "", "missing"},
      {"catalog/client_assets.json", R"([{"name": "../catalog/characters", "requireCheck": 1}])", "\"name\""},
      {"catalog/client_assets.json", R"([{"name": "eye"}])", "\"requireCheck\""},
      {"catalog/client_audio.json", R"([{"name": 12, "requireCheck": 1}])", "\"name\""},
  };
  for (const auto& b : kBreaks) {
    SCOPED_TRACE(std::string(b.file) + ": " + b.errorPart);
    TempDir broken;
    fixture::writePack(broken.path());
    fixture::replaceFile(broken.path(), b.file, b.text);
    try {
      loadCatalog(broken.path());
      ADD_FAILURE() << "loaded";
    } catch (const server::catalog::PackError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(std::filesystem::path(b.file).filename().string()), std::string::npos) << message;
      EXPECT_NE(message.find(b.errorPart), std::string::npos) << message;
    }
  }
}

}  // namespace
