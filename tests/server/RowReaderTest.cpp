/*
 * Tests taking a row's values by position: each call moves on by one column, also when it holds
 * NULL, so calls must follow the order of the columns.
 */
#include "server/store/RowReader.h"

#include <gtest/gtest.h>

namespace {

using server::store::Row;
using server::store::RowReader;

TEST(RowReader, TakesEachColumnOnceInOrder) {
  const Row row{{std::int64_t{12}, std::string("Mira"), nullptr, nullptr, std::int64_t{7}, std::string("x")}};
  RowReader column(row);
  EXPECT_EQ(column.integer(), 12);
  EXPECT_EQ(column.text(), "Mira");
  EXPECT_EQ(column.integerOrNull(), std::nullopt);
  EXPECT_EQ(column.textOrNull(), std::nullopt);
  EXPECT_EQ(column.integerOrNull(), 7);
  EXPECT_EQ(column.textOrNull(), "x");
  // Past the last column: as a NULL.
  EXPECT_EQ(column.integerOrNull(), std::nullopt);
  // These two calls can't answer null, so they give 0 and empty text instead.
  EXPECT_EQ(column.integer(), 0);
  EXPECT_EQ(column.text(), "");
}

TEST(RowReader, OnlyIntegerIsTheFirstColumnOfTheFirstRow) {
  EXPECT_EQ(server::store::onlyInteger({}), std::nullopt);
  // The 6 and the 9 are there to be ignored.
  EXPECT_EQ(server::store::onlyInteger({Row{{std::int64_t{5}, std::int64_t{6}}}, Row{{std::int64_t{9}}}}), 5);
}

}  // namespace
