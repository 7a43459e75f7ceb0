#pragma once
// One look-up of a user or a clan by name. Each look-up has its own number; its raw reply goes
// out on the service's signal (userFromName, clanFromName) with that number, and the caller
// that asked is connected to that one reply only. So two pages looking up names at the same
// time never take each other's answers, and a caller that asks twice gets each answer once.
#include <QObject>
#include <QString>

#include <functional>

#include "singletons/Requests.h"
#include "wire/Json.h"

class NameLookup : public QObject {
  Q_OBJECT
 public:
  template <class Service, class T>
  static void start(Requests& requests, const QString& url, const wire::Json& body, Service* service,
                    void (Service::*signal)(quint64, const QString&), T* caller,
                    void (T::*method)(const QString&)) {
    auto* lookup = new NameLookup(service, [service, signal](quint64 number, const QString& reply) {
      (service->*signal)(number, reply);
    });
    if (caller != nullptr) {
      const quint64 number = lookup->_number;
      lookup->_listener =
          QObject::connect(service, signal, caller, [number, caller, method](quint64 answered, const QString& reply) {
            if (answered == number) (caller->*method)(reply);
          });
    }
    requests.server_request(url, body, lookup, &NameLookup::replied);
  }

 private:
  using Announce = std::function<void(quint64 number, const QString& reply)>;

  // A child of the service, so the reply of a service that is gone is passed over.
  NameLookup(QObject* service, Announce announce);
  void replied(const QString& reply);

  quint64 _number;
  Announce _announce;
  QMetaObject::Connection _listener;
};
