/*
 * Computes the hash of a record from a fixed list of its fields. fieldsOf names the fields of a
 * kind, fieldText writes each one, joinedFields strings them together and md5Hex digests the
 * result. Missions take a path of their own, which adds the chained hashes of their goals and
 * rewards. recordHashMatches compares the outcome with an expected hash.
 */
#include "wire/RecordHash.h"

#include <vector>

#include "wire/Digest.h"
#include "wire/HashText.h"

namespace wire {
namespace {

// One field of a hash field list: a member, or a member of a member ("descriptions" "en").
struct Field {
  std::string_view key;
  std::string_view subKey = {};
  // What stands in for an absent member: the word "Null", "0", nothing, or the record's own id. A
  // member that is present but null does not count as absent.
  enum class Missing { Null, Zero, Empty, Id } whenAbsent = Missing::Null;
  // Writes a present null as no text at all instead of "Null".
  bool nullAsEmpty = false;
};

using FieldList = std::vector<Field>;

// The order of the fields is the order of the hashed text, so moving, adding or dropping one
// changes every hash of that kind. The lists are built once, on the first call.
const FieldList& fieldsOf(RecordKind kind) {
  static const FieldList character{{"id_character"}, {"name"}, {"descriptions", "en"}, {"descriptions", "pt"},
                                   {"tags"}, {"position"}, {"public"}, {"secret", {}, Field::Missing::Zero},
                                   {"default_renderbg"}};
  static const FieldList skill{{"id_skill"}, {"name"}, {"descriptions", "en"}, {"descriptions", "pt"},
                               {"character_owner"}, {"tags"}, {"chakra"}, {"cooldown"}, {"classes"}, {"substitute"},
                               {"replace_to", {}, Field::Missing::Null, true},
                               {"replace_back", {}, Field::Missing::Null, true},
                               {"targetType"}, {"targetMultiple"}, {"canUse"}};
  static const FieldList rank{{"id_rank"}, {"names", "en"}, {"names", "pt"}};
  static const FieldList title{{"id_title"}, {"names", "en"}, {"names", "pt"}};
  static const FieldList tag{{"id_tag"}, {"names", "en"}, {"names", "pt"}, {"type"}};
  static const FieldList klass{{"id_class"}, {"names", "en"}, {"names", "pt"}};
  static const FieldList manual{{"id_manual_item"}, {"description"}};
  static const FieldList background{{"id_render_background"}, {"public"}};
  // Covers only the mission's own members; missionHash adds goals and rewards.
  static const FieldList missionBase{{"id_mission"}, {"names", "en"}, {"names", "pt"}, {"descriptions", "en"},
                                     {"descriptions", "pt"}, {"location"}, {"era"}, {"required_mission"},
                                     {"required_level"}, {"position", {}, Field::Missing::Id}, {"hasImage"}};
  switch (kind) {
    case RecordKind::Character: return character;
    case RecordKind::Skill: return skill;
    case RecordKind::Rank: return rank;
    case RecordKind::Title: return title;
    case RecordKind::Tag: return tag;
    case RecordKind::Class: return klass;
    case RecordKind::ManualItem: return manual;
    case RecordKind::RenderBackground: return background;
    case RecordKind::Mission: return missionBase;
  }
  return character;
}

std::string fieldText(const Json& record, const Field& field, RecordKind kind) {
  const Json* value = nullptr;
  if (record.is_object()) {
    auto it = record.find(field.key);
    if (it != record.end()) {
      if (field.subKey.empty()) {
        // Points into the record, so nothing is copied.
        value = &*it;
      } else if (it->is_object()) {
        // When the outer member is not an object, the field counts as absent, just as when the
        // inner member is missing.
        auto sub = it->find(field.subKey);
        if (sub != it->end()) value = &*sub;
      }
    }
  }
  if (value == nullptr) {
    switch (field.whenAbsent) {
      case Field::Missing::Zero: return "0";
      case Field::Missing::Empty: return "";
      // A mission with id 42 and no position gives "42". The inner field has the default
      // Missing::Null, so the recursion ends after one step, with "Null" if the id is absent too.
      case Field::Missing::Id: return fieldText(record, Field{info(kind).idKey}, kind);
      case Field::Missing::Null: return "Null";
    }
  }
  if (field.nullAsEmpty && value->is_null()) return "";
  return hashText(*value);
}

std::string joinedFields(RecordKind kind, const Json& record) {
  std::string text;
  // Nothing is put between the fields: id 7, name "Ann" begins "7Ann".
  for (const Field& field : fieldsOf(kind)) text += fieldText(record, field, kind);
  return text;
}

}  // namespace

const RecordKindInfo& info(RecordKind kind) {
  for (const auto& entry : kRecordKinds) {
    if (entry.kind == kind) return entry;
  }
  // A kind without an entry gets the first one, so the reference returned is always valid.
  return kRecordKinds.front();
}

std::string recordHashText(RecordKind kind, const Json& record) { return joinedFields(kind, record); }

// Folds the elements' hashes into one, so their order counts: hashes "a" and "b" give md5(md5("a")
// + "b"). An empty array, or a value that is no array, gives the empty text.
std::string hashChain(const Json& elements) {
  std::string chain;
  if (!elements.is_array()) return chain;
  for (const Json& element : elements) {
    // An element without a hash still takes a step in the chain, with nothing added, so the number
    // of elements counts as well.
    std::string hash;
    if (element.is_object()) {
      auto it = element.find("hash");
      if (it != element.end()) hash = hashText(*it);
    }
    chain = md5Hex(chain + hash);
  }
  return chain;
}

std::string missionHash(const Json& mission) {
  // The position is not required here because the field list replaces an absent one with the id.
  static constexpr std::string_view kBaseMembers[] = {"id_mission", "names", "descriptions", "location",
                                                     "era", "required_mission", "required_level", "hasImage"};
  bool complete = mission.is_object();
  for (std::string_view key : kBaseMembers) complete = complete && mission.contains(key);
  // A single missing base member leaves the whole base empty, and the hash then rests on goals and
  // rewards alone. Only the outer members are tested: "names" without "pt" still counts as
  // complete and writes "Null" for it.
  std::string base = complete ? md5Hex(joinedFields(RecordKind::Mission, mission)) : "";
  const Json none;
  // The const operator[] must not be used with an absent key, hence the contains test. The null
  // value stands in otherwise and gives an empty chain.
  const Json& goals = mission.is_object() && mission.contains("goals") ? mission["goals"] : none;
  const Json& rewards = mission.is_object() && mission.contains("rewards") ? mission["rewards"] : none;
  return md5Hex(base + hashChain(goals) + hashChain(rewards));
}

std::string recordHash(RecordKind kind, const Json& record) {
  if (kind == RecordKind::Mission) return missionHash(record);
  return md5Hex(joinedFields(kind, record));
}

bool recordHashMatches(RecordKind kind, const Json& record, std::string_view expected) {
  if (!record.is_object()) return false;
  auto own = record.find("hash");
  // Compares the stored hash first, which spares the digest when it already differs.
  if (own == record.end() || hashText(*own) != expected) return false;
  // The stored hash alone proves nothing about the content, so it is computed anew. No field list
  // names "hash", so the stored value does not feed into its own computation.
  return recordHash(kind, record) == expected;
}

}  // namespace wire
