#pragma once
// The exported team group file: one group as compact JSON text in the password-encrypted file
// form, under a password every installation builds alike from one word. Files come from
// anywhere, so a read checks size, nesting and shape before anything is taken.
#include <QByteArray>
#include <QString>

#include <optional>

#include "wire/Json.h"

namespace TeamFile {

// Far above any group a player keeps.
constexpr qint64 kMaxFileBytes = 256 * 1024;

struct Imported {
  std::optional<wire::Json> group;  // the checked group
  QString problem;                  // why there is none, in the player's words
};

// The lower-case hexadecimal MD5 of word.
QString password(const QString& word);

// The group's name as a plain file name: no path separators, "..", drive prefixes or control
// characters; a name left empty becomes "My Teams".
QString proposedName(const QString& groupName);

bool write(const QString& path, const wire::Json& group, const QString& word);
Imported read(const QString& path, const QString& word);
// The checks of read on the decrypted text.
Imported groupFromText(const QByteArray& text);

}  // namespace TeamFile
