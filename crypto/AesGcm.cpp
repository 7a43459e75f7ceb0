/*
 * Seals and opens text with AES-256-GCM through OpenSSL's EVP interface. Both public functions
 * check sizes first, lay out their buffers and then share run, which differs between the
 * directions only in how it treats the tag. Every failure comes back as an empty optional, without
 * telling the cause.
 */
#include "crypto/AesGcm.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace crypto {
namespace {

// Lets unique_ptr release the OpenSSL context on every way out of run, a failed step included.
struct ContextFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

const unsigned char* bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
int length(std::string_view text) { return static_cast<int>(text.size()); }

// OpenSSL counts in int.
bool fitsInt(std::string_view text) { return text.size() <= static_cast<std::size_t>(INT_MAX); }

// Has to pass before run is called: length narrows sizes to int, and OpenSSL reads the key and
// nonce through bare pointers with no size to check against.
bool usable(std::string_view key, std::string_view nonce, std::string_view text, std::string_view associated) {
  return key.size() == kAesKeyBytes && nonce.size() == kGcmNonceBytes && fitsInt(text) && fitsInt(associated);
}

enum class Direction { Seal, Open };

// One pass of the cipher over in into out (as long as in). The tag is written when sealing
// and checked when opening.
bool run(Direction direction, std::string_view key, std::string_view nonce, std::string_view associated,
         std::string_view in, unsigned char* out, unsigned char* tag) {
  const int encrypt = direction == Direction::Seal ? 1 : 0;
  const Context context(EVP_CIPHER_CTX_new());
  // Holds the count of associated data first and is then overwritten by the count of text, which
  // is what out + written relies on.
  int written = 0;
  int finalWritten = 0;
  // The order matters: the cipher is chosen first, then the nonce length, and only then are key
  // and nonce loaded. The update with a null output feeds the associated data, which must precede
  // the text. When opening, the tag is set before the final call, since that call checks it; when
  // sealing, the tag exists only after it. The first failing step ends the chain with false.
  return context && EVP_CipherInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr, encrypt) == 1 &&
         EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kGcmNonceBytes, nullptr) == 1 &&
         EVP_CipherInit_ex(context.get(), nullptr, nullptr, bytes(key), bytes(nonce), encrypt) == 1 &&
         EVP_CipherUpdate(context.get(), nullptr, &written, bytes(associated), length(associated)) == 1 &&
         EVP_CipherUpdate(context.get(), out, &written, bytes(in), length(in)) == 1 &&
         (encrypt == 1 || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kGcmTagBytes, tag) == 1) &&
         EVP_CipherFinal_ex(context.get(), out + written, &finalWritten) == 1 &&
         (encrypt == 0 || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kGcmTagBytes, tag) == 1);
}

}  // namespace

std::optional<std::string> sealAesGcm(std::string_view key, std::string_view nonce, std::string_view plain,
                                      std::string_view associated) {
  if (!usable(key, nonce, plain, associated)) return std::nullopt;
  // One buffer takes both parts: 5 bytes of plain text give 21 bytes, with the tag written from
  // offset 5.
  std::string sealed(plain.size() + kGcmTagBytes, '\0');
  if (!run(Direction::Seal, key, nonce, associated, plain, bytes(sealed), bytes(sealed) + plain.size())) {
    return std::nullopt;
  }
  return sealed;
}

std::optional<std::string> openAesGcm(std::string_view key, std::string_view nonce, std::string_view sealed,
                                      std::string_view associated) {
  // The length test guards the subtraction below, which is unsigned and would wrap for input
  // shorter than a tag.
  if (sealed.size() < kGcmTagBytes || !usable(key, nonce, sealed, associated)) return std::nullopt;
  const std::string_view cipher = sealed.substr(0, sealed.size() - kGcmTagBytes);
  // A copy, because run takes the tag through a pointer to mutable bytes.
  std::string tag(sealed.substr(cipher.size()));
  std::string plain(cipher.size(), '\0');
  // The buffer already holds decrypted bytes when the tag is checked, so on failure it is dropped
  // and never returned.
  if (!run(Direction::Open, key, nonce, associated, cipher, bytes(plain), bytes(tag))) return std::nullopt;
  return plain;
}

}  // namespace crypto
