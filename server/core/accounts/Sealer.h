#pragma once
// AES-256-GCM with the server's secret key, for what must be stored but never in the clear.
#include <optional>
#include <string>
#include <string_view>

namespace server::accounts {

class Sealer {
 public:
  // key: the 32 bytes of the secret key.
  explicit Sealer(std::string key);

  // Lower-case hex of a fresh random nonce, the cipher text and the tag.
  std::string seal(std::string_view plain) const;
  // The plain text of seal()'s output; nothing for a text that was not sealed with this key
  // or has been changed.
  std::optional<std::string> open(std::string_view sealed) const;

 private:
  std::string key_;
};

}  // namespace server::accounts
