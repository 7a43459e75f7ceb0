#pragma once
// How a record field is written into the text its hash is taken of.
#include <string>

#include "wire/Json.h"

namespace wire {

// Fixed notation with six decimals, then trailing zeros and a trailing point removed:
// 12 -> "12", 0.5 -> "0.5", -3 -> "-3". Independent of the locale.
std::string numberText(double number);

// A text unchanged, null "Null", true/false "True"/"False", a number by numberText.
// Objects and arrays (never part of a field list) are written as compact JSON.
std::string hashText(const Json& value);

}  // namespace wire
