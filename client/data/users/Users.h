#pragma once
// Player accounts, and the default picture of every player without one of their own.
#include <QImage>
#include <QObject>

#include "data/PendingList.h"

struct ServiceContext;

class Users : public QObject {
  Q_OBJECT
 public:
  explicit Users(ServiceContext& context, QObject* parent = nullptr);

  void loadUserpics(const QString& digest);
  // Forgets the picture and starts the pending list again, for a new start-up.
  void reset();

  QImage default_userpic;
  // One element until the default picture is in.
  PendingList _updating{1};

 private:
  ServiceContext& _context;
};
