/*
 * Chains digests into the proofs of a password. Each step hashes the hex text of the one before,
 * not its bytes, so letter case is part of the input: changing it anywhere gives a different
 * proof.
 */
#include "wire/Proof.h"

#include "wire/DateText.h"
#include "wire/Digest.h"
#include "wire/UtcTime.h"

namespace wire {
namespace {

std::string upper(std::string hex) {
  for (char& c : hex) {
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
  }
  return hex;
}

}  // namespace

std::string proofDateText(std::string_view version, long long unixSeconds) {
  const UtcTime time = utcTime(unixSeconds);
  return std::string(version) + std::to_string(time.year) + "-" + zeroPadded(time.month, 2) + "-" +
         zeroPadded(time.day, 2) + " " + zeroPadded(time.minute, 2);
}

std::string passwordDigest(std::string_view password) { return upper(sha256Hex(upper(md5Hex(password)))); }

std::string proofDateDigest(std::string_view dateText) { return sha256Hex(dateText); }

std::string loginProof(std::string_view passwordDigest, std::string_view dateText) {
  // The password digest goes in as given and the date digest in lower case; only the result is
  // raised to upper case.
  return upper(sha256Hex(std::string(passwordDigest) + proofDateDigest(dateText)));
}

std::string resetProof(std::string_view word, long long unixSeconds) {
  return sha256Hex(std::string(word) + zeroPadded(utcTime(unixSeconds).minute, 2));
}

}  // namespace wire
