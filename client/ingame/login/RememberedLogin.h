#pragma once
// The remembered log-in: the user name and the password digest the log-in proof is built
// from. The typed password itself is never stored.
#include <QString>

#include <optional>

#include "wire/Json.h"

struct RememberedLogin {
  // Raised whenever the stored form changes; a record of another version is ignored.
  static constexpr int kVersion = 2;

  QString username;
  QString passwordDigest;  // 64 upper-case hex digits

  static RememberedLogin fromPassword(const QString& username, const QString& password);

  wire::Json toStored() const;
  // Nothing for anything but a record of this version with a well-formed digest.
  static std::optional<RememberedLogin> fromStored(const wire::Json& stored);

  bool operator==(const RememberedLogin&) const = default;
};
