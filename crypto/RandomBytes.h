#pragma once
// Bytes from the operating system's generator, for keys, salts and nonces.
#include <cstddef>
#include <string>

namespace crypto {

// Throws std::runtime_error when the generator fails: a key made of anything less must
// never be handed out.
std::string randomBytes(std::size_t count);

}  // namespace crypto
