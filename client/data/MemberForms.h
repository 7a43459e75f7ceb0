#pragma once
// The forms the members of a server object must have before a record takes it. A reply that
// fails its table is treated like no reply at all, so no getter ever reads a member of a
// form it does not expect from a half-formed object.
#include <initializer_list>
#include <string_view>

#include "wire/Json.h"

enum class Form {
  Whole,         // a whole number, or a text holding one
  WholeOrNull,
  WholeOrTruth,  // a whole number or a boolean
  Text,
  TextOrNull,
  TextOrWhole,
  Array,
};

struct MemberForm {
  std::string_view key;
  Form form;
  bool required = false;  // otherwise it may be absent
};

// An object whose required members are present and whose present members have their forms.
bool hasForms(const wire::Json& object, std::initializer_list<MemberForm> forms);
