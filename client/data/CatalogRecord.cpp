/*
 * Takes one record from cached text or a server reply to a tested and linked state. create and
 * _request_response both feed init, which stores the object and has settle test it; a failure goes
 * through refetchOrGiveUp to _update, whose reply enters at _request_response again. _fetches
 * counts the requests and is not set back, which ends this loop. data is replaced before the test,
 * so its presence alone does not mean that it passed.
 */
#include "data/CatalogRecord.h"

#include "data/CacheFiles.h"
#include "data/CatalogService.h"
#include "data/LoadProblems.h"
#include "wire/CompactJson.h"
#include "wire/Fields.h"
#include "wire/RecordHash.h"

namespace {

QString kindLabel(wire::RecordKind kind) {
  switch (kind) {
    case wire::RecordKind::Character: return QStringLiteral("character");
    case wire::RecordKind::Skill: return QStringLiteral("skill");
    case wire::RecordKind::Rank: return QStringLiteral("rank");
    case wire::RecordKind::Title: return QStringLiteral("title");
    case wire::RecordKind::Tag: return QStringLiteral("tag");
    case wire::RecordKind::Class: return QStringLiteral("class");
    case wire::RecordKind::ManualItem: return QStringLiteral("manual item");
    case wire::RecordKind::RenderBackground: return QStringLiteral("render background");
    case wire::RecordKind::Mission: return QStringLiteral("mission");
  }
  return {};
}

}  // namespace

CatalogRecord::CatalogRecord(CatalogService& service, qint64 position)
    : QObject(nullptr), _service(service), _position(position) {}

CatalogRecord::~CatalogRecord() = default;

CacheFiles& CatalogRecord::files() const { return _service.context().files; }

PendingList& CatalogRecord::pending() const { return _service._updating; }

qint64 CatalogRecord::getID() const { return whole(wire::info(_service.kind()).idKey); }

void CatalogRecord::create(const QString& hash, const std::optional<QString>& cached) {
  if (!cached) {
    _update(_position);
    return;
  }
  // A cached copy that fails is not counted here; if a fetch follows, its reply counts the file
  // once it passes.
  if (init(*cached, hash)) files().addFileLoaded();
}

bool CatalogRecord::init(const wire::Json& candidate, const QString& hash) {
  // A candidate that is no object leaves data and _json as they were.
  if (!candidate.is_object()) {
    refetchOrGiveUp();
    return false;
  }
  data = candidate;
  _json = QString::fromStdString(wire::compact(data));
  return settle(hash);
}

bool CatalogRecord::init(const QString& json, const QString& hash) {
  wire::Json candidate = wire::parse(json.toStdString());
  if (!candidate.is_object()) {
    refetchOrGiveUp();
    return false;
  }
  data = std::move(candidate);
  _json = json;
  return settle(hash);
}

bool CatalogRecord::settle(const QString& hash) {
  // The hash is tested against the content, the id against the place: an intact record with id 6
  // is still refused at position 5.
  if (!_validateHash(hash) || !isOwnRecord()) {
    refetchOrGiveUp();
    return false;
  }
  _loaded = true;
  makeLinks();
  return true;
}

bool CatalogRecord::_validateHash(const QString& hash) const {
  return wire::recordHashMatches(_service.kind(), data, hash.toStdString());
}

QString CatalogRecord::_getHash() const { return text("hash"); }

// A record under another id would be cached in another record's place.
bool CatalogRecord::isOwnRecord() const {
  // An id that is no whole number gives an empty optional, which equals no position.
  auto it = data.is_object() ? data.find(wire::info(_service.kind()).idKey) : data.end();
  return it != data.end() && wire::toWhole(*it) == _position;
}

void CatalogRecord::_update(qint64 id) {
  ++_fetches;
  _service.fetch(*this, id);
}

void CatalogRecord::_request_response(const QString& reply) {
  const wire::Json fresh = wire::parse(reply.toStdString());
  if (init(fresh, QString::fromStdString(wire::textOr(fresh, "hash", "")))) {
    save_file();
    files().addFileLoaded();
  }
  // Releases the element that fetch added for this request. It has to come after init: a failed
  // init may have sent the next fetch by then, so the list goes from 1 to 2 and back to 1, and
  // does not run empty between two attempts.
  pending().remove();
}

// Files the text under _position, which equals the record's own id once isOwnRecord has passed.
bool CatalogRecord::save_file() const { return files().saveDataFile(_service.kind(), _position, _json); }

void CatalogRecord::refetchOrGiveUp() {
  // With a limit of 3, a stale cached copy leads to fetches 1, 2 and 3. When the third reply
  // fails, 3 < 3 is false and the report names 3 attempts.
  if (_fetches < _service.context().recordFetchAttempts) {
    _update(_position);
    return;
  }
  _service.context().problems.report(QStringLiteral("The %1 record %2 did not arrive intact after %3 attempts.")
                                         .arg(kindLabel(_service.kind()))
                                         .arg(_position)
                                         .arg(_fetches));
}

QString CatalogRecord::text(std::string_view key) const { return QString::fromStdString(wire::textOr(data, key, "")); }

QString CatalogRecord::textIn(std::string_view key, std::string_view member) const {
  auto it = data.is_object() ? data.find(key) : data.end();
  if (it == data.end()) return {};
  return QString::fromStdString(wire::textOr(*it, member, ""));
}

qint64 CatalogRecord::whole(std::string_view key, qint64 fallback) const { return wire::wholeOr(data, key, fallback); }

bool CatalogRecord::truth(std::string_view key) const {
  auto it = data.is_object() ? data.find(key) : data.end();
  if (it == data.end()) return false;
  if (it->is_boolean()) return it->get<bool>();
  if (it->is_number()) return it->get<double>() != 0;
  return false;
}

QStringList CatalogRecord::parts(std::string_view key) const {
  const QString joined = text(key);
  // Splitting an empty text would give a list with one empty part, so that case is handled apart.
  // Empty parts inside a text stay: "a||b" gives three.
  return joined.isEmpty() ? QStringList() : joined.split(QLatin1Char('|'));
}
