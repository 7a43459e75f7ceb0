#pragma once
// Each character's skills as a match starts them: costs, classes, cooldown and target mask,
// taken from the pack once at start.
#include <array>
#include <map>
#include <vector>

#include "server/core/catalog/Catalog.h"
#include "wire/Json.h"

namespace server::catalog {

inline constexpr std::size_t kSkillsPerCharacter = 4;

struct SkillSheet {
  long long id = 0;
  std::array<long long, 5> chakra{};   // per energy kind, the fifth the random cost
  std::array<long long, 5> classes{};
  long long cooldown = 0;              // what a use starts
  long long targetType = 0;            // the target bit mask
  bool targetMultiple = false;
  bool canUse = false;
};

struct Loadouts {
  // A character's own skills (no substitutes) in id order, at most four.
  std::map<long long, std::vector<SkillSheet>> skillsOf;

  const std::vector<SkillSheet>* of(long long character) const {
    const auto found = skillsOf.find(character);
    return found == skillsOf.end() ? nullptr : &found->second;
  }
};

// One skill record's sheet, read from its record texts.
SkillSheet skillSheetOf(const wire::Json& skill);

Loadouts loadoutsOf(const Catalog& catalog);

}  // namespace server::catalog
