/*
 * Draws random bytes from OpenSSL and spells bytes as hex, two digits each.
 */
#include "server/core/accounts/RandomBytes.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace server::accounts {

std::string randomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
    throw std::runtime_error("the random generator failed");
  }
  return bytes;
}

std::string hexOf(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    // Where char is signed, a byte like 0xe7 would be negative and its shift would index outside
    // kDigits; the cast makes it "e7".
    const auto byte = static_cast<unsigned char>(c);
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0x0f];
  }
  return hex;
}

}  // namespace server::accounts
