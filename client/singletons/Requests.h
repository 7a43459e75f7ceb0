#pragma once
// Every exchange with the game server. Four pools of eight requesters (server requests, file
// downloads, picture downloads, video downloads), each with a first-in first-out queue; at
// most one start per pool per frame; each reply goes to the callback of the request that its
// requester carried (the operations are those of RequestSender); a caller or guard destroyed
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

#include "data/RequestSender.h"
#include "wire/Json.h"

class FrameClock;
class QNetworkAccessManager;
class QNetworkReply;

class Requests : public QObject, public RequestSender {
  Q_OBJECT
 public:
  enum class Pool { Server, Download, Images, Ogv };
  static constexpr int kRequestersPerPool = 8;

  Requests(FrameClock& clock, int timeoutSeconds, QObject* parent = nullptr);
  ~Requests() override;

  using RequestSender::server_download_image;
  using RequestSender::server_download_ogv;
  using RequestSender::server_request;
  void server_request(const QString& url, const wire::Json& data, QObject* guard,
                      std::function<void(const QString&)> done) override;
  void server_download(const QString& url, const QString& path, const QString& expectedMd5, QObject* guard,
                       std::function<void(bool)> done) override;
  void server_download_image(const QString& url, QObject* guard, std::function<void(const QImage&)> done) override;
  void server_download_ogv(const QString& url, QObject* guard, std::function<void(const QByteArray&)> done) override;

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
