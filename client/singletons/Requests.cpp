/*
 * Queues requests from the entry points and runs them on a fixed set of requesters, paced by the
 * frame clock. Each entry point wraps its caller's callback in an Entry, and enqueue() switches
 * step() on if it is off. step() passes the front entry of each queue to start(), which sends it;
 * finish() reads the reply, frees the requester and calls deliver(), which runs the callback if
 * the guard is still alive. Transfers under way end through their own signals, so they do not need
 * the step.
 */
#include "singletons/Requests.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <optional>

#include "platform/FrameClock.h"
#include "wire/CompactJson.h"

namespace {

struct PoolInfo {
  const char* group;
  const char* diagnostic;
};

// Indexed by the numeric value of Pool, so the rows must stay in the order of that enum.
constexpr PoolInfo kPoolInfo[] = {
    {"HTTPList", "Request without Target"},
    {"HTTPListDownload", "Download without Target"},
    {"HTTPListDownloadImages", "Download Image without Target"},
    {"HTTPListDownloadOGVs", "Download OGV without Target"},
};

constexpr Requests::Pool kPoolOrder[] = {Requests::Pool::Server, Requests::Pool::Download, Requests::Pool::Images,
                                         Requests::Pool::Ogv};

bool isSuccess(const QNetworkReply& reply) {
  const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  return reply.error() == QNetworkReply::NoError && status >= 200 && status < 300;
}

// Codes from ContentAccessDenied on come from an HTTP status: the server answered, and its
// body is the reply. Below that the transfer itself failed or timed out.
bool serverAnswered(const QNetworkReply& reply) {
  // A 404 arrives as ContentNotFoundError, above the bound, so its body is passed on; a refused
  // connection lies below it.
  return reply.error() == QNetworkReply::NoError || reply.error() >= QNetworkReply::ContentAccessDenied;
}

}  // namespace

// The entry lives with the requester that carries it, so a reply can only ever reach the
// callback of its own request.
struct Requests::Requester {
  QNetworkAccessManager* manager = nullptr;  // a child of the pool's group
  // Holding an entry is what marks a requester as busy, from start() until finish() takes it out.
  std::optional<Entry> entry;
  QPointer<QNetworkReply> reply;
  // File downloads: the body and its digest, until the reply decides whether it replaces the file.
  std::unique_ptr<QSaveFile> file;
  std::unique_ptr<QCryptographicHash> digest;

  // Writes and hashes the same chunk, so the digest covers exactly the bytes sent to the file. It
  // runs at each readyRead and once more in finish().
  void takeBody(QNetworkReply& from) {
    const QByteArray chunk = from.readAll();
    file->write(chunk);
    digest->addData(chunk);
  }
};

struct Requests::PoolState {
  std::deque<Entry> queue;
  std::array<Requester, kRequestersPerPool> requesters;
};

// The timeout is kept in milliseconds. A setting of 0 becomes 1000, since Qt reads a zero transfer
// timeout as no limit, and the upper bound of 2147483 seconds keeps the product within an int.
Requests::Requests(FrameClock& clock, int timeoutSeconds, QObject* parent)
    : QObject(parent), _clock(clock), _timeoutMs(std::clamp(timeoutSeconds, 1, INT_MAX / 1000) * 1000) {
  for (const Pool pool : kPoolOrder) {
    auto* group = new QObject(this);
    group->setObjectName(kPoolInfo[static_cast<size_t>(pool)].group);
    _pools[static_cast<size_t>(pool)] = std::make_unique<PoolState>();
    for (int number = 0; number < kRequestersPerPool; ++number) {
      // Owned by the group, itself a child of this object. QObject deletes children after the
      // members are gone, so the managers outlive the requesters that point to them.
      auto* manager = new QNetworkAccessManager(group);
      manager->setObjectName(QString::number(number));
      state(pool).requesters[number].manager = manager;
    }
  }
}

Requests::~Requests() {
  // Replies still under way must not call back into a half-destroyed service.
  for (const auto& pool : _pools) {
    for (Requester& requester : pool->requesters) {
      if (requester.reply) {
        // Must come before abort(), which emits finished at once and would otherwise run finish()
        // and the caller's callback.
        requester.reply->disconnect(this);
        requester.reply->abort();
      }
    }
  }
}

void Requests::setError(int code) {
  _error = code;
  if (code != 0) qWarning().noquote() << code;
}

Requests::PoolState& Requests::state(Pool pool) const { return *_pools[static_cast<size_t>(pool)]; }

int Requests::queued(Pool pool) const { return static_cast<int>(state(pool).queue.size()); }

int Requests::underWay(Pool pool) const {
  const auto& requesters = state(pool).requesters;
  return static_cast<int>(std::count_if(requesters.begin(), requesters.end(),
                                        [](const Requester& requester) { return requester.entry.has_value(); }));
}

bool Requests::idle() const {
  return std::all_of(std::begin(kPoolOrder), std::end(kPoolOrder),
                     [this](Pool pool) { return queued(pool) == 0 && underWay(pool) == 0; });
}

int Requests::firstFree(Pool pool) const {
  const auto& requesters = state(pool).requesters;
  for (int number = 0; number < kRequestersPerPool; ++number) {
    if (!requesters[number].entry) return number;
  }
  return -1;
}

void Requests::server_request(const QString& url, const wire::Json& data, QObject* guard,
                              std::function<void(const QString&)> done) {
  // Null data drops the request: nothing is queued and done is never called.
  if (data.is_null()) return;
  enqueue(Pool::Server, guard,
          Entry{url, data, {}, {}, {}, [done = std::move(done)](const Reply& reply) { done(reply.text); }});
}

void Requests::server_download(const QString& url, const QString& path, const QString& expectedMd5, QObject* guard,
                               std::function<void(bool)> done) {
  auto deliver = [done = std::move(done)](const Reply& reply) { done(reply.committed); };
  enqueue(Pool::Download, guard, Entry{url, {}, path, expectedMd5, {}, std::move(deliver)});
}

void Requests::server_download_image(const QString& url, QObject* guard, std::function<void(const QImage&)> done) {
  enqueue(Pool::Images, guard,
          Entry{url, {}, {}, {}, {}, [done = std::move(done)](const Reply& reply) { done(reply.image); }});
}

void Requests::server_download_ogv(const QString& url, QObject* guard, std::function<void(const QByteArray&)> done) {
  enqueue(Pool::Ogv, guard,
          Entry{url, {}, {}, {}, {}, [done = std::move(done)](const Reply& reply) { done(reply.bytes); }});
}

void Requests::enqueue(Pool pool, QObject* guard, Entry entry) {
  // Without a guard the entry is dropped and its callback never runs.
  if (guard == nullptr) return;
  entry.target = guard;
  state(pool).queue.push_back(std::move(entry));
  // A second connection would run step() twice per tick and break the limit of one start per pool
  // per frame.
  if (!_stepping) {
    _stepConnection = connect(&_clock, &FrameClock::tick, this, &Requests::step);
    _stepping = true;
  }
}

void Requests::step() {
  const bool anyQueued =
      std::any_of(_pools.begin(), _pools.end(), [](const auto& pool) { return !pool->queue.empty(); });
  // Checked before anything is started, so the step goes off on the tick after the last entry left
  // its queue.
  if (!anyQueued) {
    disconnect(_stepConnection);
    _stepping = false;
    return;
  }
  for (const Pool pool : kPoolOrder) {
    std::deque<Entry>& queue = state(pool).queue;
    // A caller destroyed while its entry waited is dropped without a word; the next entry
    // takes the turn.
    while (!queue.empty() && queue.front().target.isNull()) queue.pop_front();
    // With all eight requesters busy the entry keeps its place at the front and is tried again on
    // the next tick.
    if (queue.empty() || firstFree(pool) < 0) continue;
    Entry entry = std::move(queue.front());
    queue.pop_front();
    start(pool, std::move(entry));
  }
}

void Requests::start(Pool pool, Entry entry) {
  // step() has just checked that a requester is free; a result of -1 would index outside the
  // array.
  const int number = firstFree(pool);
  Requester& requester = state(pool).requesters[number];
  QNetworkRequest request{QUrl(entry.url)};
  request.setTransferTimeout(_timeoutMs);

  if (pool == Pool::Download) {
    auto file = std::make_unique<QSaveFile>(entry.path);
    // Nothing has been sent and the requester holds no entry yet, so it stays free; the caller is
    // told false at once and started is not emitted.
    if (!file->open(QIODevice::WriteOnly)) {
      qWarning().noquote() << "Cannot write" << entry.path << ":" << file->errorString();
      deliver(pool, entry, Reply{});
      return;
    }
    requester.file = std::move(file);
    requester.digest = std::make_unique<QCryptographicHash>(QCryptographicHash::Md5);
  }

  // Copied because the entry is moved into the requester before started is emitted.
  const QString url = entry.url;
  QNetworkReply* reply = nullptr;
  if (pool == Pool::Server) {
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/html"));
    reply = requester.manager->post(request, QByteArray::fromStdString(wire::compact(entry.data)));
  } else {
    reply = requester.manager->get(request);
  }
  // finish() dereferences both the entry and the reply, so they are in place before its signal is
  // connected.
  requester.entry = std::move(entry);
  requester.reply = reply;
  if (pool == Pool::Download) {
    // The reference stays good because the requesters sit in a fixed array inside a heap-allocated
    // PoolState that is never replaced.
    connect(reply, &QNetworkReply::readyRead, this, [&requester, reply] { requester.takeBody(*reply); });
  }
  connect(reply, &QNetworkReply::finished, this, [this, pool, number] { finish(pool, number); });
  emit started(pool == Pool::Server ? QStringLiteral("POST") : QStringLiteral("GET"), url);
}

void Requests::finish(Pool pool, int number) {
  Requester& requester = state(pool).requesters[number];
  QNetworkReply& reply = *requester.reply;
  // This runs inside the reply's own signal, so it cannot be deleted directly; it stays readable
  // until control returns to the event loop.
  reply.deleteLater();
  requester.reply = nullptr;
  // Free the requester before the callback runs, so the callback may queue the next request.
  const Entry entry = std::move(*requester.entry);
  // Moving from the optional leaves it engaged, so without this reset firstFree() would go on
  // treating the requester as busy.
  requester.entry.reset();
  setError(reply.error());

  Reply result;
  switch (pool) {
    case Pool::Server:
      // When the transfer itself failed the text stays empty, and the callback still runs with it.
      if (serverAnswered(reply)) result.text = QString::fromUtf8(reply.readAll());
      break;
    case Pool::Download: {
      // Picks up bytes that no readyRead has handed over yet; the digest must not be read before
      // this.
      requester.takeBody(reply);
      const QString digest = QString::fromLatin1(requester.digest->result().toHex());
      const bool wanted =
          isSuccess(reply) && (entry.expectedMd5.isEmpty() || entry.expectedMd5.compare(digest, Qt::CaseInsensitive) == 0);
      // An unwanted body is discarded with the temporary file; the old file stays as it was.
      result.committed = wanted && requester.file->commit();
      requester.file.reset();
      requester.digest.reset();
      break;
    }
    case Pool::Images:
      // A failed transfer or data that is not a PNG leaves a null image, which the callback
      // receives.
      if (isSuccess(reply)) result.image.loadFromData(reply.readAll(), "PNG");
      break;
    case Pool::Ogv:
      if (isSuccess(reply)) result.bytes = reply.readAll();
      break;
  }
  deliver(pool, entry, result);
}

void Requests::deliver(Pool pool, const Entry& entry, const Reply& reply) const {
  if (!entry.target.isNull()) {
    entry.deliver(reply);
    return;
  }
  // Reached when the guard died after its request had started; one that died in the queue was
  // dropped by step() without this line.
  std::puts(kPoolInfo[static_cast<size_t>(pool)].diagnostic);
  std::fflush(stdout);
}
