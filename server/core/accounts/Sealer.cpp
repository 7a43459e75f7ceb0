/*
 * Seals text into one hex string of nonce, cipher text and tag, which open splits again at the
 * fixed nonce size.
 */
#include "server/core/accounts/Sealer.h"

#include <stdexcept>

#include "crypto/AesGcm.h"
#include "crypto/RandomBytes.h"
#include "wire/Hex.h"

namespace server::accounts {

Sealer::Sealer(std::string key) : key_(std::move(key)) {
  if (key_.size() != crypto::kAesKeyBytes) throw std::invalid_argument("the sealing key must be 32 bytes");
}

std::string Sealer::seal(std::string_view plain) const {
  // GCM loses its protection when a nonce repeats under one key, so each call draws a new one.
  const std::string nonce = crypto::randomBytes(crypto::kGcmNonceBytes);
  const std::optional<std::string> sealed = crypto::sealAesGcm(key_, nonce, plain);
  if (!sealed) throw std::runtime_error("AES-256-GCM sealing failed");
  return wire::hexOf(nonce + *sealed);
}

std::optional<std::string> Sealer::open(std::string_view sealed) const {
  const std::optional<std::string> raw = wire::bytesOfHex(sealed);
  // Anything shorter cannot hold a nonce and a tag; exactly this length is an empty plain text.
  if (!raw || raw->size() < crypto::kGcmNonceBytes + crypto::kGcmTagBytes) return std::nullopt;
  const std::string_view all = *raw;
  return crypto::openAesGcm(key_, all.substr(0, crypto::kGcmNonceBytes), all.substr(crypto::kGcmNonceBytes));
}

}  // namespace server::accounts
