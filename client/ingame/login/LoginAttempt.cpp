#include "ingame/login/LoginAttempt.h"

#include <utility>

LoginAttempt::LoginAttempt(RememberedLogin credentials, Handler handler, QObject* parent)
    : QObject(parent), _credentials(std::move(credentials)), _handler(std::move(handler)) {}

void LoginAttempt::reply(const QString& text) {
  deleteLater();
  _handler(text, _credentials);
}
