/*
 * Tests sealing a text under a key: seal() gives the nonce, cipher text and tag in hex, and open()
 * gives the text back, or nullopt if the input was changed, cut or sealed under another key. A
 * fixed sealed text guards the format, since what is already stored must still open.
 */
#include "server/core/accounts/Sealer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using server::accounts::Sealer;

// kStoredBefore opens only under this key, so the two must change together.
const std::string kKey(32, 'k');
constexpr const char* kDigest = "8C6976E5B5410415BDE908BD4DEE15DFB167A9C873FC4BB8A81F6F2AB448A918";
// kDigest as an earlier server sealed it under kKey: nonce, cipher text and tag in hex.
constexpr const char* kStoredBefore =
    "cff2a39021adbea7f2f362ef38afcbb040b23797fb844023d4e20bcf2dfc522cb769e72f9bb92dabfb0a5e0fb70678503d82f6d3171c"
    "1ddabf3dcca17fd402d343755d8fe23741c77707c5fe92c4ed0e31a845fe6ec2d15f85a954c9";

TEST(Sealer, OpensWhatWasStoredBefore) { EXPECT_EQ(Sealer(kKey).open(kStoredBefore), kDigest); }

TEST(Sealer, SealsUnderAFreshNonceEachTime) {
  const Sealer sealer(kKey);
  const std::string first = sealer.seal(kDigest);
  const std::string second = sealer.seal(kDigest);
  EXPECT_NE(first, second);
  // 12 bytes of nonce, 64 of text and 16 of tag make 92 bytes, which is 184 hex digits.
  EXPECT_EQ(first.size(), 2 * (12 + std::string(kDigest).size() + 16));
  EXPECT_EQ(sealer.open(first), kDigest);
  EXPECT_EQ(sealer.open(second), kDigest);
  EXPECT_EQ(sealer.open(sealer.seal("")), "");
}

TEST(Sealer, ADamagedOrForeignTextOpensAsNothing) {
  const std::string stored = kStoredBefore;
  std::string flipped = stored;
  // Digit 40 lies behind the 24 digits of the nonce, in the cipher text. The new digit always
  // differs from the old one and is still valid hex.
  flipped[40] = flipped[40] == '0' ? '1' : '0';
  std::string upper = stored;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // The 27 bytes of the short case are one less than nonce and tag need together (12 + 16).
  const struct {
    const char* name;
    std::string sealed;
  } kCases[] = {
      {"one digit changed", flipped},
      {"last digit cut off", stored.substr(0, stored.size() - 1)},
      {"last byte cut off", stored.substr(0, stored.size() - 2)},
      {"upper-case digits", upper},
      {"not hex", "zz" + stored.substr(2)},
      {"shorter than nonce and tag", stored.substr(0, 2 * 27)},
      {"empty", ""},
      {"the digest in the clear", kDigest},
  };
  const Sealer sealer(kKey);
  for (const auto& c : kCases) EXPECT_EQ(sealer.open(c.sealed), std::nullopt) << c.name;
  EXPECT_EQ(Sealer(std::string(32, 'o')).open(stored), std::nullopt);
}

// Tries one byte on either side of the right length.
TEST(Sealer, TakesOnlyAThirtyTwoByteKey) {
  EXPECT_THROW(Sealer(std::string(31, 'k')), std::invalid_argument);
  EXPECT_THROW(Sealer(std::string(33, 'k')), std::invalid_argument);
}

}  // namespace
