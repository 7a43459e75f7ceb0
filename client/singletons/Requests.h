#pragma once
// Every exchange with the game server. Four pools of eight requesters (server requests, file
// downloads, picture downloads, video downloads), each with a first-in first-out queue; at
// most one start per pool per frame; each reply goes to the callback of the request that its
// requester carried. A callback is a caller plus one of its methods; a caller destroyed
// before its reply arrives is passed over with the pool's diagnostic line.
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
    if (caller == nullptr || data.is_null()) return;
    enqueue(Pool::Server, Entry{url, data, {}, {}, caller, [method](QObject* target, const Reply& reply) {
                                  (static_cast<T*>(target)->*method)(reply.text);
                                }});
  }

  // GET into a file. The body goes to a temporary file that replaces `path` only when the
  // status is a success and, when expectedMd5 is given, the bytes have that digest; the
  // callback gets whether the file was replaced.
  template <class T>
  void server_download(const QString& url, T* caller, void (T::*method)(bool), const QString& path,
                       const QString& expectedMd5 = {}) {
    if (caller == nullptr) return;
    enqueue(Pool::Download, Entry{url, {}, path, expectedMd5, caller, [method](QObject* target, const Reply& reply) {
                                    (static_cast<T*>(target)->*method)(reply.committed);
                                  }});
  }

  // GET of a PNG picture; the callback gets it decoded, a null image after a failure or
  // when the body is not a PNG.
  template <class T>
  void server_download_image(const QString& url, T* caller, void (T::*method)(const QImage&)) {
    if (caller == nullptr) return;
    enqueue(Pool::Images, Entry{url, {}, {}, {}, caller, [method](QObject* target, const Reply& reply) {
                                  (static_cast<T*>(target)->*method)(reply.image);
                                }});
  }

  // GET of a video; the callback gets the body bytes, empty after a failure.
  template <class T>
  void server_download_ogv(const QString& url, T* caller, void (T::*method)(const QByteArray&)) {
    if (caller == nullptr) return;
    enqueue(Pool::Ogv, Entry{url, {}, {}, {}, caller, [method](QObject* target, const Reply& reply) {
                               (static_cast<T*>(target)->*method)(reply.bytes);
                             }});
  }

  bool is_http_available() const { return firstFree(Pool::Server) >= 0; }
  int get_http_available() const { return firstFree(Pool::Server); }
  bool is_http_d_available() const { return firstFree(Pool::Download) >= 0; }
  int get_http_d_available() const { return firstFree(Pool::Download); }
  bool is_http_di_available() const { return firstFree(Pool::Images) >= 0; }
  int get_http_di_available() const { return firstFree(Pool::Images); }
  bool is_http_do_available() const { return firstFree(Pool::Ogv) >= 0; }
  int get_http_do_available() const { return firstFree(Pool::Ogv); }

  // The last transfer error code (0: success); a non-zero code is written to the error log.
  int error() const { return _error; }
  void setError(int code);

  // Whether the per-frame step is switched on (some queue holds an entry).
  bool stepping() const { return _stepping; }
  int queued(Pool pool) const;
  int underWay(Pool pool) const;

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
    std::function<void(QObject*, const Reply&)> deliver;
  };
  struct Requester;
  struct PoolState;

  PoolState& state(Pool pool) const;
  void enqueue(Pool pool, Entry entry);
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
