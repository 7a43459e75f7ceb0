#pragma once
// Password-encrypted files: AES-256-GCM with a key derived from the password and a random
// salt (HKDF-SHA256), a random nonce per write, the tag checked on read. Written through a
// temporary file so a crash never leaves half a file.
#include <QByteArray>
#include <QString>

#include <optional>

namespace EncryptedFile {

bool write(const QString& path, const QByteArray& plain, const QString& password);
// Nothing when the file is missing, truncated, altered or written under another password.
std::optional<QByteArray> read(const QString& path, const QString& password);

}  // namespace EncryptedFile
