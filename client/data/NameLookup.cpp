#include "data/NameLookup.h"

namespace {

quint64 nextNumber() {
  static quint64 last = 0;
  return ++last;
}

}  // namespace

NameLookup::NameLookup(QObject* service, Announce announce)
    : QObject(service), _number(nextNumber()), _announce(std::move(announce)) {}

void NameLookup::replied(const QString& reply) {
  deleteLater();
  _announce(_number, reply);
  // The caller has had its answer; the connection would only ever filter other look-ups out.
  QObject::disconnect(_listener);
}
