#pragma once
// Player accounts: records made afresh for every use, look-ups by name, the default picture
// of every player without one of their own, and every request a user record needs.
#include <QImage>

#include <functional>
#include <memory>

#include "data/AccountService.h"
#include "data/users/Session.h"
#include "data/users/User.h"

class Characters;
class Clan;
class Clans;
class Missions;
class Ranks;
class Titles;

class Users : public AccountService {
  Q_OBJECT
 public:
  // What a user record reads beside the server: the clans it loads, the catalogs its getters
  // name, and the session whose key its requests carry.
  struct Links {
    Clans& clans;
    Titles& titles;
    Ranks& ranks;
    Characters& characters;
    Missions& missions;
    const Session& session;
  };

  Users(ServiceContext& context, Links links, QObject* parent = nullptr);

  // A user fetched from the server; its finished_loading goes to caller.method.
  template <class T>
  std::shared_ptr<User> getUser(qint64 id, T* caller, void (T::*method)()) {
    std::shared_ptr<User> user = newUser(id, caller, method);
    fetch(*user);
    return user;
  }

  // A user made from an object at hand, without a fetch. Its finished_loading may come
  // before this returns (a user without clan and picture).
  template <class T>
  std::shared_ptr<User> getUserWithData(qint64 id, T* caller, void (T::*method)(), const wire::Json& user) {
    std::shared_ptr<User> made = newUser(id, caller, method);
    made->load(user);
    return made;
  }

  // Posts "get/user/" for the name; caller.method gets the raw reply of this look-up: a
  // user object's JSON text, or "\"{}\"" when no account has the name.
  template <class T>
  void getUserFromName(const QString& name, T* caller, void (T::*method)(const QString&)) {
    context().requests.server_request(context().url(QStringLiteral("get/user/")),
                                      wire::Json{{"username", name.toStdString()}, {"sk", skValue()}}, caller, method);
  }

  // The same for a one-shot look-up: answer gets this look-up's reply only, while guard lives.
  void getUserFromName(const QString& name, QObject* guard, std::function<void(const QString&)> answer) {
    context().requests.server_request(context().url(QStringLiteral("get/user/")),
                                      wire::Json{{"username", name.toStdString()}, {"sk", skValue()}}, guard,
                                      std::move(answer));
  }

  void loadUserpics(const QString& digest);
  const QImage& default_userpic() const { return defaultPicture(); }

  const Links& links() const { return _links; }
  wire::Json skValue() const;

  // The requests of a user record; each reply goes to the record while it lives.
  void fetch(User& user);    // the whole account, the id as text
  void refresh(User& user);  // the whole account, the id as a number
  void refreshCharsAndMissions(User& user);
  void saveTeam(User& user, const QString& team);
  void fetchClanPermissions(User& user, const Clan& clan);

 private:
  template <class T>
  std::shared_ptr<User> newUser(qint64 id, T* caller, void (T::*method)()) {
    std::shared_ptr<User> user(new User(*this, id), [](User* gone) { gone->deleteLater(); });
    if (caller != nullptr) QObject::connect(user.get(), &User::finished_loading, caller, method);
    return user;
  }

  Links _links;
};
