#pragma once
// One "login/" or "rgzst/" request on its way: the name and password digest it was sent
// with travel beside it, so the reply is matched to exactly the credentials that earned it.
#include <QObject>
#include <QString>

#include <functional>

#include "ingame/login/RememberedLogin.h"

class LoginAttempt : public QObject {
  Q_OBJECT
 public:
  using Handler = std::function<void(const QString& reply, const RememberedLogin& credentials)>;

  LoginAttempt(RememberedLogin credentials, Handler handler, QObject* parent);

  const RememberedLogin& credentials() const { return _credentials; }

  // The request layer's callback; the attempt ends with it.
  void reply(const QString& text);

 private:
  RememberedLogin _credentials;
  Handler _handler;
};
