/*
 * Checks that random bytes come in the length asked for, zero included, and that a hundred 32-byte
 * draws all differ.
 */
#include "crypto/RandomBytes.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(RandomBytes, GivesTheCountAsked) {
  for (const std::size_t count : {0U, 1U, 12U, 32U, 4096U}) EXPECT_EQ(crypto::randomBytes(count).size(), count);
}

TEST(RandomBytes, NeverRepeatsAKey) {
  // The set drops duplicates, so one repeated draw would leave 99 entries.
  std::set<std::string> keys;
  for (int i = 0; i < 100; ++i) keys.insert(crypto::randomBytes(32));
  EXPECT_EQ(keys.size(), 100U);
}

}  // namespace
