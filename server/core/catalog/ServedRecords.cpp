/*
 * Builds the copy of a catalog record that goes out: members are picked by a list for each kind,
 * and a digest of the result is added as the last step. Both entry points pick through the same
 * helper, so a member of a plain record or mission that is in no list is dropped. A mission takes
 * more steps: its goals and rewards are picked and hashed one by one, then put into the mission,
 * and only then is the mission itself hashed.
 */
#include "server/core/catalog/ServedRecords.h"

#include <span>
#include <string_view>

#include "wire/Digest.h"
#include "wire/HashText.h"
#include "wire/RecordHash.h"

namespace server::catalog {
namespace {

using Members = std::span<const std::string_view>;
using wire::Json;
using wire::RecordKind;

// These lists decide what leaves the server: a new catalog member stays inside until its name is
// added here.
constexpr std::string_view kCharacter[] = {"id_character", "name",   "descriptions", "tags",
                                           "position",     "public", "secret",       "default_renderbg"};
constexpr std::string_view kSkill[] = {"id_skill", "name",       "descriptions", "character_owner", "tags",
                                       "chakra",   "cooldown",   "classes",      "substitute",      "replace_to",
                                       "replace_back", "targetType", "targetMultiple", "canUse"};
constexpr std::string_view kRank[] = {"id_rank", "names"};
constexpr std::string_view kTitle[] = {"id_title", "names"};
constexpr std::string_view kTag[] = {"id_tag", "names", "type"};
constexpr std::string_view kClass[] = {"id_class", "names"};
constexpr std::string_view kManualItem[] = {"id_manual_item", "description"};
constexpr std::string_view kRenderBackground[] = {"id_render_background", "public"};
// Then "pichash", "goals", "rewards" and "hash".
constexpr std::string_view kMission[] = {"id_mission", "names",          "descriptions",
                                         "location",   "era",            "required_mission",
                                         "required_level", "position",   "hasImage"};
// For goals and rewards the order is part of the digest, since hashedElement() joins the values in
// list order. Swapping two names changes every such hash.
constexpr std::string_view kGoal[] = {"id_mission_goal", "description_en", "description_pt", "amount"};
constexpr std::string_view kReward[] = {"reward_type", "reward_id"};

Members membersOf(RecordKind kind) {
  switch (kind) {
    case RecordKind::Character: return kCharacter;
    case RecordKind::Skill: return kSkill;
    case RecordKind::Rank: return kRank;
    case RecordKind::Title: return kTitle;
    case RecordKind::Tag: return kTag;
    case RecordKind::Class: return kClass;
    case RecordKind::ManualItem: return kManualItem;
    case RecordKind::RenderBackground: return kRenderBackground;
    case RecordKind::Mission: return kMission;
  }
  // Reached only by a value outside the cases above. The empty list makes picked() return an empty
  // object.
  return {};
}

// The members of source that are in the list, in the list's order; absent ones stay absent.
Json picked(const Json& source, Members members) {
  Json out = Json::object();
  // A source that is an array, a string or null gives an empty object, not an error.
  if (!source.is_object()) return out;
  for (std::string_view key : members) {
    // A member that is present but null is copied as null; only a missing one is left out.
    if (auto it = source.find(key); it != source.end()) out[std::string(key)] = *it;
  }
  return out;
}

// A goal or reward with "hash", the MD5 of its members written as hash texts (absent: "Null").
Json hashedElement(const Json& source, Members members) {
  Json element = picked(source, members);
  std::string text;
  for (std::string_view key : members) {
    auto it = element.find(key);
    // Absent and null members add the same text, so they hash alike although the element itself
    // differs. For a reward with reward_type 2 and no reward_id, the text is that of 2 followed
    // directly by that of null, with no separator.
    text += wire::hashText(it == element.end() ? Json() : *it);
  }
  element["hash"] = wire::md5Hex(text);
  return element;
}

Json hashedElements(const Json& source, Members members) {
  // Null or another value that is no array is passed on as it is.
  if (!source.is_array()) return source;
  Json elements = Json::array();
  for (const Json& element : source) elements.push_back(hashedElement(element, members));
  return elements;
}

}  // namespace

Json servedRecord(RecordKind kind, const Json& source) {
  Json record = picked(source, membersOf(kind));
  // Computed while the record has no "hash" member yet, so the digest is taken over the picked
  // members alone.
  record["hash"] = wire::recordHash(kind, record);
  return record;
}

Json servedMission(const Json& source, const std::string& pictureHash) {
  Json mission = picked(source, membersOf(RecordKind::Mission));
  mission["pichash"] = pictureHash;
  // A mission without goals gets no "goals" member at all, while an empty array stays an empty
  // array.
  if (auto goals = source.find("goals"); goals != source.end()) mission["goals"] = hashedElements(*goals, kGoal);
  if (auto rewards = source.find("rewards"); rewards != source.end()) {
    mission["rewards"] = hashedElements(*rewards, kReward);
  }
  // Must stay last: the digest is taken from the mission as it stands, with picture hash, goals
  // and rewards in place.
  mission["hash"] = wire::missionHash(mission);
  return mission;
}

}  // namespace server::catalog
