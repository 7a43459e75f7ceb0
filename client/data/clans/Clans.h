#pragma once
// Clans: records made afresh for every use, look-ups by name, and the default picture of
// every clan without one of its own.
#include <QImage>
#include <QObject>

#include <memory>

#include "data/NameLookup.h"
#include "data/PendingList.h"
#include "data/ServiceContext.h"
#include "data/clans/Clan.h"

class Clans : public QObject {
  Q_OBJECT
 public:
  explicit Clans(ServiceContext& context, QObject* parent = nullptr);

  // A clan fetched from the server; its finished_loading goes to caller.method.
  template <class T>
  std::shared_ptr<Clan> getClan(qint64 id, T* caller, void (T::*method)()) {
    std::shared_ptr<Clan> clan = newClan(id, caller, method);
    clan->fetch();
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
    NameLookup::start(_context.requests, _context.url(QStringLiteral("get/clan/")),
                      wire::Json{{"clanname", name.toStdString()}}, this, &Clans::clanFromName, caller, method);
  }

  void loadClanpics(const QString& digest);
  // Forgets the picture and starts the pending list again, for a new start-up.
  void reset();

  ServiceContext& context() const { return _context; }

  QImage default_clanpic;
  // One element until the default picture is in.
  PendingList _updating{1};

 signals:
  // The raw reply of look-up number `lookup`.
  void clanFromName(quint64 lookup, const QString& reply);

 private:
  template <class T>
  std::shared_ptr<Clan> newClan(qint64 id, T* caller, void (T::*method)()) {
    std::shared_ptr<Clan> clan(new Clan(*this, id), [](Clan* gone) { gone->deleteLater(); });
    if (caller != nullptr) QObject::connect(clan.get(), &Clan::finished_loading, caller, method);
    return clan;
  }

  ServiceContext& _context;
};
