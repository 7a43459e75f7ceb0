#pragma once
// Bytes from the operating system's generator, for keys and nonces.
#include <cstddef>
#include <string>

namespace server::accounts {

// Throws std::runtime_error when the generator fails: a key made of anything less must
// never be handed out.
std::string randomBytes(std::size_t count);

// Lower-case hex of bytes.
std::string hexOf(const std::string& bytes);

}  // namespace server::accounts
