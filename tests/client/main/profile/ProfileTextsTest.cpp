/*
 * Checks the profile's text, sheet-cell and match-row helpers against fixed values, without
 * opening a window. The first four tests walk small tables and print the input of a row that
 * fails. The last one parses match JSON and asks the same row about its result from either
 * player's side. The tests share no state.
 */
#include <gtest/gtest.h>

#include "ingame/main/profile/MatchRow.h"
#include "ingame/main/profile/ProfileTexts.h"

namespace {

TEST(ProfileTexts, WinPercentagesAreCutAfterTwoDecimalsInWholeNumbers) {
  // Digits past the second decimal are dropped, not rounded: 2 wins in 3 games are 66.666 percent
  // and show as 66.66. No games at all show as 0.00.
  const struct {
    qint64 wins, losses;
    const char* shown;
  } kCases[] = {
      {23, 102, "18.40"}, {2, 1, "66.66"}, {0, 0, "0.00"},   {1, 0, "100.00"},
      {0, 5, "0.00"},     {1, 2, "33.33"}, {7, 2, "77.77"}, {1, 7, "12.50"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(ProfileTexts::winPercentage(c.wins, c.losses).toStdString(), c.shown) << c.wins << "-" << c.losses;
  }
}

TEST(ProfileTexts, StreaksShowTheirSign) {
  EXPECT_EQ(ProfileTexts::signedStreak(0), "+0");
  EXPECT_EQ(ProfileTexts::signedStreak(4), "+4");
  EXPECT_EQ(ProfileTexts::signedStreak(-3), "-3");
}

TEST(ProfileTexts, CardCellsFollowTheRank) {
  // Cells run three to a row. Rank 6 is the third cell of the second row: render x is 1 + 2 * 208
  // = 417, background x is 2 * 374 = 748, and y is 150 for both.
  const struct {
    qint64 rank;
    QPoint render, background;
  } kCases[] = {
      {1, {1, 0}, {0, 0}},       {2, {209, 0}, {374, 0}},   {3, {417, 0}, {748, 0}},
      {4, {1, 150}, {0, 150}},   {6, {417, 150}, {748, 150}}, {7, {1, 300}, {0, 300}},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(ProfileTexts::renderCell(c.rank), c.render) << c.rank;
    EXPECT_EQ(ProfileTexts::backgroundCell(c.rank), c.background) << c.rank;
  }
}

TEST(MatchDates, NameTheWeekdayMonthAndTimeInUtc) {
  // Seconds past the minute are dropped: 1772705250 is 10:07:30 and shows 10:07. Negative values
  // reach back before 1970.
  const struct {
    qint64 seconds;
    const char* shown;
  } kCases[] = {
      {0, "Thu - Jan 1, 1970 00:00"},
      {1677999840, "Sun - Mar 5, 2023 07:04"},
      {1772705250, "Thu - Mar 5, 2026 10:07"},
      {951782400, "Tue - Feb 29, 2000 00:00"},
      {-62135596800, "Mon - Jan 1, 0001 00:00"},
  };
  for (const auto& c : kCases) EXPECT_EQ(matchDateText(c.seconds).toStdString(), c.shown) << c.seconds;
}

TEST(MatchRows, TellTheWinnerFromTheShownPlayer) {
  const MatchRow row = MatchRow::fromJson(wire::Json::parse(
      R"({"1i":5,"1":"Oren","2":"Mira","w":9,"t1":[1,2,3,4],"t2":[3,"x"],"s":60})"));
  // A team keeps at most three ids, so the 4 is dropped, and a member that is no number becomes 0.
  EXPECT_EQ(row.firstTeam, (QList<qint64>{1, 2, 3}));
  EXPECT_EQ(row.secondTeam, (QList<qint64>{3, 0}));
  // Mira (9) is the second player and won.
  EXPECT_FALSE(row.shownIsFirst(9));
  EXPECT_TRUE(row.shownWon(9));
  EXPECT_FALSE(row.firstWon(9));
  EXPECT_EQ(row.opponentName(9), "Oren");
  // Seen from Oren, the same match is lost.
  EXPECT_FALSE(row.shownWon(5));
  EXPECT_FALSE(row.firstWon(5));
  // A winner that is neither player counts as the opponent.
  const MatchRow odd = MatchRow::fromJson(wire::Json::parse(R"({"1i":5,"1":"Oren","2":"Mira","w":77})"));
  EXPECT_FALSE(odd.shownWon(5));
  EXPECT_FALSE(odd.firstWon(5));
  // Seen from 9, the first player is the opponent, so the unknown winner 77 counts as a win for
  // the first.
  EXPECT_TRUE(odd.firstWon(9));
  EXPECT_FALSE(MatchRow::fromJson(wire::Json::parse(R"({"1":"Oren"})")).firstId);
  EXPECT_FALSE(MatchRow::fromJson(wire::Json::parse("[1]")).firstId);
}

}  // namespace
