/*
 * Checks a JSON object against a table of expected members and stops at the first one that breaks
 * it. Members the table doesn't name are ignored.
 */
#include "data/MemberForms.h"

#include "wire/Fields.h"

namespace {

bool isWhole(const wire::Json& value) { return wire::toWhole(value).has_value(); }

bool fits(const wire::Json& value, Form form) {
  switch (form) {
    case Form::Whole: return isWhole(value);
    case Form::WholeOrNull: return value.is_null() || isWhole(value);
    case Form::WholeOrTruth: return value.is_boolean() || isWhole(value);
    case Form::Text: return value.is_string();
    case Form::TextOrNull: return value.is_null() || value.is_string();
    case Form::TextOrWhole: return value.is_string() || isWhole(value);
    case Form::Array: return value.is_array();
  }
  // Reached only by a value outside the enum. With no default in the switch, compilers can warn
  // when a new form has no case.
  return false;
}

}  // namespace

bool hasForms(const wire::Json& object, std::initializer_list<MemberForm> forms) {
  if (!object.is_object()) return false;
  for (const MemberForm& member : forms) {
    const auto it = object.find(member.key);
    // Absence and null differ: an optional Form::Text member may be missing, but one present as
    // null fails.
    if (it == object.end()) {
      if (member.required) return false;
    } else if (!fits(*it, member.form)) {
      return false;
    }
  }
  return true;
}
