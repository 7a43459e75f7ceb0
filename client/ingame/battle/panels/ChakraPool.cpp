/*
 * Fills five-entry pools from a state's array or a catalog text, and tests whether a pool covers a
 * cost.
 */
#include "ingame/battle/panels/ChakraPool.h"

#include <QString>
#include <QStringList>

#include "data/options/OptionsRecord.h"

ChakraPool chakraFrom(const wire::Json& amounts) {
  ChakraPool pool{};
  if (!amounts.is_array()) return pool;
  for (std::size_t i = 0; i < pool.size() && i < amounts.size(); ++i) pool[i] = options_record::wholeNumber(amounts[i]);
  return pool;
}

ChakraPool chakraFromText(const QString& text) {
  ChakraPool pool{};
  const QStringList parts = text.split(u'|');
  for (int i = 0; i < int(pool.size()) && i < parts.size(); ++i) pool[i] = parts[i].trimmed().toLongLong();
  return pool;
}

bool hasEnoughChakra(const ChakraPool& pool, const ChakraPool& cost) {
  // Pool 1|0|0|0|2 with cost 1|0|0|0|1: the total 2 less 1 leaves 1, enough for the random cost of
  // 1.
  qint64 remainder = pool[4];
  for (std::size_t kind = 0; kind < 4; ++kind) {
    if (pool[kind] < cost[kind]) return false;
    remainder -= cost[kind];
  }
  return remainder >= cost[4];
}
