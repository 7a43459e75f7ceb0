/*
 * Computes MD5 and SHA-256 through OpenSSL and returns them as hex. digestHex takes bytes already
 * in memory in one update, while md5HexOfFile feeds a file block by block, so its size does not
 * matter for memory. Both end in finish, and the context frees itself on every return path.
 */
#include "wire/Digest.h"

#include <openssl/evp.h>

#include <fstream>
#include <memory>

#include "wire/Hex.h"

namespace wire {
namespace {

using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

std::string finish(EVP_MD_CTX* context) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  // OpenSSL sets the size: 16 bytes for MD5, so 32 hex digits.
  EVP_DigestFinal_ex(context, digest, &size);
  return hexOf(std::string_view(reinterpret_cast<const char*>(digest), size));
}

// Each algorithm fetched once: passing EVP_md5() or EVP_sha256() looks it up again at every
// digest, under a lock.
const EVP_MD* md5() {
  static const EVP_MD* const kind = EVP_MD_fetch(nullptr, "MD5", nullptr);
  return kind;
}

const EVP_MD* sha256() {
  static const EVP_MD* const kind = EVP_MD_fetch(nullptr, "SHA256", nullptr);
  return kind;
}

std::string digestHex(const EVP_MD* kind, std::string_view bytes) {
  DigestContext context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  EVP_DigestInit_ex(context.get(), kind, nullptr);
  EVP_DigestUpdate(context.get(), bytes.data(), bytes.size());
  return finish(context.get());
}

}  // namespace

std::string md5Hex(std::string_view bytes) { return digestHex(md5(), bytes); }

std::string sha256Hex(std::string_view bytes) { return digestHex(sha256(), bytes); }

std::string md5HexOfFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return "";
  DigestContext context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  EVP_DigestInit_ex(context.get(), md5(), nullptr);
  char buffer[1 << 16];
  // The last, short read fails but still leaves bytes to hash, which gcount reveals: 70000 bytes
  // come as 65536 and then 4464.
  while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
    EVP_DigestUpdate(context.get(), buffer, static_cast<size_t>(file.gcount()));
  }
  // Reaching the end does not set bad; a read error does, and then the partial digest is dropped.
  if (file.bad()) return "";
  return finish(context.get());
}

}  // namespace wire
