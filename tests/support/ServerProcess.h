#pragma once
// The real triad-server as a child process on an ephemeral loopback port, for the
// end-to-end tests and the start-up benchmark.
#include <QProcess>
#include <QString>
#include <QStringList>

class ServerProcess {
 public:
  ServerProcess() = default;
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  // Starts the server on the pack, with any further flags, and waits for its "listening"
  // line; false (with the reason in error()) when it does not come.
  bool start(const QString& binary, const QString& contentDir, const QString& dataDir,
             const QStringList& flags = {});
  void stop();

  QString baseUrl() const { return QStringLiteral("http://%1:%2/").arg(_host).arg(_port); }
  QString host() const { return _host; }
  int port() const { return _port; }
  QString error() const { return _error; }

 private:
  QProcess _process;
  QString _host;
  int _port = 0;
  QString _error;
};
