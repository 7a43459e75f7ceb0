/*
 * Fills a string from OpenSSL's RAND_bytes and throws if the call fails or the count does not fit
 * its int parameter.
 */
#include "crypto/RandomBytes.h"

#include <openssl/rand.h>

#include <climits>
#include <stdexcept>

namespace crypto {

std::string randomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  if (count > static_cast<std::size_t>(INT_MAX) ||
      RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
    throw std::runtime_error("the random generator failed");
  }
  return bytes;
}

}  // namespace crypto
