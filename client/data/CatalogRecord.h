#pragma once
// A catalog record: a small JSON object the server serves by id, kept in the encrypted
// cache and tested against the digest table. Records are owned by their service and are
// the callers of their own fetches.
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>

#include "wire/Json.h"

class CatalogService;
class PendingList;
class CacheFiles;

class CatalogRecord : public QObject {
  Q_OBJECT
 public:
  ~CatalogRecord() override;

  QString _json;     // the record's JSON text, as read from the cache or written from a reply
  wire::Json data;   // the parsed object every getter reads

  // The record's own id member (0 while it has no data).
  qint64 getID() const;
  // Its place in the digest table, the id it is stored and cached under.
  qint64 position() const { return _position; }
  // Whether data passed its test and the kind's links are made.
  bool loaded() const { return _loaded; }

  // Tests the cache file's text against hash (fetching when it is missing or stale); a
  // cached record that passes counts as one file loaded.
  void create(const QString& hash, const std::optional<QString>& cached);

  // Takes data (an object, or its text) and tests it against hash. A pass makes the links;
  // a failure fetches the record again until the fetch attempts are spent, then reports it.
  bool init(const wire::Json& candidate, const QString& hash);
  bool init(const QString& json, const QString& hash);

  bool _validateHash(const QString& hash) const;
  QString _getHash() const;
  void _update(qint64 id);
  // A fresh copy is tested against its own "hash"; only a copy that passes is saved (and
  // counted as the one file this record is).
  void _request_response(const QString& reply);
  bool save_file() const;

 protected:
  CatalogRecord(CatalogService& service, qint64 position);

  // The kind's links, made when data passes its test.
  virtual void makeLinks() {}

  CacheFiles& files() const;
  // The pending list of the record's service.
  PendingList& pending() const;

  QString text(std::string_view key) const;
  QString textIn(std::string_view key, std::string_view member) const;
  qint64 whole(std::string_view key, qint64 fallback = 0) const;
  bool truth(std::string_view key) const;
  // A text member split at "|", nothing for an empty text.
  QStringList parts(std::string_view key) const;

 private:
  bool settle(const QString& hash);
  bool isOwnRecord() const;
  void refetchOrGiveUp();

  CatalogService& _service;
  qint64 _position;
  int _fetches = 0;
  bool _loaded = false;
};
