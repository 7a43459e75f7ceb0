#pragma once
// Player and clan names are unique and looked up without regard to case: each is kept
// beside this form of it, ASCII letters in lower case.
#include <string>
#include <string_view>

namespace server {

inline std::string nameKey(std::string_view name) {
  std::string key(name);
  for (char& c : key) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return key;
}

}  // namespace server
