/*
 * Encrypts and decrypts whole files under a password. write() builds a fresh header, derives the
 * key from password and salt, encrypts in memory and then replaces the target in one step; read()
 * checks the header, derives the same key from the stored salt and decrypts. Failures come back as
 * false or nothing, without telling which step failed.
 */
#include "platform/EncryptedFile.h"

#include <QFile>
#include <QSaveFile>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "crypto/AesGcm.h"
#include "crypto/RandomBytes.h"

// Layout: "TRDE", a version byte, salt, nonce, ciphertext, tag. The header is authenticated
// along with the ciphertext, so no byte of the file can change unnoticed.
namespace EncryptedFile {
namespace {

// Listed as single characters so the array has no terminating zero and sizeof is exactly 4, which
// the offsets below rely on.
constexpr char kMagic[] = {'T', 'R', 'D', 'E'};
constexpr char kVersion = 1;
constexpr int kSaltSize = 16;
constexpr int kNonceSize = static_cast<int>(crypto::kGcmNonceBytes);
constexpr int kTagSize = static_cast<int>(crypto::kGcmTagBytes);
constexpr int kKeySize = static_cast<int>(crypto::kAesKeyBytes);
constexpr int kHeaderSize = static_cast<int>(sizeof kMagic) + 1 + kSaltSize + kNonceSize;
// Goes into each derived key, without its terminating zero; changing the text makes existing files
// unreadable.
constexpr char kKeyInfo[] = "triad encrypted file";

using Key = std::array<unsigned char, kKeySize>;

struct KeyContextFree {
  void operator()(EVP_PKEY_CTX* context) const { EVP_PKEY_CTX_free(context); }
};

// Wipes the key when it goes out of scope, whichever way the function leaves.
struct KeyHolder {
  Key key{};
  ~KeyHolder() { OPENSSL_cleanse(key.data(), key.size()); }
};

const unsigned char* bytes(const QByteArray& array) { return reinterpret_cast<const unsigned char*>(array.constData()); }

// The && chain stops at the first OpenSSL call that does not return above 0; key must not be used
// after a false result.
bool deriveKey(const QString& password, const QByteArray& salt, Key& key) {
  const QByteArray secret = password.toUtf8();
  std::unique_ptr<EVP_PKEY_CTX, KeyContextFree> context(EVP_PKEY_CTX_new_id(EVP_PKEY_HKDF, nullptr));
  // Holds the room in key on entry and the number of bytes produced on return, hence the
  // comparison at the end.
  size_t length = key.size();
  return context && EVP_PKEY_derive_init(context.get()) > 0 &&
         EVP_PKEY_CTX_set_hkdf_md(context.get(), EVP_sha256()) > 0 &&
         EVP_PKEY_CTX_set1_hkdf_salt(context.get(), bytes(salt), salt.size()) > 0 &&
         EVP_PKEY_CTX_set1_hkdf_key(context.get(), bytes(secret), secret.size()) > 0 &&
         EVP_PKEY_CTX_add1_hkdf_info(context.get(), reinterpret_cast<const unsigned char*>(kKeyInfo),
                                     static_cast<int>(sizeof kKeyInfo - 1)) > 0 &&
         EVP_PKEY_derive(context.get(), key.data(), &length) > 0 && length == key.size();
}

std::string_view view(const QByteArray& array) { return {array.constData(), static_cast<std::size_t>(array.size())}; }
std::string_view view(const Key& key) { return {reinterpret_cast<const char*>(key.data()), key.size()}; }

std::optional<QByteArray> seal(const QByteArray& plain, const QString& password) {
  QByteArray header(kMagic, sizeof kMagic);
  header.append(kVersion);
  QByteArray salt;
  QByteArray nonce;
  try {
    salt = QByteArray::fromStdString(crypto::randomBytes(kSaltSize));
    nonce = QByteArray::fromStdString(crypto::randomBytes(kNonceSize));
  } catch (const std::runtime_error&) {
    return std::nullopt;  // no write without a fresh salt and nonce
  }
  header.append(salt).append(nonce);

  KeyHolder holder;
  if (!deriveKey(password, salt, holder.key)) return std::nullopt;
  // The header is authenticated but not encrypted: open() needs its salt and nonce in the clear
  // before it can derive the key and decrypt.
  const std::optional<std::string> sealed = crypto::sealAesGcm(view(holder.key), view(nonce), view(plain), view(header));
  if (!sealed) return std::nullopt;
  return header + QByteArray::fromStdString(*sealed);
}

std::optional<QByteArray> open(const QByteArray& file, const QString& password) {
  // The size test comes first because at() must not reach past the end. The smallest file accepted
  // is a header and a tag, which is what empty content gives.
  if (file.size() < kHeaderSize + kTagSize || !file.startsWith(QByteArray(kMagic, sizeof kMagic)) ||
      file.at(sizeof kMagic) != kVersion) {
    return std::nullopt;
  }
  const QByteArray header = file.left(kHeaderSize);
  // The salt starts at offset 5, after four magic bytes and the version, and the nonce at 21.
  const QByteArray salt = file.mid(sizeof kMagic + 1, kSaltSize);
  const QByteArray nonce = file.mid(sizeof kMagic + 1 + kSaltSize, kNonceSize);

  KeyHolder holder;
  if (!deriveKey(password, salt, holder.key)) return std::nullopt;
  const std::optional<std::string> plain =
      crypto::openAesGcm(view(holder.key), view(nonce), view(file).substr(kHeaderSize), view(header));
  if (!plain) return std::nullopt;
  return QByteArray::fromStdString(*plain);
}

}  // namespace

bool write(const QString& path, const QByteArray& plain, const QString& password) {
  const std::optional<QByteArray> sealed = seal(plain, password);
  if (!sealed) return false;
  QSaveFile file(path);
  // QSaveFile puts the new content in place only at commit(), so a failed open or a short write
  // leaves an existing file at path as it was.
  return file.open(QIODevice::WriteOnly) && file.write(*sealed) == sealed->size() && file.commit();
}

std::optional<QByteArray> read(const QString& path, const QString& password) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return open(file.readAll(), password);
}

}  // namespace EncryptedFile
