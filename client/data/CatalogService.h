#pragma once
// What every catalog service shares, whatever its record class: the kind, the way to the
// server and the cache, and the pending list the loading screen waits on. The start-up
// drives every kind through this interface, one list of services for the nine kinds.
#include <QObject>

#include "data/PendingList.h"
#include "data/ServiceContext.h"
#include "wire/Json.h"
#include "wire/RecordKind.h"

class CatalogRecord;

class CatalogService : public QObject {
  Q_OBJECT
 public:
  wire::RecordKind kind() const { return _kind; }
  ServiceContext& context() const { return _context; }

  // One element from creation until the loader has created every record, one per record
  // fetch and one per picture under way.
  const PendingList& updating() const { return _updating; }
  // Whether the loading screen waits for this kind's pending list, not only its count.
  virtual bool holdsStartup() const { return true; }

  // One record per hash of the kind's array in the digest table, ids counted from the
  // kind's first id.
  virtual void loadRecords(const wire::Json& hashes) = 0;
  // The kind's pictures, by their digests in the table; most kinds have none.
  virtual void loadPictures(const wire::Json& table) { Q_UNUSED(table); }

  // Forgets every record and picture and starts the pending list again, for a new start-up.
  virtual void reset();

  // Asks the server for the record of that id; the reply goes to the record while it lives.
  // The fetch holds an element of the pending list until its reply has been taken.
  void fetch(CatalogRecord& record, qint64 id);

 protected:
  CatalogService(ServiceContext& context, wire::RecordKind kind, QObject* parent);
  virtual void clearRecords() = 0;

  PendingList _updating{1};

 private:
  friend class CatalogRecord;  // a fetch holds an element of its service's list

  ServiceContext& _context;
  wire::RecordKind _kind;
};
