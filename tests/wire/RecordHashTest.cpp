#include "wire/RecordHash.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "wire/CompactJson.h"
#include "wire/Digest.h"

namespace {

using wire::Json;
using wire::RecordKind;

Json record(const char* text) {
  Json value = wire::parse(text);
  EXPECT_TRUE(value.is_object()) << text;
  return value;
}

// The record with its members replaced; a null value is set, not removed.
Json with(Json base, const Json& changes) {
  for (const auto& [key, value] : changes.items()) base[key] = value;
  return base;
}

Json without(Json base, const std::string& key) {
  base.erase(key);
  return base;
}

const char* const kCharacter =
    R"({"id_character":7,"name":"A","descriptions":{"en":"x","pt":"y"},"tags":"1|3","position":2,"public":true,)"
    R"("default_renderbg":5})";

const char* const kSkill =
    R"({"id_skill":12,"name":"Ember Lance","descriptions":{"en":"Hits one.","pt":"Acerta um."},"character_owner":4,)"
    R"("tags":"2","chakra":"1|0|0|0|1","cooldown":1,"classes":"Physical|Melee|Instant||","substitute":0,)"
    R"("replace_to":13,"replace_back":null,"targetType":2,"targetMultiple":0,"canUse":1})";

const char* const kMission =
    R"({"id_mission":5,"names":{"en":"First Ember","pt":"Primeira Brasa"},"descriptions":{"en":"Win.","pt":"Vença."},)"
    R"("location":6,"era":1,"required_mission":"2|3","required_level":4,"position":9,"hasImage":1,)"
    R"("pichash":"d41d8cd98f00b204e9800998ecf8427e"})";
const std::string kMissionBaseText = "5First EmberPrimeira BrasaWin.Vença.612|3491";

// One record of every kind, members in an order other than the field list's where it shows,
// and the text its hash is taken of.
const struct {
  RecordKind kind;
  const char* json;
  std::string text;
} kRecords[] = {
    {RecordKind::Character, kCharacter, "7Axy1|32True05"},
    {RecordKind::Skill, kSkill, "12Ember LanceHits one.Acerta um.421|0|0|0|11Physical|Melee|Instant||0132" "01"},
    {RecordKind::Rank, R"({"names":{"pt":"Guardião","en":"Warden"},"id_rank":3})", "3WardenGuardião"},
    {RecordKind::Title, R"({"id_title":0,"names":{"en":"Newcomer","pt":"Novato"}})", "0NewcomerNovato"},
    {RecordKind::Tag, R"({"type":2,"id_tag":6,"names":{"en":"Ash Vale","pt":"Vale das Cinzas"}})",
     "6Ash ValeVale das Cinzas2"},
    {RecordKind::Class, R"({"id_class":2,"names":{"en":"Ranged","pt":"Distância"}})", "2RangedDistância"},
    {RecordKind::ManualItem, R"({"id_manual_item":23,"description":"{\"s\":\"#ff8800\"}"})",
     R"(23{"s":"#ff8800"})"},
    {RecordKind::RenderBackground, R"({"public":false,"id_render_background":4})", "4False"},
    {RecordKind::Mission, kMission, kMissionBaseText},
};

TEST(RecordHash, FieldListOfEveryKind) {
  for (const auto& r : kRecords) {
    SCOPED_TRACE(r.json);
    const Json value = record(r.json);
    EXPECT_EQ(wire::recordHashText(r.kind, value), r.text);
    // A mission without goals and rewards hashes the digest of its base text once more.
    const std::string expected =
        r.kind == RecordKind::Mission ? wire::md5Hex(wire::md5Hex(r.text)) : wire::md5Hex(r.text);
    EXPECT_EQ(wire::recordHash(r.kind, value), expected);
  }
}

TEST(RecordHash, FieldForms) {
  const struct {
    RecordKind kind;
    const char* base;
    const char* changes;
    std::string text;
  } cases[] = {
      // Ids and numbers arriving as texts or as reals give the same text.
      {RecordKind::Character, kCharacter, R"({"id_character":"7","position":2.0})", "7Axy1|32True05"},
      {RecordKind::Character, kCharacter, R"({"position":2.5,"public":1})", "7Axy1|32.5105"},
      {RecordKind::Character, kCharacter, R"({"secret":1})", "7Axy1|32True15"},
      // Only an absent "secret" counts as 0; a null one is written as any null.
      {RecordKind::Character, kCharacter, R"({"secret":null})", "7Axy1|32TrueNull5"},
      {RecordKind::Character, kCharacter, R"({"descriptions":{"en":"x"}})", "7AxNull1|32True05"},
      {RecordKind::Character, kCharacter, R"({"descriptions":"x"})", "7ANullNull1|32True05"},
      {RecordKind::Skill, kSkill, R"({"character_owner":null})",
       "12Ember LanceHits one.Acerta um.Null21|0|0|0|11Physical|Melee|Instant||0132" "01"},
      {RecordKind::Skill, kSkill, R"({"substitute":1,"replace_to":null,"replace_back":11})",
       "12Ember LanceHits one.Acerta um.421|0|0|0|11Physical|Melee|Instant||111201"},
      {RecordKind::Skill, kSkill, R"({"replace_to":null,"replace_back":null})",
       "12Ember LanceHits one.Acerta um.421|0|0|0|11Physical|Melee|Instant||0201"},
      {RecordKind::RenderBackground, R"({"id_render_background":4})", R"({"public":true})", "4True"},
      {RecordKind::Mission, kMission, R"({"required_mission":7,"era":1.0})",
       "5First EmberPrimeira BrasaWin.Vença.617491"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.changes);
    EXPECT_EQ(wire::recordHashText(c.kind, with(record(c.base), record(c.changes))), c.text);
  }
}

TEST(RecordHash, GoalAndRewardChains) {
  const std::string base = wire::md5Hex(kMissionBaseText);
  const std::string g1 = wire::md5Hex("g1");
  const std::string g12 = wire::md5Hex(g1 + "g2");
  const std::string r1 = wire::md5Hex("r1");
  const struct {
    const char* changes;
    std::string hash;
  } cases[] = {
      {R"({"goals":null,"rewards":null})", wire::md5Hex(base)},
      {R"({"goals":[],"rewards":[]})", wire::md5Hex(base)},
      {R"({"goals":[{"id_mission_goal":1,"hash":"g1"}]})", wire::md5Hex(base + g1)},
      {R"({"goals":[{"hash":"g1"},{"hash":"g2"}],"rewards":[{"reward_type":0,"reward_id":12,"hash":"r1"}]})",
       wire::md5Hex(base + g12 + r1)},
      {R"({"goals":[{"hash":"g2"},{"hash":"g1"}]})", wire::md5Hex(base + wire::md5Hex(wire::md5Hex("g2") + "g1"))},
      {R"({"goals":null,"rewards":[{"hash":"r1"}]})", wire::md5Hex(base + r1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.changes);
    EXPECT_EQ(wire::missionHash(with(record(kMission), record(c.changes))), c.hash);
  }
}

TEST(RecordHash, MissionMissingABaseMemberHasEmptyBase) {
  const Json mission = with(record(kMission), record(R"({"goals":[{"hash":"g1"}]})"));
  for (const char* key :
       {"id_mission", "names", "descriptions", "location", "era", "required_mission", "required_level", "hasImage"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(wire::missionHash(without(mission, key)), wire::md5Hex(wire::md5Hex("g1")));
  }
}

TEST(RecordHash, MissionWithoutPositionHashesItsIdInstead) {
  const Json noPosition = without(record(kMission), "position");
  EXPECT_EQ(wire::missionHash(noPosition), wire::missionHash(with(noPosition, record(R"({"position":5})"))));
  EXPECT_NE(wire::missionHash(noPosition), wire::missionHash(record(kMission)));
}

TEST(RecordHash, MatchesOnlyWhenComputedAndOwnHashAgree) {
  const Json character = record(kCharacter);
  const std::string digest = wire::md5Hex("7Axy1|32True05");
  const Json mission = with(record(kMission), record(R"({"goals":[{"hash":"g1"}]})"));
  const std::string missionDigest = wire::md5Hex(wire::md5Hex(kMissionBaseText) + wire::md5Hex("g1"));
  std::string upper = digest;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

  const struct {
    const char* name;
    RecordKind kind;
    Json record;
    std::string expected;
    bool matches;
  } cases[] = {
      {"own hash equal", RecordKind::Character, with(character, {{"hash", digest}}), digest, true},
      {"mission chain", RecordKind::Mission, with(mission, {{"hash", missionDigest}}), missionDigest, true},
      {"own hash differs", RecordKind::Character, with(character, {{"hash", wire::md5Hex("other")}}), digest, false},
      {"own hash absent", RecordKind::Character, character, digest, false},
      {"own hash not a text", RecordKind::Character, with(character, {{"hash", nullptr}}), digest, false},
      {"field changed", RecordKind::Character, with(character, {{"name", "B"}, {"hash", digest}}), digest, false},
      {"expected differs", RecordKind::Character, with(character, {{"hash", digest}}), wire::md5Hex("x"), false},
      {"upper-case hex", RecordKind::Character, with(character, {{"hash", upper}}), upper, false},
      {"other kind's list", RecordKind::Tag, with(character, {{"hash", digest}}), digest, false},
      {"array", RecordKind::Character, Json::array({with(character, {{"hash", digest}})}), digest, false},
      {"text", RecordKind::Character, Json(digest), digest, false},
      {"null", RecordKind::Character, Json(), digest, false},
      {"not JSON", RecordKind::Character, wire::parse("{\"hash\":"), digest, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(wire::recordHashMatches(c.kind, c.record, c.expected), c.matches);
  }
}

}  // namespace
