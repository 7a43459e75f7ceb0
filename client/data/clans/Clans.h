#pragma once
// Clans: records made afresh for every use, look-ups by name, the default picture of every
// clan without one of its own, and the fetch a clan record needs.
#include <QImage>

#include <functional>
#include <memory>

#include "data/AccountService.h"
#include "data/clans/Clan.h"

class Clans : public AccountService {
  Q_OBJECT
 public:
  explicit Clans(ServiceContext& context, QObject* parent = nullptr);

  // A clan fetched from the server; its finished_loading goes to caller.method.
  template <class T>
  std::shared_ptr<Clan> getClan(qint64 id, T* caller, void (T::*method)()) {
    std::shared_ptr<Clan> clan = newClan(id, caller, method);
    fetch(*clan, id);
    return clan;
  }

  // A clan made from an object at hand, without a fetch. Its finished_loading may come
  // before this returns (a clan without a picture of its own).
  template <class T>
  std::shared_ptr<Clan> getClanWithData(qint64 id, T* caller, void (T::*method)(), const wire::Json& clan) {
    std::shared_ptr<Clan> made = newClan(id, caller, method);
    made->load(clan);
    return made;
  }

  // Posts "get/clan/" for the name; caller.method gets the raw reply of this look-up: a
  // clan object's JSON text, or "\"{}\"" when no clan has the name.
  template <class T>
  void getClanFromName(const QString& name, T* caller, void (T::*method)(const QString&)) {
    getClanFromName(name, static_cast<QObject*>(caller),
                    [caller, method](const QString& reply) { (caller->*method)(reply); });
  }
  // The same for a one-shot reply: done runs only while guard lives.
  void getClanFromName(const QString& name, QObject* guard, std::function<void(const QString&)> done) {
    context().requests.server_request(context().url(QStringLiteral("get/clan/")),
                                      wire::Json{{"clanname", name.toStdString()}}, guard, std::move(done));
  }

  void loadClanpics(const QString& digest);
  const QImage& default_clanpic() const { return defaultPicture(); }

 private:
  template <class T>
  std::shared_ptr<Clan> newClan(qint64 id, T* caller, void (T::*method)()) {
    std::shared_ptr<Clan> clan(new Clan(*this, id), [](Clan* gone) { gone->deleteLater(); });
    if (caller != nullptr) QObject::connect(clan.get(), &Clan::finished_loading, caller, method);
    return clan;
  }
  // finished_loading comes with data null when the reply is no clan object.
  void fetch(Clan& clan, qint64 id);
};
