#pragma once
// A pack record's yes-or-no member, written as true/false or as 1/0.
#include <string_view>

#include "wire/Fields.h"
#include "wire/Json.h"

namespace server::catalog {

// False when absent or unreadable.
inline bool recordFlag(const wire::Json& record, std::string_view key) {
  const auto member = record.find(key);
  if (member == record.end()) return false;
  if (member->is_boolean()) return member->get<bool>();
  return wire::toWhole(*member).value_or(0) != 0;
}

}  // namespace server::catalog
