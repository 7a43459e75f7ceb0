/*
 * Checks sealing and opening with AES-256-GCM against known answers, altered input and wrong key
 * or nonce sizes. The vector table holds hex text that is turned into raw bytes before each call,
 * and a sealed result is the cipher text with its tag directly behind it. The tamper test takes
 * its input from the last table row, so it depends on that row having both text and associated
 * data to damage.
 */
#include "crypto/AesGcm.h"

#include <gtest/gtest.h>

#include <string>

#include "wire/Hex.h"

namespace {

using crypto::openAesGcm;
using crypto::sealAesGcm;

// value() throws when the hex does not decode, so a mistyped vector stops the test instead of
// passing on as an empty string.
std::string bytes(std::string_view hex) { return wire::bytesOfHex(hex).value(); }

// The AES-256 cases of the GCM specification's test vectors (McGrew and Viega, cases 13 to 16).
struct Vector {
  const char* name;
  const char* key;
  const char* nonce;
  const char* plain;
  const char* associated;
  const char* cipher;
  const char* tag;
};

constexpr const char* kZeroKey = "0000000000000000000000000000000000000000000000000000000000000000";
constexpr const char* kKey = "feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308";
constexpr const char* kNonce = "cafebabefacedbaddecaf888";

// AnyChangeOpensAsNothing picks row 3 by index, so new rows belong at the end. That row has 60
// bytes of text, three full 16-byte blocks and 12 bytes over, and 20 bytes of associated data.
const Vector kVectors[] = {
    {"empty", kZeroKey, "000000000000000000000000", "", "", "", "530f8afbc74536b9a963b4f1c4cb738b"},
    {"one zero block", kZeroKey, "000000000000000000000000", "00000000000000000000000000000000", "",
     "cea7403d4d606b6e074ec5d3baf39d18", "d0d1c8a799996bf0265b98b5d48ab919"},
    {"four blocks", kKey, kNonce,
     "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a72"
     "1c3c0c95956809532fcf0e2449a6b525b16aedf5aa0de657ba637b391aafd255",
     "",
     "522dc1f099567d07f47f37a32a84427d643a8cdcbfe5c0c97598a2bd2555d1aa"
     "8cb08e48590dbb3da7b08b1056828838c5f61e6393ba7a0abcc9f662898015ad",
     "b094dac5d93471bdec1a502270e3cc6c"},
    {"partial block with associated data", kKey, kNonce,
     "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a72"
     "1c3c0c95956809532fcf0e2449a6b525b16aedf5aa0de657ba637b39",
     "feedfacedeadbeeffeedfacedeadbeefabaddad2",
     "522dc1f099567d07f47f37a32a84427d643a8cdcbfe5c0c97598a2bd2555d1aa"
     "8cb08e48590dbb3da7b08b1056828838c5f61e6393ba7a0abcc9f662",
     "76fc6ece0f4e1768cddf8853bb2d551b"},
};

TEST(AesGcm, SealsTheKnownVectors) {
  for (const Vector& v : kVectors) {
    SCOPED_TRACE(v.name);
    const auto sealed = sealAesGcm(bytes(v.key), bytes(v.nonce), bytes(v.plain), bytes(v.associated));
    ASSERT_TRUE(sealed.has_value());
    // Sealing keeps the length of the text and adds 16 bytes of tag: 60 bytes in give 76 out, and
    // the empty vector gives the tag alone.
    EXPECT_EQ(wire::hexOf(*sealed), std::string(v.cipher) + v.tag);
    EXPECT_EQ(openAesGcm(bytes(v.key), bytes(v.nonce), *sealed, bytes(v.associated)), bytes(v.plain));
  }
}

TEST(AesGcm, AnyChangeOpensAsNothing) {
  const Vector& v = kVectors[3];
  const std::string key = bytes(v.key);
  const std::string nonce = bytes(v.nonce);
  const std::string associated = bytes(v.associated);
  const std::string sealed = bytes(std::string(v.cipher) + v.tag);
  // Takes the text by value, so the good originals stay unchanged for the other cases. XOR with 1
  // changes the byte whatever it holds; the index must lie inside the text.
  const auto flipped = [](std::string text, std::size_t at) {
    text[at] = static_cast<char>(text[at] ^ 0x01);
    return text;
  };
  // Each case spoils one argument and keeps the other three good. In the 76 sealed bytes, index 10
  // lies in the cipher text and index 75 in the tag; 15 bytes are one too few for a tag.
  const struct {
    const char* name;
    std::string key, nonce, sealed, associated;
  } kCases[] = {
      {"key", flipped(key, 31), nonce, sealed, associated},
      {"nonce", key, flipped(nonce, 0), sealed, associated},
      {"cipher text", key, nonce, flipped(sealed, 10), associated},
      {"tag", key, nonce, flipped(sealed, sealed.size() - 1), associated},
      {"associated data", key, nonce, sealed, flipped(associated, 19)},
      {"associated data left out", key, nonce, sealed, ""},
      {"last byte cut off", key, nonce, sealed.substr(0, sealed.size() - 1), associated},
      {"a byte appended", key, nonce, sealed + "x", associated},
      {"shorter than a tag", key, nonce, sealed.substr(0, 15), associated},
      {"empty", key, nonce, "", associated},
  };
  // The result must be nullopt and not an empty string, which is what the "empty" vector opens to.
  for (const auto& c : kCases) EXPECT_EQ(openAesGcm(c.key, c.nonce, c.sealed, c.associated), std::nullopt) << c.name;
}

TEST(AesGcm, RefusesKeysAndNoncesOfTheWrongSize) {
  const std::string key(32, 'k');
  const std::string nonce(12, 'n');
  const std::string sealed = sealAesGcm(key, nonce, "text").value();
  const struct {
    // One size of each pair is wrong and the other right (32 and 12). A 16-byte key is refused
    // too, though AES itself knows that size.
    std::size_t keyBytes, nonceBytes;
  } kCases[] = {{31, 12}, {33, 12}, {16, 12}, {0, 12}, {32, 11}, {32, 13}, {32, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.keyBytes) + " " + std::to_string(c.nonceBytes));
    const std::string otherKey(c.keyBytes, 'k');
    const std::string otherNonce(c.nonceBytes, 'n');
    EXPECT_EQ(sealAesGcm(otherKey, otherNonce, "text"), std::nullopt);
    EXPECT_EQ(openAesGcm(otherKey, otherNonce, sealed), std::nullopt);
  }
}

}  // namespace
