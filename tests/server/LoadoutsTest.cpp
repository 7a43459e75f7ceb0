#include "server/core/catalog/Loadouts.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "FixturePack.h"
#include "TempDir.h"
#include "server/core/catalog/CatalogLoader.h"

namespace {

using server::catalog::loadoutsOf;

TEST(Loadouts, ASkillIsReadFromItsPackTexts) {
  TempDir pack;
  fixture::writePack(pack.path());
  const auto loadouts = loadoutsOf(server::catalog::loadCatalog(pack.path()));
  // Skill 2 is a substitute and character 2 owns no skill.
  ASSERT_EQ(loadouts.skillsOf.size(), 1u);
  ASSERT_NE(loadouts.of(1), nullptr);
  ASSERT_EQ(loadouts.of(1)->size(), 1u);
  EXPECT_EQ(loadouts.of(2), nullptr);
  const auto& skill = loadouts.of(1)->front();
  EXPECT_EQ(skill.id, 1);
  EXPECT_EQ(skill.chakra, (std::array<long long, 5>{0, 1, 0, 0, 1}));
  EXPECT_EQ(skill.classes, (std::array<long long, 5>{1, 0, 0, 0, 0}));
  EXPECT_EQ(skill.cooldown, 1);
  EXPECT_EQ(skill.targetType, 4);
  EXPECT_FALSE(skill.targetMultiple);
  EXPECT_TRUE(skill.canUse);
}

TEST(Loadouts, EveryCharacterOfThePackHasFourSkills) {
  const std::filesystem::path pack = TRIAD_CONTENT_DIR;
  if (!std::filesystem::exists(pack / "forge.stamp")) GTEST_SKIP() << "the content pack is not built: " << pack;
  const auto catalog = server::catalog::loadCatalog(pack);
  const auto loadouts = loadoutsOf(catalog);
  const auto characters = catalog.records[static_cast<std::size_t>(wire::RecordKind::Character)].size();
  for (long long id = 1; id <= static_cast<long long>(characters); ++id) {
    ASSERT_NE(loadouts.of(id), nullptr) << id;
    EXPECT_EQ(loadouts.of(id)->size(), 4u) << id;
  }
}

}  // namespace
