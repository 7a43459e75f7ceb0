#pragma once
// Player accounts: records made afresh for every use, look-ups by name, and the default
// picture of every player without one of their own.
#include <QImage>
#include <QObject>

#include <memory>

#include "data/NameLookup.h"
#include "data/PendingList.h"
#include "data/ServiceContext.h"
#include "data/users/User.h"

class Characters;
class Clans;
class LoggedUser;
class Missions;
class Ranks;
class Titles;

class Users : public QObject {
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
    const LoggedUser& session;
  };

  Users(ServiceContext& context, Links links, QObject* parent = nullptr);

  // A user fetched from the server; its finished_loading goes to caller.method.
  template <class T>
  std::shared_ptr<User> getUser(qint64 id, T* caller, void (T::*method)()) {
    std::shared_ptr<User> user = newUser(id, caller, method);
    user->fetch();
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
    NameLookup::start(_context.requests, _context.url(QStringLiteral("get/user/")),
                      wire::Json{{"username", name.toStdString()}, {"sk", skValue()}}, this, &Users::userFromName,
                      caller, method);
  }

  void loadUserpics(const QString& digest);
  // Forgets the picture and starts the pending list again, for a new start-up.
  void reset();

  ServiceContext& context() const { return _context; }
  const Links& links() const { return _links; }
  wire::Json skValue() const;

  QImage default_userpic;
  // One element until the default picture is in.
  PendingList _updating{1};

 signals:
  // The raw reply of look-up number `lookup`.
  void userFromName(quint64 lookup, const QString& reply);

 private:
  template <class T>
  std::shared_ptr<User> newUser(qint64 id, T* caller, void (T::*method)()) {
    std::shared_ptr<User> user(new User(*this, id), [](User* gone) { gone->deleteLater(); });
    if (caller != nullptr) QObject::connect(user.get(), &User::finished_loading, caller, method);
    return user;
  }

  ServiceContext& _context;
  Links _links;
};
