#pragma once
// Energy amounts in the order of the four energy kinds, the fifth the total (of a pool) or
// the random cost (of a skill).
#include <QtGlobal>

#include <array>

#include "wire/Json.h"

using ChakraPool = std::array<qint64, 5>;

// Up to five whole amounts of a state's array; a missing or unreadable entry is 0.
ChakraPool chakraFrom(const wire::Json& amounts);
// A catalog cost text such as "1|0|0|0|1".
ChakraPool chakraFromText(const QString& text);

// Whether a cost fits the free pool: each kind from its own amount, every cost from the total.
bool hasEnoughChakra(const ChakraPool& pool, const ChakraPool& cost);
