/*
 * Turns a log-in reply into a session in two steps: login() stores the key and asks for the
 * player's record, then _user_loaded() announces the outcome once that record has finished
 * loading.
 */
#include "singletons/LoggedUser.h"

#include <QStringList>

#include "data/users/Users.h"
#include "singletons/GlobalServices.h"

LoggedUser::LoggedUser(QObject* parent) : QObject(parent) {}

LoggedUser::~LoggedUser() = default;

wire::Json LoggedUser::skValue() const { return sk ? wire::Json(sk->toStdString()) : wire::Json(nullptr); }

void LoggedUser::login(const QString& reply) {
  if (!reply.contains('|')) {
    emit invalid_login();
    return;
  }
  const QStringList fields = reply.split('|');
  sk = fields.at(1);
  bool whole = false;
  const qint64 id = fields.at(0).toLongLong(&whole);
  // The key has been overwritten by now, so the old session cannot be kept; a reply without "|"
  // leaves it untouched.
  if (!whole) {
    logout();
    emit invalid_login();
    return;
  }
  current_user = services().users().getUser(id, this, &LoggedUser::_user_loaded);
}

void LoggedUser::_user_loaded() {
  User* loaded = qobject_cast<User*>(sender());
  if (loaded != nullptr) disconnect(loaded, &User::finished_loading, this, &LoggedUser::_user_loaded);
  if (current_user == nullptr) {
    emit invalid_login();
    return;
  }
  // The record of a log-in that a newer one replaced answers nothing.
  if (current_user.get() != loaded) return;
  if (current_user->valid_user()) {
    emit valid_login();
    return;
  }
  // Drops every cnmupdated listener of the refused record, while current_user still points to it.
  disconnect(current_user.get(), &User::cnmupdated, nullptr, nullptr);
  logout();
  emit invalid_login();
}

void LoggedUser::update_user() {
  if (current_user != nullptr) current_user->_update_data();
}

void LoggedUser::logout() {
  current_user = nullptr;
  sk = std::nullopt;
}
