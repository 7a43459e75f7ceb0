#pragma once
// The global services talking to a small loopback server whose replies a test sets path by
// path, with the frame clock running so requests go out and come back on the event loop.
#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

#include "TestHttpServer.h"
#include "TestServices.h"
#include "wire/Json.h"

class AccountServer {
 public:
  AccountServer();
  ~AccountServer();

  GlobalServices& operator*() const { return *_services; }
  GlobalServices* operator->() const { return _services.operator->(); }
  TestHttpServer& http() { return _http; }
  QString dataDir() const { return _services.dataDir(); }

  // The reply of a path as the client writes it ("/get/user/", "set/team/").
  void respond(const QString& path, const std::string& body, int status = 200);
  void respond(const QString& path, const wire::Json& body) { respond(path, body.dump()); }
  // The request bodies seen on a path, oldest first.
  std::vector<wire::Json> bodiesOf(const QString& path) const;
  int requestsOn(const QString& path) const { return static_cast<int>(bodiesOf(path).size()); }

 private:
  std::string serverPath(const QString& path) const;

  TestHttpServer _http;
  TestServices _services;
};

// A user object with every member the client reads; tests change what they look at.
wire::Json userObject(qint64 id);
wire::Json clanObject(qint64 id);
// The bytes of a small PNG of one colour.
std::string pngBytes(Qt::GlobalColor colour);

// The caller a record or a look-up answers.
class Listener : public QObject {
 public:
  int loaded = 0;
  QStringList replies;
  void finished() { ++loaded; }
  void replied(const QString& reply) { replies.append(reply); }
};
