/*
 * Makes sample catalog records as JSON and adds the digest that goes with them. The builders leave
 * out "hash"; withHash() adds it, and textOf() gives the text to cache or reply with. A test that
 * changes a member should do so before withHash(), or the digest no longer fits the record.
 */
#include "TestRecords.h"

#include "wire/CompactJson.h"
#include "wire/RecordHash.h"

wire::Json withHash(wire::RecordKind kind, wire::Json record) {
  // The right side is evaluated first, so the digest is taken before a new "hash" member exists in
  // the record.
  record["hash"] = wire::recordHash(kind, record);
  return record;
}

QString hashOf(wire::RecordKind kind, const wire::Json& record) {
  return QString::fromStdString(wire::recordHash(kind, record));
}

QString textOf(const wire::Json& record) { return QString::fromStdString(wire::compact(record)); }

wire::Json characterRecord(qint64 id) {
  return {{"id_character", id},
          {"name", "Ember Vale"},
          {"descriptions", {{"en", "A swordswoman of the ash roads."}, {"pt", "Uma espadachim das estradas de cinza."}}},
          {"tags", "1|3"},
          {"position", 2},
          {"public", true},
          {"default_renderbg", 5}};
}

// The owner goes in as given, so a test can choose its JSON type as well as its value.
wire::Json skillRecord(qint64 id, const wire::Json& owner) {
  return {{"id_skill", id},          {"name", "Cinder Arc"},
          {"descriptions", {{"en", "A sweeping cut."}, {"pt", "Um corte amplo."}}},
          {"character_owner", owner}, {"tags", "2"},
          {"chakra", "1|0|0|0|0"},   {"cooldown", 1},
          {"classes", "1|2|0|0|0"},  {"substitute", 0},
          {"replace_to", nullptr},   {"replace_back", nullptr},
          {"targetType", 4},         {"targetMultiple", 0},
          {"canUse", 1}};
}

// The id is part of both names, which tells ranks apart: 3 gives "Rank 3" and "Posto 3".
wire::Json rankRecord(qint64 id) {
  return {{"id_rank", id}, {"names", {{"en", "Rank " + std::to_string(id)}, {"pt", "Posto " + std::to_string(id)}}}};
}

// Goals and rewards are null and the required mission is empty, so a test fills in just what it
// needs.
wire::Json missionRecord(qint64 id) {
  return {{"id_mission", id},
          {"names", {{"en", "The Salt Road"}, {"pt", "A Estrada do Sal"}}},
          {"descriptions", {{"en", "Win three matches."}, {"pt", "Vença três partidas."}}},
          {"location", 2},
          {"era", 1},
          {"required_mission", ""},
          {"required_level", 1},
          {"hasImage", 0},
          {"pichash", ""},
          {"goals", nullptr},
          {"rewards", nullptr}};
}
