#pragma once
// The nine kinds of catalog record and what both sides know of each.
#include <array>
#include <optional>
#include <string_view>

namespace wire {

enum class RecordKind { Character, Skill, Rank, Title, Tag, Class, ManualItem, RenderBackground, Mission };

struct RecordKindInfo {
  RecordKind kind;
  std::string_view idKey;      // the record's own id member, e.g. "id_character"
  std::string_view digestKey;  // its array in the digest table, e.g. "characters"
  std::string_view endpoint;   // the path a record is asked for at, as the client writes it
  int firstId;                 // id of the first element of the digest array
};

inline constexpr std::array<RecordKindInfo, 9> kRecordKinds{{
    {RecordKind::Character, "id_character", "characters", "get/characters/", 1},
    {RecordKind::Skill, "id_skill", "skills", "/get/skills/", 1},
    {RecordKind::Rank, "id_rank", "ranks", "/get/ranks/", 1},
    {RecordKind::Title, "id_title", "titles", "/get/titles/", 0},
    {RecordKind::Tag, "id_tag", "tags", "/get/tags/", 1},
    {RecordKind::Class, "id_class", "classes", "/get/classes/", 1},
    {RecordKind::ManualItem, "id_manual_item", "manual", "/get/manual/", 1},
    {RecordKind::RenderBackground, "id_render_background", "render_backgrounds", "/get/render_backgrounds/", 1},
    {RecordKind::Mission, "id_mission", "missions", "/get/missions/", 1},
}};

const RecordKindInfo& info(RecordKind kind);

}  // namespace wire
