#pragma once
// The session: the logged-in player's record and the session key that every user-specific
// request carries as "sk".
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

#include "data/users/Session.h"
#include "wire/Json.h"

class User;
class Users;

class LoggedUser : public QObject, public Session {
  Q_OBJECT
 public:
  explicit LoggedUser(QObject* parent = nullptr);
  ~LoggedUser() override;

  std::shared_ptr<User> current_user;  // null before log-in, after a refused log-in, after log-out
  std::optional<QString> sk;

  const User* loggedUser() const override { return current_user.get(); }
  wire::Json skValue() const override;

  // Takes the reply of "login/" or "rgzst/": the user id, "|", the session key.
  void login(const QString& reply);
  // Asks the logged-in record for a fresh copy; its data_updated tells when it is in.
  void update_user();
  // Forgets the session; nothing is sent to the server.
  void logout();

 signals:
  void valid_login();
  void invalid_login();

 private:
  void _user_loaded();
};
