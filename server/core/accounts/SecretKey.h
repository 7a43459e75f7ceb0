#pragma once
// The server's own secret: 32 random bytes in a file of its own (by default in the data
// folder), made at the first start. Whoever reads it can open every stored password digest, so only the
// server's user may.
#include <filesystem>
#include <stdexcept>
#include <string>

namespace server::accounts {

inline constexpr std::size_t kSecretKeyBytes = 32;

struct SecretKeyError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The key in file, made there (mode 0600) when there is none. Throws SecretKeyError,
// saying what to do, for a key that group or others may reach, that is not a plain file,
// that has the wrong size, or that cannot be read or made.
std::string loadSecretKey(const std::filesystem::path& file);

}  // namespace server::accounts
