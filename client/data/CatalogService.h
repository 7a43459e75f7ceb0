#pragma once
// What every catalog service shares, whatever its record class: the kind, the way to the
// server and the cache, and the pending list the loading screen waits on.
#include <QObject>

#include "data/PendingList.h"
#include "data/ServiceContext.h"
#include "wire/RecordKind.h"

class CatalogService : public QObject {
  Q_OBJECT
 public:
  wire::RecordKind kind() const { return _kind; }
  ServiceContext& context() const { return _context; }

  // One element from creation until the loader has created every record, one per record
  // fetch and one per atlas under way.
  PendingList _updating{1};

  // Forgets every record and picture and starts the pending list again, for a new start-up.
  virtual void reset();

 protected:
  CatalogService(ServiceContext& context, wire::RecordKind kind, QObject* parent);
  virtual void clearRecords() = 0;

 private:
  ServiceContext& _context;
  wire::RecordKind _kind;
};
