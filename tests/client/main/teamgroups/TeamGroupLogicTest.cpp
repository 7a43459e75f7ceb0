// The team groups' own rules: which files hold a group (and how their ids are taken), the
// random team's bounds, the file name an export proposes, and the encrypted file itself.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <set>
#include <string>

#include "ingame/main/teamgroups/RandomTeam.h"
#include "ingame/main/teamgroups/TeamFile.h"
#include "ingame/main/teamgroups/TeamGroupRecord.h"
#include "platform/EncryptedFile.h"
#include "wire/CompactJson.h"

namespace {

using TeamIds = TeamGroupRecord::TeamIds;

// One text offered as a group file. The name only labels the failure; the taken field decides
// which half of the test runs.
struct ShapeCase {
  const char* name;
  std::string text;
  const char* taken;  // the group kept, as compact JSON; nullptr when the file is refused
};

// The brackets are balanced, so deepArray(2) is "[[]]" and the text is well-formed JSON at any
// depth. A refusal therefore comes from its depth or shape, not from a syntax error.
std::string deepArray(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// The expected text is compact JSON with the name before the list, whatever order the input used.
// Ids come out as whole numbers, so 1.0 is kept as 1 while 1.5 refuses the file. A 0 is accepted
// as an empty slot. One bad team refuses the whole group instead of being left out.
const ShapeCase kShapes[] = {
    {"a group", R"({"group_name":"Ladder","teams":[{"team_name":"Dawn","team":[1,2,3]}]})",
     R"({"group_name":"Ladder","teams":[{"team_name":"Dawn","team":[1,2,3]}]})"},
    {"no teams yet", R"({"group_name":"Ladder","teams":[]})", R"({"group_name":"Ladder","teams":[]})"},
    {"ids written with a decimal part", R"({"group_name":"G","teams":[{"team_name":"T","team":[1.0,2.0,30.0]}]})",
     R"({"group_name":"G","teams":[{"team_name":"T","team":[1,2,30]}]})"},
    {"members of no use are dropped",
     R"({"x":1,"teams":[{"team":[4,5,6],"team_name":"T","y":[]}],"group_name":"G"})",
     R"({"group_name":"G","teams":[{"team_name":"T","team":[4,5,6]}]})"},
    {"an empty slot", R"({"group_name":"G","teams":[{"team_name":"T","team":[0,2,3]}]})",
     R"({"group_name":"G","teams":[{"team_name":"T","team":[0,2,3]}]})"},
    {"not JSON", "group", nullptr},
    {"empty", "", nullptr},
    {"a list of groups", R"([{"group_name":"G","teams":[]}])", nullptr},
    {"a text", R"("G")", nullptr},
    {"null", "null", nullptr},
    {"no name", R"({"teams":[]})", nullptr},
    {"a name that is a number", R"({"group_name":7,"teams":[]})", nullptr},
    {"no teams", R"({"group_name":"G"})", nullptr},
    {"teams that are an object", R"({"group_name":"G","teams":{}})", nullptr},
    {"a team that is a list", R"({"group_name":"G","teams":[[1,2,3]]})", nullptr},
    {"a team without a name", R"({"group_name":"G","teams":[{"team":[1,2,3]}]})", nullptr},
    {"a team name that is a list", R"({"group_name":"G","teams":[{"team_name":[],"team":[1,2,3]}]})", nullptr},
    {"two ids", R"({"group_name":"G","teams":[{"team_name":"T","team":[1,2]}]})", nullptr},
    {"four ids", R"({"group_name":"G","teams":[{"team_name":"T","team":[1,2,3,4]}]})", nullptr},
    {"an id as text", R"({"group_name":"G","teams":[{"team_name":"T","team":["1",2,3]}]})", nullptr},
    {"a fraction", R"({"group_name":"G","teams":[{"team_name":"T","team":[1.5,2,3]}]})", nullptr},
    {"a negative id", R"({"group_name":"G","teams":[{"team_name":"T","team":[-1,2,3]}]})", nullptr},
    {"a truth value", R"({"group_name":"G","teams":[{"team_name":"T","team":[true,2,3]}]})", nullptr},
    {"a null id", R"({"group_name":"G","teams":[{"team_name":"T","team":[null,2,3]}]})", nullptr},
    {"a huge id", R"({"group_name":"G","teams":[{"team_name":"T","team":[1e300,2,3]}]})", nullptr},
    {"an id past every catalog", R"({"group_name":"G","teams":[{"team_name":"T","team":[18446744073709551615,2,3]}]})",
     nullptr},
    {"a list for an id", R"({"group_name":"G","teams":[{"team_name":"T","team":[[1],2,3]}]})", nullptr},
    {"one bad team among good ones",
     R"({"group_name":"G","teams":[{"team_name":"A","team":[1,2,3]},{"team_name":"B","team":[1,2]}]})", nullptr},
    {"nested a hundred thousand deep", deepArray(100000), nullptr},
    {"a group's teams nested deeper", R"({"group_name":"G","teams":[{"team_name":"T","team":[1,2,[[3]]]}]})", nullptr},
    {"longer than a file may be",
     R"({"group_name":")" + std::string(TeamFile::kMaxFileBytes, 'x') + R"(","teams":[]})", nullptr},
};

TEST(TeamFileShape, EachFileIsTakenOrRefusedWithAReason) {
  for (const ShapeCase& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    const TeamFile::Imported imported = TeamFile::groupFromText(QByteArray::fromStdString(shape.text));
    // A refusal must carry a reason and an accepted group must carry none, so a caller can tell
    // the two apart by either field.
    if (shape.taken == nullptr) {
      EXPECT_FALSE(imported.group.has_value());
      EXPECT_FALSE(imported.problem.isEmpty());
    } else {
      // This has to be an ASSERT: it ends the test before the next line dereferences an optional
      // that holds nothing.
      ASSERT_TRUE(imported.group.has_value());
      EXPECT_EQ(wire::compact(*imported.group), shape.taken);
      EXPECT_TRUE(imported.problem.isEmpty());
    }
  }
}

// The stored record is treated more gently than an imported file. Bad entries are skipped and the
// rest kept in order: of the four here, the number 7 and group B, which has no teams list, are
// dropped, leaving A and C.
TEST(TeamFileShape, TheStoredRecordKeepsOnlyItsGroups) {
  const wire::Json stored = wire::parse(R"([{"group_name":"A","teams":[]},7,{"group_name":"B"},{"group_name":"C","teams":[]}])");
  EXPECT_EQ(wire::compact(TeamGroupRecord::checkedGroups(stored)),
            R"([{"group_name":"A","teams":[]},{"group_name":"C","teams":[]}])");
  // A record that is not a list at all gives an empty list, not an error.
  EXPECT_EQ(wire::compact(TeamGroupRecord::checkedGroups(wire::parse(R"({"group_name":"A"})"))), "[]");
}

// A group name as the player typed it, and the file name the export should offer for it.
struct NameCase {
  QString groupName;
  QString proposed;
};

TEST(TeamFileName, TheProposedNameIsAPlainFileName) {
  // Separators, colons and control characters go, a run of dots inside the name shrinks to one,
  // and dots and spaces at the front do not survive. "Trip/../Wire" loses its slashes to become
  // "Trip..Wire" and ends as "Trip.Wire". When nothing usable is left, as with "..." or "/\:", the
  // name falls back to "My Teams". Letters outside ASCII stay. U+202E is dropped because it
  // reverses how the text after it is displayed, which can disguise a file's ending.
  const NameCase cases[] = {
      {"My Teams", "My Teams"},
      {"Ladder: week 3", "Ladder week 3"},
      {"../../etc/passwd", "etcpasswd"},
      {"..\\..\\boot.ini", "boot.ini"},
      {"C:\\Users\\x", "CUsersx"},
      {"c:team", "cteam"},
      {"/abs/path", "abspath"},
      {"Trip/../Wire", "Trip.Wire"},
      {"two.. dots", "two. dots"},
      {"a\nb\tc\rd", "abcd"},
      {QString("bell") + QChar(7) + QChar(0) + "x", "bellx"},
      {QString("mirror") + QChar(0x202E) + "txt.exe", "mirrortxt.exe"},
      {"   spaced   ", "spaced"},
      {"...", "My Teams"},
      {"", "My Teams"},
      {"/\\:", "My Teams"},
      {QString::fromUtf8("Équipe 東"), QString::fromUtf8("Équipe 東")},
  };
  for (const NameCase& name : cases) {
    SCOPED_TRACE(name.groupName.toStdString());
    const QString proposed = TeamFile::proposedName(name.groupName);
    EXPECT_EQ(proposed.toStdString(), name.proposed.toStdString());
    // These checks restate the rule apart from the table, so a row added with a wrong expected
    // name still fails here if that name could leave the chosen folder.
    EXPECT_FALSE(proposed.contains(u'/') || proposed.contains(u'\\') || proposed.contains(u':') ||
                 proposed.contains(QLatin1String("..")));
    for (const QChar character : proposed) EXPECT_GE(character.unicode(), 0x20);
  }
}

// The temporary folder belongs to the fixture. Each test gets a fixture of its own, so files
// written by one test are not there for the next, and the folder is deleted with the fixture.
class TeamFileOnDisk : public ::testing::Test {
 protected:
  // Only joins the name to the folder; nothing is created, which is what lets "missing" stand for
  // a file that does not exist.
  QString path(const char* name) const { return QDir(_dir.path()).filePath(name); }
  QTemporaryDir _dir;
};

TEST_F(TeamFileOnDisk, AnExportedGroupReadsBackUnderTheSameWordOnly) {
  // The ids are out of numeric order on purpose of the check below: the comparison fails if
  // writing or reading sorts them.
  const wire::Json group = wire::parse(R"({"group_name":"Dawn","teams":[{"team_name":"T","team":[3,1,2]}]})");
  ASSERT_TRUE(TeamFile::write(path("dawn"), group, "trio"));
  const TeamFile::Imported imported = TeamFile::read(path("dawn"), "trio");
  ASSERT_TRUE(imported.group.has_value());
  EXPECT_EQ(wire::compact(*imported.group), wire::compact(group));
  // The password is the digest of the word, so any client with that word opens it.
  EXPECT_EQ(TeamFile::password("trio").size(), 32);
  EXPECT_TRUE(EncryptedFile::read(path("dawn"), TeamFile::password("trio")).has_value());
  // Another word yields no group, rather than a group with garbled contents.
  EXPECT_FALSE(TeamFile::read(path("dawn"), "duet").group.has_value());
}

// Four different ways to fail: a file one byte over the limit, a decryptable file whose content is
// a list, a folder in place of a file, and a path with nothing at it. Each must give a reason and
// no group.
TEST_F(TeamFileOnDisk, FilesThatAreNoGroupAreRefused) {
  QFile big(path("big"));
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  big.write(QByteArray(TeamFile::kMaxFileBytes + 1, 'x'));
  // Closing flushes the buffered bytes, so the reader below meets the full size on disk.
  big.close();
  // Encrypted with the right password, so decryption succeeds and only the shape of the content
  // can cause the refusal.
  ASSERT_TRUE(EncryptedFile::write(path("list"), QByteArray(R"([{"group_name":"G","teams":[]}])"), TeamFile::password("trio")));
  QDir(_dir.path()).mkdir("folder");
  for (const char* name : {"big", "list", "folder", "missing"}) {
    SCOPED_TRACE(name);
    const TeamFile::Imported imported = TeamFile::read(path(name), "trio");
    EXPECT_FALSE(imported.group.has_value());
    EXPECT_FALSE(imported.problem.isEmpty());
  }
}

// The parent folders do not exist and the export does not create them, so the write reports false.
TEST_F(TeamFileOnDisk, AnExportThatCannotBeWrittenSaysSo) {
  EXPECT_FALSE(TeamFile::write(path("no/such/folder/file"), TeamGroupRecord::newGroup(), "trio"));
}

// Every ordered choice of three distinct ids from these.
std::set<TeamIds> allTeams(const QList<qint64>& ids) {
  // For n distinct ids the set holds n * (n - 1) * (n - 2) teams, since order counts: 6 for three
  // ids, 24 for four and 60 for five.
  std::set<TeamIds> teams;
  for (qint64 a : ids)
    for (qint64 b : ids)
      for (qint64 c : ids)
        if (a != b && a != c && b != c) teams.insert({a, b, c});
  return teams;
}

TEST(RandomTeamBounds, FewerThanThreeUnlockedCharactersMakeNoTeam) {
  RandomTeam random(1);
  // None, one and two characters are all below the minimum. The result is a variant holding either
  // a team or the reason there is none, so the alternative is checked before it is read.
  for (const QList<qint64>& unlocked : {QList<qint64>{}, QList<qint64>{4}, QList<qint64>{4, 9}}) {
    const auto drawn = random.draw(unlocked, {});
    ASSERT_TRUE(std::holds_alternative<RandomTeam::NoTeam>(drawn));
    EXPECT_EQ(std::get<RandomTeam::NoTeam>(drawn), RandomTeam::NoTeam::TooFewUnlocked);
  }
}

TEST(RandomTeamBounds, AGroupWithEveryTeamGetsNoMore) {
  const QList<qint64> unlocked = {2, 5, 7};
  const std::set<TeamIds> every = allTeams(unlocked);
  ASSERT_EQ(every.size(), 6u);
  RandomTeam random(7);
  // All six orders of 2, 5 and 7 are taken, which must be reported differently from having too few
  // characters.
  const auto drawn = random.draw(unlocked, QList<TeamIds>(every.begin(), every.end()));
  ASSERT_TRUE(std::holds_alternative<RandomTeam::NoTeam>(drawn));
  EXPECT_EQ(std::get<RandomTeam::NoTeam>(drawn), RandomTeam::NoTeam::EveryTeamTaken);
}

TEST(RandomTeamBounds, TheOneTeamLeftIsFound) {
  const QList<qint64> unlocked = {1, 2, 3, 4};
  std::set<TeamIds> every = allTeams(unlocked);
  // Only this order is free. The same three characters as 1, 2, 4 are still in the taken list, so
  // a draw that ignored order would find nothing left.
  const TeamIds left = {4, 2, 1};
  every.erase(left);
  QList<TeamIds> taken(every.begin(), every.end());
  // Teams with a locked character or a character twice are no choice, and leave the count alone.
  taken << TeamIds{1, 1, 2} << TeamIds{1, 2, 9} << TeamIds{0, 0, 0};
  // Fifty seeds make it very unlikely that the last free team is hit by luck alone.
  for (std::mt19937::result_type seed = 0; seed < 50; ++seed) {
    RandomTeam random(seed);
    const auto drawn = random.draw(unlocked, taken);
    ASSERT_TRUE(std::holds_alternative<TeamIds>(drawn)) << seed;
    EXPECT_EQ(std::get<TeamIds>(drawn), left) << seed;
  }
}

TEST(RandomTeamBounds, DrawsAreNewTeamsOfDistinctUnlockedCharacters) {
  const QList<qint64> unlocked = {3, 6, 8, 11, 12};
  RandomTeam random(42);
  QList<TeamIds> taken;
  // One generator for the whole run: every draw finds a new team until none is left.
  for (std::size_t count = 0; count < allTeams(unlocked).size(); ++count) {
    const auto drawn = random.draw(unlocked, taken);
    ASSERT_TRUE(std::holds_alternative<TeamIds>(drawn)) << count;
    const TeamIds team = std::get<TeamIds>(drawn);
    EXPECT_TRUE(allTeams(unlocked).count(team));
    EXPECT_FALSE(taken.contains(team));
    taken << team;
  }
  // The 61st draw has nothing left to find.
  EXPECT_TRUE(std::holds_alternative<RandomTeam::NoTeam>(random.draw(unlocked, taken)));
}

TEST(RandomTeamBounds, ALargeRosterWithACrowdedGroupStillDraws) {
  QList<qint64> unlocked;
  for (qint64 id = 1; id <= 400; ++id) unlocked << id;
  // The taken list holds 20 * 19 * 18 = 6840 teams, all from the first twenty characters, against
  // 400 * 399 * 398 = 63520800 possible ones. The draw has to cope with both sizes.
  QList<TeamIds> taken;
  for (qint64 a = 1; a <= 20; ++a)
    for (qint64 b = 1; b <= 20; ++b)
      for (qint64 c = 1; c <= 20; ++c)
        if (a != b && a != c && b != c) taken << TeamIds{a, b, c};
  RandomTeam random(3);
  const auto drawn = random.draw(unlocked, taken);
  ASSERT_TRUE(std::holds_alternative<TeamIds>(drawn));
  EXPECT_FALSE(taken.contains(std::get<TeamIds>(drawn)));
}

TEST(RandomTeamBounds, OneSeedGivesOneSequence) {
  const QList<qint64> unlocked = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  // Two generators with the same seed are advanced in step, so their draws must match at each
  // position and not only at the first.
  RandomTeam first(99);
  RandomTeam second(99);
  std::set<TeamIds> seen;
  for (int draw = 0; draw < 10; ++draw) {
    // The taken list stays empty, so a team may come up twice. That is why the check at the end
    // asks for more than one distinct team and not for ten.
    const TeamIds team = std::get<TeamIds>(first.draw(unlocked, {}));
    EXPECT_EQ(team, std::get<TeamIds>(second.draw(unlocked, {})));
    seen.insert(team);
  }
  // Seeded once, not again before each draw: the draws differ.
  EXPECT_GT(seen.size(), 1u);
}

}  // namespace
