#pragma once
// AES-256-GCM: the cipher text and its tag seal the plain text and the associated data
// together, so neither can change unnoticed.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace crypto {

inline constexpr std::size_t kAesKeyBytes = 32;
inline constexpr std::size_t kGcmNonceBytes = 12;
inline constexpr std::size_t kGcmTagBytes = 16;

// The cipher text followed by the tag, as long as plain plus kGcmTagBytes. Nothing for a key
// or nonce of the wrong size. A nonce must never serve twice under one key.
std::optional<std::string> sealAesGcm(std::string_view key, std::string_view nonce, std::string_view plain,
                                      std::string_view associated = {});

// The plain text of sealAesGcm's output; nothing when the key, the nonce or the associated
// data differ from the sealing's, or a byte of sealed has changed.
std::optional<std::string> openAesGcm(std::string_view key, std::string_view nonce, std::string_view sealed,
                                      std::string_view associated = {});

}  // namespace crypto
