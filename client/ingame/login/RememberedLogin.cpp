#include "ingame/login/RememberedLogin.h"

#include <QRegularExpression>

#include "wire/Proof.h"

RememberedLogin RememberedLogin::fromPassword(const QString& username, const QString& password) {
  return {username, QString::fromStdString(wire::passwordDigest(password.toStdString()))};
}

wire::Json RememberedLogin::toStored() const {
  return wire::Json{{"v", kVersion}, {"u", username.toStdString()}, {"a", passwordDigest.toStdString()}};
}

std::optional<RememberedLogin> RememberedLogin::fromStored(const wire::Json& stored) {
  static const QRegularExpression digest(QStringLiteral("^[0-9A-F]{64}$"));
  if (!stored.is_object()) return std::nullopt;
  const auto version = stored.find("v");
  const auto username = stored.find("u");
  const auto passwordDigest = stored.find("a");
  if (version == stored.end() || !version->is_number_integer() || *version != kVersion) return std::nullopt;
  if (username == stored.end() || !username->is_string()) return std::nullopt;
  if (passwordDigest == stored.end() || !passwordDigest->is_string()) return std::nullopt;
  RememberedLogin login{QString::fromStdString(username->get<std::string>()),
                        QString::fromStdString(passwordDigest->get<std::string>())};
  if (!digest.match(login.passwordDigest).hasMatch()) return std::nullopt;
  return login;
}
