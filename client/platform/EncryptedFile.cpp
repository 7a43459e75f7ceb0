#include "platform/EncryptedFile.h"

#include <QFile>
#include <QSaveFile>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/rand.h>

#include <array>
#include <memory>

// Layout: "TRDE", a version byte, salt, nonce, ciphertext, tag. The header is authenticated
// along with the ciphertext, so no byte of the file can change unnoticed.
namespace EncryptedFile {
namespace {

constexpr char kMagic[] = {'T', 'R', 'D', 'E'};
constexpr char kVersion = 1;
constexpr int kSaltSize = 16;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;
constexpr int kKeySize = 32;
constexpr int kHeaderSize = static_cast<int>(sizeof kMagic) + 1 + kSaltSize + kNonceSize;
constexpr char kKeyInfo[] = "triad encrypted file";

using Key = std::array<unsigned char, kKeySize>;

struct CipherContextFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

struct KeyContextFree {
  void operator()(EVP_PKEY_CTX* context) const { EVP_PKEY_CTX_free(context); }
};

// Wipes the key when it goes out of scope, whichever way the function leaves.
struct KeyHolder {
  Key key{};
  ~KeyHolder() { OPENSSL_cleanse(key.data(), key.size()); }
};

const unsigned char* bytes(const QByteArray& array) { return reinterpret_cast<const unsigned char*>(array.constData()); }
unsigned char* bytes(QByteArray& array) { return reinterpret_cast<unsigned char*>(array.data()); }

bool deriveKey(const QString& password, const QByteArray& salt, Key& key) {
  const QByteArray secret = password.toUtf8();
  std::unique_ptr<EVP_PKEY_CTX, KeyContextFree> context(EVP_PKEY_CTX_new_id(EVP_PKEY_HKDF, nullptr));
  size_t length = key.size();
  return context && EVP_PKEY_derive_init(context.get()) > 0 &&
         EVP_PKEY_CTX_set_hkdf_md(context.get(), EVP_sha256()) > 0 &&
         EVP_PKEY_CTX_set1_hkdf_salt(context.get(), bytes(salt), salt.size()) > 0 &&
         EVP_PKEY_CTX_set1_hkdf_key(context.get(), bytes(secret), secret.size()) > 0 &&
         EVP_PKEY_CTX_add1_hkdf_info(context.get(), reinterpret_cast<const unsigned char*>(kKeyInfo),
                                     static_cast<int>(sizeof kKeyInfo - 1)) > 0 &&
         EVP_PKEY_derive(context.get(), key.data(), &length) > 0 && length == key.size();
}

std::optional<QByteArray> seal(const QByteArray& plain, const QString& password) {
  QByteArray header(kMagic, sizeof kMagic);
  header.append(kVersion);
  QByteArray random(kSaltSize + kNonceSize, Qt::Uninitialized);
  if (RAND_bytes(bytes(random), static_cast<int>(random.size())) != 1) return std::nullopt;
  header.append(random);
  const QByteArray salt = random.left(kSaltSize);
  const QByteArray nonce = random.mid(kSaltSize);

  KeyHolder holder;
  if (!deriveKey(password, salt, holder.key)) return std::nullopt;
  CipherContext context(EVP_CIPHER_CTX_new());
  QByteArray cipher(plain.size(), Qt::Uninitialized);
  QByteArray tag(kTagSize, Qt::Uninitialized);
  int length = 0;
  int finalLength = 0;
  const bool sealed =
      context && EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
      EVP_EncryptInit_ex(context.get(), nullptr, nullptr, holder.key.data(), bytes(nonce)) == 1 &&
      EVP_EncryptUpdate(context.get(), nullptr, &length, bytes(header), static_cast<int>(header.size())) == 1 &&
      EVP_EncryptUpdate(context.get(), bytes(cipher), &length, bytes(plain), static_cast<int>(plain.size())) == 1 &&
      EVP_EncryptFinal_ex(context.get(), bytes(cipher) + length, &finalLength) == 1 &&
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) == 1;
  if (!sealed) return std::nullopt;
  return header + cipher + tag;
}

std::optional<QByteArray> open(const QByteArray& file, const QString& password) {
  if (file.size() < kHeaderSize + kTagSize || !file.startsWith(QByteArray(kMagic, sizeof kMagic)) ||
      file.at(sizeof kMagic) != kVersion) {
    return std::nullopt;
  }
  const QByteArray header = file.left(kHeaderSize);
  const QByteArray salt = file.mid(sizeof kMagic + 1, kSaltSize);
  const QByteArray nonce = file.mid(sizeof kMagic + 1 + kSaltSize, kNonceSize);
  const QByteArray cipher = file.mid(kHeaderSize, file.size() - kHeaderSize - kTagSize);
  QByteArray tag = file.right(kTagSize);

  KeyHolder holder;
  if (!deriveKey(password, salt, holder.key)) return std::nullopt;
  CipherContext context(EVP_CIPHER_CTX_new());
  QByteArray plain(cipher.size(), Qt::Uninitialized);
  int length = 0;
  int finalLength = 0;
  const bool opened =
      context && EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
      EVP_DecryptInit_ex(context.get(), nullptr, nullptr, holder.key.data(), bytes(nonce)) == 1 &&
      EVP_DecryptUpdate(context.get(), nullptr, &length, bytes(header), static_cast<int>(header.size())) == 1 &&
      EVP_DecryptUpdate(context.get(), bytes(plain), &length, bytes(cipher), static_cast<int>(cipher.size())) == 1 &&
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1 &&
      EVP_DecryptFinal_ex(context.get(), bytes(plain) + length, &finalLength) == 1;
  if (!opened) return std::nullopt;
  return plain;
}

}  // namespace

bool write(const QString& path, const QByteArray& plain, const QString& password) {
  const std::optional<QByteArray> sealed = seal(plain, password);
  if (!sealed) return false;
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(*sealed) == sealed->size() && file.commit();
}

std::optional<QByteArray> read(const QString& path, const QString& password) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return open(file.readAll(), password);
}

}  // namespace EncryptedFile
