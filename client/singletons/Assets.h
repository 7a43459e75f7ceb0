#pragma once
// The client pictures the server names in the digest table ("assets"), kept in "assets/".
#include <QObject>
#include <QString>

#include "wire/Json.h"

struct ServiceContext;

class Assets : public QObject {
  Q_OBJECT
 public:
  explicit Assets(ServiceContext& context, QObject* parent = nullptr);

  // Counts every usable cached picture and downloads the others, in the table's order.
  void loadAssets(const wire::Json& assets);
  // Queues the download of one picture, checked against hash.
  void update(const QString& name, const QString& path, const QString& hash);
  void request_response_asset(const QString& name, bool committed);
  bool is_asset_loaded(const QString& name) const;

 private:
  ServiceContext& _context;
};
