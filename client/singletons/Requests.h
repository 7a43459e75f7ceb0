#pragma once
// Every exchange with the game server. Four pools of eight requesters (server requests, file
// downloads, picture downloads, video downloads), each with a first-in first-out queue; at
// most one start per pool per frame; each reply goes to the callback of the request that its
// requester carried. A callback is a caller plus one of its methods, or a guard object plus
// a function for a one-shot reply; a caller or guard destroyed before its reply arrives is
// passed over with the pool's diagnostic line.
#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <deque>
#include <functional>
#include <memory>

#include "wire/Json.h"

class FrameClock;
class QNetworkAccessManager;
class QNetworkReply;

class Requests : public QObject {
  Q_OBJECT
 public:
  enum class Pool { Server, Download, Images, Ogv };
  static constexpr int kRequestersPerPool = 8;

  Requests(FrameClock& clock, int timeoutSeconds, QObject* parent = nullptr);
  ~Requests() override;

  // POST of data as compact JSON with "Content-Type: text/html"; the callback gets the body
  // as UTF-8 text, "" after a failure or a time-out. A null data object is dropped.
  template <class T>
  void server_request(const QString& url, const wire::Json& data, T* caller, void (T::*method)(const QString&)) {
    server_request(url, data, static_cast<QObject*>(caller),
                   [caller, method](const QString& text) { (caller->*method)(text); });
  }
  // The same for a one-shot reply: done runs only while guard lives; a guard destroyed
  // before the reply is passed over like a destroyed caller.
  void server_request(const QString& url, const wire::Json& data, QObject* guard,
                      std::function<void(const QString&)> done);

  // GET into a file. The body goes to a temporary file that replaces `path` only when the
  // status is a success and, when expectedMd5 is given, the bytes have that digest; done
  // gets whether the file was replaced, while guard lives.
  void server_download(const QString& url, const QString& path, const QString& expectedMd5, QObject* guard,
                       std::function<void(bool)> done);

  // GET of a PNG picture; the callback gets it decoded, a null image after a failure or
  // when the body is not a PNG.
  template <class T>
  void server_download_image(const QString& url, T* caller, void (T::*method)(const QImage&)) {
    server_download_image(url, static_cast<QObject*>(caller),
                          [caller, method](const QImage& image) { (caller->*method)(image); });
  }
  void server_download_image(const QString& url, QObject* guard, std::function<void(const QImage&)> done);

  // GET of a video; the callback gets the body bytes, empty after a failure.
  template <class T>
  void server_download_ogv(const QString& url, T* caller, void (T::*method)(const QByteArray&)) {
    server_download_ogv(url, static_cast<QObject*>(caller),
                        [caller, method](const QByteArray& bytes) { (caller->*method)(bytes); });
  }
  void server_download_ogv(const QString& url, QObject* guard, std::function<void(const QByteArray&)> done);

  // Whether a requester of the pool is free, and the first free one in the order 0 to 7 (-1: none).
  bool is_available(Pool pool) const { return firstFree(pool) >= 0; }
  int get_available(Pool pool) const { return firstFree(pool); }

  // The last transfer error code (0: success); a non-zero code is written to the error log.
  int error() const { return _error; }
  void setError(int code);

  // Whether the per-frame step is switched on (some queue holds an entry).
  bool stepping() const { return _stepping; }
  int queued(Pool pool) const;
  int underWay(Pool pool) const;
  // Nothing queued and nothing under way in any pool.
  bool idle() const;

 signals:
  // A request was started: its method ("POST" or "GET") and URL. Tests and benchmarks count them.
  void started(const QString& method, const QString& url);

 private:
  struct Reply {
    QString text;
    bool committed = false;
    QImage image;
    QByteArray bytes;
  };
  struct Entry {
    QString url;
    wire::Json data;
    QString path;
    QString expectedMd5;
    QPointer<QObject> target;
    std::function<void(const Reply&)> deliver;
  };
  struct Requester;
  struct PoolState;

  PoolState& state(Pool pool) const;
  void enqueue(Pool pool, QObject* guard, Entry entry);
  void step();
  void start(Pool pool, Entry entry);
  void finish(Pool pool, int requester);
  void deliver(Pool pool, const Entry& entry, const Reply& reply) const;
  int firstFree(Pool pool) const;

  FrameClock& _clock;
  int _timeoutMs;
  int _error = 0;
  bool _stepping = false;
  QMetaObject::Connection _stepConnection;
  std::array<std::unique_ptr<PoolState>, 4> _pools;
};
