#pragma once
// Clans, and the default picture of every clan without one of its own.
#include <QImage>
#include <QObject>

#include "data/PendingList.h"

struct ServiceContext;

class Clans : public QObject {
  Q_OBJECT
 public:
  explicit Clans(ServiceContext& context, QObject* parent = nullptr);

  void loadClanpics(const QString& digest);
  // Forgets the picture and starts the pending list again, for a new start-up.
  void reset();

  QImage default_clanpic;
  // One element until the default picture is in.
  PendingList _updating{1};

 private:
  ServiceContext& _context;
};
