#include "wire/FieldCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using std::string;

constexpr std::size_t kCatalog = 200;

string zeros(std::size_t n) { return string(n, '0'); }
string ones(std::size_t n) { return string(n, '1'); }

TEST(FieldCode, BitTexts) {
  const struct {
    string code;
    std::size_t catalogSize;
    string bits;
  } cases[] = {
      {"b", kCatalog, "000001" + zeros(170 * 6)},
      {"3a_", kCatalog, zeros(18) + ones(6) + zeros(1026 - 24)},
      {"_", kCatalog, ones(6) + zeros(1020)},
      {"G", kCatalog, "100000" + zeros(1020)},
      {"Z9", kCatalog, "110011" + zeros(1020)},  // digits at the end are dropped
      {"0_b", kCatalog, "000001" + zeros(1020)},  // a run of none
      {"03_", kCatalog, ones(18) + zeros(1008)},  // leading zeros of a count
      {"12_", kCatalog, ones(72) + zeros(954)},
      {string(171, 'a'), kCatalog, zeros(1026)},  // already long enough: not extended
      {string(179, 'a') + "b", kCatalog, zeros(1079) + "1"},
      {"180_", kCatalog, ones(1080)},
      {"", kCatalog, zeros(1026)},
      {"123456", kCatalog, zeros(1026)},
      // Outside the table: no bits, and the count before it is spent.
      {"b b", kCatalog, "000001000001" + zeros(1014)},
      {"3 b", kCatalog, "000001" + zeros(1020)},
      {"\xc3\xa9_", kCatalog, ones(6) + zeros(1020)},
      {string("b\0b", 3), kCatalog, "000001000001" + zeros(1014)},
      // Runs are held to the catalog size, and the whole code to six bits per id.
      {"99999999999999999999a", kCatalog, zeros(1200)},
      {"99999999999999999999999999999999999999999_", kCatalog, ones(1200)},
      {"150_100_", kCatalog, ones(1200)},
      {"250_", 180, ones(1080)},
      {"250_", 10, ones(60) + zeros(966)},
      {"180_", 100, ones(600) + zeros(426)},
      {"100_100_", 100, ones(1026)},  // past the catalog: cut to the padded length
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.code) + " catalog " + std::to_string(c.catalogSize));
    EXPECT_EQ(wire::parseFieldCode(c.code, c.catalogSize), c.bits);
  }
}

TEST(FieldCode, HostileCodesStayBounded) {
  const string codes[] = {
      string(1000000, '9') + "_",
      string(1000000, '_'),
      [] {
        string many;
        for (int i = 0; i < 100000; ++i) many += "200_";
        return many;
      }(),
      string(1000000, '\xff'),
  };
  for (const string& code : codes) {
    SCOPED_TRACE(code.substr(0, 12));
    const string bits = wire::parseFieldCode(code, kCatalog);
    EXPECT_LE(bits.size(), 6 * kCatalog);
    EXPECT_GE(bits.size(), 1026u);
    EXPECT_EQ(bits.find_first_not_of("01"), string::npos);
  }
}

TEST(FieldCode, Membership) {
  const string b = wire::parseFieldCode("b", kCatalog);
  const string run = wire::parseFieldCode("3a_", kCatalog);
  const string full = wire::parseFieldCode("180_", kCatalog);
  const struct {
    const string& bits;
    long long id;
    bool in;
  } cases[] = {
      {b, 6, true},      {b, 5, false},     {b, 7, false},       {b, 1, false},
      {b, 0, false},     {b, -1, false},    {b, 1026, false},    {b, 1027, false},
      {b, 2000, false},  {run, 18, false},  {run, 19, true},     {run, 24, true},
      {run, 25, false},  {full, 1, true},   {full, 1080, true},  {full, 1081, false},
      {full, 0, false},  {full, -6, false}, {full, 2000, false}, {full, -9223372036854775807 - 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(wire::fieldCodeHas(c.bits, c.id), c.in);
  }
  EXPECT_FALSE(wire::fieldCodeHas("", 1));
}

TEST(FieldCode, EncoderWritesTheShortestCode) {
  const struct {
    std::vector<long long> ids;
    string code;
  } cases[] = {
      {{}, ""},
      {{6}, "b"},
      {{1}, "G"},
      {{7}, "aG"},
      {{13}, "aaG"},
      {{19}, "3aG"},
      {{19, 20, 21, 22, 23, 24}, "3a_"},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, "__"},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, "3_"},
      {{6, 12, 18, 24, 30, 36, 42, 48, 54, 60}, "10b"},
      {{6, 61}, "b9aG"},
      {{6, 601}, "b99aG"},
      {{600}, "99ab"},
      // Order, repeats and ids that name nothing do not change the code.
      {{24, 19, 0, 22, -4, 20, 21, 23, 19}, "3a_"},
      {{0, -1}, ""},
      // A far id: the gap is one run, not spelled out.
      {{1, 6000000001}, "G999999999aG"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.ids));
    EXPECT_EQ(wire::encodeFieldCode(c.ids), c.code);
  }
}

TEST(FieldCode, EncoderRoundTripsRandomSets) {
  std::mt19937 random(20240601);
  for (int round = 0; round < 200; ++round) {
    const long long largest = 1 + random() % 1500;
    const unsigned density = random() % 100;  // percent, so sparse sets and long runs both come up
    std::set<long long> ids;
    for (long long id = 1; id <= largest; ++id) {
      if (random() % 100 < density) ids.insert(id);
    }
    // Whole blocks set together give long runs of "_".
    if (round % 3 == 0) {
      for (long long id = 1; id <= largest / 2; ++id) ids.insert(id);
    }
    SCOPED_TRACE("round " + std::to_string(round));
    const string code = wire::encodeFieldCode({ids.begin(), ids.end()});
    const string bits = wire::parseFieldCode(code, static_cast<std::size_t>(largest));
    for (long long id = 0; id <= largest + 12; ++id) {
      ASSERT_EQ(wire::fieldCodeHas(bits, id), ids.count(id) == 1) << "id " << id << " code " << code;
    }
  }
}

}  // namespace
