#include "server/core/catalog/Loadouts.h"

#include <string_view>

#include "server/core/catalog/RecordFlag.h"
#include "wire/CompactJson.h"
#include "wire/Fields.h"

namespace server::catalog {
namespace {

// "0|1|0|0|1": five whole numbers; a missing or unreadable part reads as 0.
std::array<long long, 5> fiveNumbers(const wire::Json& record, std::string_view key) {
  std::array<long long, 5> numbers{};
  const std::string whole = wire::textOr(record, key, "");
  std::string_view text = whole;
  for (long long& number : numbers) {
    const std::size_t bar = text.find('|');
    const auto part = wire::toWhole(wire::Json(std::string(text.substr(0, bar))));
    number = part.value_or(0);
    if (bar == std::string_view::npos) break;
    text.remove_prefix(bar + 1);
  }
  return numbers;
}

}  // namespace

SkillSheet skillSheetOf(const wire::Json& skill) {
  return SkillSheet{.id = wire::wholeOr(skill, "id_skill", 0),
                    .chakra = fiveNumbers(skill, "chakra"),
                    .classes = fiveNumbers(skill, "classes"),
                    .cooldown = wire::wholeOr(skill, "cooldown", 0),
                    .targetType = wire::wholeOr(skill, "targetType", 0),
                    .targetMultiple = recordFlag(skill, "targetMultiple"),
                    .canUse = recordFlag(skill, "canUse")};
}

Loadouts loadoutsOf(const Catalog& catalog) {
  Loadouts loadouts;
  for (const ServedRecordText& served : catalog.records[static_cast<std::size_t>(wire::RecordKind::Skill)]) {
    const wire::Json skill = wire::parse(served.text);
    const auto owner = wire::toWhole(skill.value("character_owner", wire::Json()));
    if (!owner || recordFlag(skill, "substitute")) continue;
    std::vector<SkillSheet>& skills = loadouts.skillsOf[*owner];
    if (skills.size() == kSkillsPerCharacter) continue;
    skills.push_back(skillSheetOf(skill));
  }
  return loadouts;
}

}  // namespace server::catalog
