#pragma once
// The session: the logged-in player's record and the session key that every user-specific
// request carries as "sk".
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

#include "wire/Json.h"

class User;
class Users;

class LoggedUser : public QObject {
  Q_OBJECT
 public:
  explicit LoggedUser(QObject* parent = nullptr);
  ~LoggedUser() override;

  std::shared_ptr<User> current_user;  // null before log-in, after a refused log-in, after log-out
  std::optional<QString> sk;

  // The session key as a request sends it: null without a session.
  wire::Json skValue() const;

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
