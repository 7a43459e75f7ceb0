/*
 * Checks how a stored options record is cleaned up on loading, how window sizes are looked up and
 * how a revert merges two records. The tests work on JSON values alone, with no panel and no file.
 * loaded() keeps usable values, replaces or drops the others and turns numbers into reals;
 * reverted() takes the present record first and the previous one second.
 */
#include "data/options/OptionsRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "singletons/FileManager.h"
#include "wire/CompactJson.h"

namespace {

using options_record::loaded;

// Expected and actual values both pass through this writer, so the spacing of a literal in a test
// cannot cause a difference.
std::string text(const wire::Json& value) { return wire::compact(value); }

wire::Json parsed(const char* json) { return wire::parse(json); }

// The record a first start loads: the defaults with every fill of a load.
const char* kFirstStart =
    R"({"MasterSlider":0.3,"MusicSlider":0.5,"SfxSlider":1,"oldFacepics":false,"titlesColor":"ffffff",)"
    R"("subtitlesColor":"ffffff","descriptionsColor":"ffffff","windowsColor":"00203c","progressColor":"ab1e2c",)"
    R"("skillBGColor":"e600203c","battleWindowColor":"e600203c","animations":true,"screenResolution":2,)"
    R"("hpSpeed":30,"defaultMuted":false,"vsync":false,"fullscreen":false})";

TEST(OptionsRecordTest, AFirstStartGetsTheDefaultsAndTheLoadFills) {
  EXPECT_EQ(text(loaded(FileManager::default_options())), text(parsed(kFirstStart)));
  // A record that is not an object gives the same result as the defaults, including "animations"
  // and the six-digit colours, which an object with missing keys does not get.
  EXPECT_EQ(text(loaded(wire::Json::array({1, 2}))), text(parsed(kFirstStart)));
}

TEST(OptionsRecordTest, NumbersComeBackAsReals) {
  // The literals are whole numbers on purpose: each must still come back as a floating-point
  // value, even "allyBG", which the load does not fill when it is missing.
  const wire::Json record = loaded(parsed(R"({"MasterSlider":1,"screenResolution":3,"allyBG":4,"hpSpeed":45})"));
  for (const char* key : {"MasterSlider", "screenResolution", "allyBG", "hpSpeed"}) {
    EXPECT_TRUE(record[key].is_number_float()) << key;
  }
  EXPECT_EQ(record["screenResolution"].get<double>(), 3.0);
}

TEST(OptionsRecordTest, MissingKeysAreFilledAsALoadFillsThem) {
  const wire::Json record = loaded(parsed(R"({"MasterSlider":0.7})"));
  EXPECT_EQ(record["MasterSlider"].get<double>(), 0.7);
  EXPECT_EQ(record["MusicSlider"].get<double>(), 0.5);
  // A colour filled by the load is written in its eight-digit form.
  EXPECT_EQ(record["titlesColor"], "ffffffff");
  EXPECT_EQ(record["windowsColor"], "ff00203c");
  // This default has eight digits already, alpha first, so it looks the same whether filled or
  // kept.
  EXPECT_EQ(record["skillBGColor"], "e600203c");
  EXPECT_EQ(record["screenResolution"].get<double>(), 2.0);
  EXPECT_EQ(record["hpSpeed"].get<double>(), 30.0);
  EXPECT_EQ(record["fullscreen"], false);
  EXPECT_EQ(record["vsync"], false);
  EXPECT_EQ(record["defaultMuted"], false);
  // These stay missing: the panel reads "animations" as true and the backgrounds as none chosen;
  // the log-in screen adds "remember" and "autologin".
  for (const char* key : {"animations", "allyBG", "enemyBG", "remember", "autologin"}) {
    EXPECT_FALSE(record.contains(key)) << key;
  }
}

// One stored record with a single bad key. The expected value is JSON text, so a string carries
// its own quotes, while the bare word missing stands for an absent key.
struct HandEdited {
  const char* stored;
  const char* key;
  const char* expected;  // the key's value after the load, "missing" when absent
};

// Two colours fail on detail: "0x2033" has six characters but x is no hex digit, and "ab1e2c0" has
// seven digits where six or eight are accepted. Keys that the load does not fill, such as
// "allyBG", are removed when their kind is wrong.
TEST(OptionsRecordTest, AValueOfTheWrongKindCountsAsMissing) {
  const HandEdited cases[] = {
      {R"({"MasterSlider":"loud"})", "MasterSlider", "0.3"},
      {R"({"SfxSlider":null})", "SfxSlider", "1"},
      {R"({"oldFacepics":1})", "oldFacepics", "false"},
      {R"({"titlesColor":"white"})", "titlesColor", R"("ffffffff")"},
      {R"({"windowsColor":"0x2033"})", "windowsColor", R"("ff00203c")"},
      {R"({"progressColor":"ab1e2c0"})", "progressColor", R"("ffab1e2c")"},
      {R"({"battleWindowColor":12})", "battleWindowColor", R"("e600203c")"},
      {R"({"screenResolution":"2"})", "screenResolution", "2"},
      {R"({"hpSpeed":[30]})", "hpSpeed", "30"},
      {R"({"fullscreen":"yes"})", "fullscreen", "false"},
      {R"({"vsync":{}})", "vsync", "false"},
      {R"({"animations":"no"})", "animations", "missing"},
      {R"({"allyBG":"3"})", "allyBG", "missing"},
      {R"({"remember":"true"})", "remember", "missing"},
      {R"({"autologin":1})", "autologin", "missing"},
  };
  for (const HandEdited& c : cases) {
    const wire::Json record = loaded(parsed(c.stored));
    // The conversion to std::string makes this compare characters; two const char pointers would
    // compare addresses.
    if (std::string(c.expected) == "missing") {
      EXPECT_FALSE(record.contains(c.key)) << c.stored;
    } else {
      EXPECT_EQ(text(record[c.key]), text(parsed(c.expected))) << c.stored;
    }
  }
}

// A valid colour stays as written: six digits are not widened to eight, and upper case is not
// lowered.
TEST(OptionsRecordTest, KeysOfTheRightKindAndUnknownKeysAreKept) {
  const wire::Json record = loaded(parsed(
      R"({"titlesColor":"12ab34","skillBGColor":"80FFEEDD","remember":true,"autologin":false,"allyBG":3,"later":"x"})"));
  EXPECT_EQ(record["titlesColor"], "12ab34");
  EXPECT_EQ(record["skillBGColor"], "80FFEEDD");
  EXPECT_EQ(record["remember"], true);
  EXPECT_EQ(record["autologin"], false);
  EXPECT_EQ(record["allyBG"].get<double>(), 3.0);
  EXPECT_EQ(record["later"], "x");
}

TEST(OptionsRecordTest, WindowSizesFollowTheTable) {
  const struct {
    double index;
    int width, height;
  } sizes[] = {{0, 912, 570},    {1, 1040, 650},   {2, 1168, 730},   {3, 1296, 810},
               {4, 1424, 890},   {5, 1552, 970},   {6, 1680, 1050},  {7, 1808, 1130},
               {8, 1936, 1210},  {9, 2448, 1530},  {10, 3728, 2330}};
  for (const auto& s : sizes) {
    // ASSERT ends the test here when there is no size, because the next line dereferences the
    // result.
    ASSERT_TRUE(options_record::windowSize(s.index)) << s.index;
    EXPECT_EQ(*options_record::windowSize(s.index), QSize(s.width, s.height)) << s.index;
  }
  // 11 is the first index past the table. NaN fails every ordered comparison, so a check written
  // as "below 0 or above 10" would let it through.
  for (double outside : {-1.0, 11.0, 12.0, std::nan("")}) {
    EXPECT_FALSE(options_record::windowSize(outside)) << outside;
  }
}

TEST(OptionsRecordTest, ARevertPutsBackOnlyWhatApplyWrote) {
  const wire::Json previous = parsed(
      R"({"MasterSlider":0.3,"titlesColor":"ffffff","screenResolution":2,"vsync":false,"remember":false,"autologin":true})");
  // Stored now: Apply's values, then a log-out switched auto-login off and a log-in ticked remember.
  const wire::Json present = parsed(
      R"({"MasterSlider":0.9,"titlesColor":"ff102030","screenResolution":4,"allyBG":2,"vsync":false,"remember":true,"autologin":false})");
  // "remember" and "autologin" keep their present values, since they can change between Apply and
  // the revert; the other keys go back to the previous record.
  const wire::Json record = options_record::reverted(present, previous);
  EXPECT_EQ(record["MasterSlider"].get<double>(), 0.3);
  EXPECT_EQ(record["titlesColor"], "ffffff");
  EXPECT_EQ(record["screenResolution"].get<double>(), 2.0);
  EXPECT_FALSE(record.contains("allyBG"));  // Apply added it; before, there was none
  EXPECT_EQ(record["remember"], true);
  EXPECT_EQ(record["autologin"], false);
  EXPECT_EQ(record["vsync"], false);
}

}  // namespace

namespace {

// Rounding goes down, not toward zero, so -0.5 gives -1. The bound of 1000000000 keeps 1e300
// within int, where a direct conversion would be undefined, and a value that is not a number gives
// 0.
TEST(OptionsRecordTest, WholeNumbersAreRoundedDownAndBounded) {
  const struct {
    const char* value;
    int expected;
  } cases[] = {{"2", 2}, {"2.7", 2}, {"-0.5", -1}, {"1e300", 1000000000}, {"-1e300", -1000000000},
               {"\"3\"", 0}, {"null", 0}};
  for (const auto& c : cases) EXPECT_EQ(options_record::wholeNumber(parsed(c.value)), c.expected) << c.value;
}

}  // namespace
