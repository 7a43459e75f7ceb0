/*
 * Launches the server binary and learns its address from the line it prints on standard output.
 * start() returns true only once that line was read, so host(), port() and baseUrl() are
 * meaningful from then on. On failure error() holds the reason.
 */
#include "ServerProcess.h"

#include <QDeadlineTimer>
#include <QRegularExpression>

namespace {

constexpr int kStartWaitMs = 30000;

}  // namespace

ServerProcess::~ServerProcess() { stop(); }

bool ServerProcess::start(const QString& binary, const QString& contentDir, const QString& dataDir,
                          const QStringList& flags) {
  _process.setProgram(binary);
  // Port 0 lets the system pick a free one; the real number comes back in the listening line.
  _process.setArguments(QStringList{"--listen", "127.0.0.1:0", "--data", dataDir, "--content", contentDir} + flags);
  _process.setProcessChannelMode(QProcess::SeparateChannels);
  _process.start();
  if (!_process.waitForStarted(kStartWaitMs)) {
    _error = QStringLiteral("%1 did not start: %2").arg(binary, _process.errorString());
    return false;
  }
  static const QRegularExpression listening(QStringLiteral("^triad-server listening on (\\S+):(\\d+)\\s*$"));
  const QDeadlineTimer deadline(kStartWaitMs);
  while (!deadline.hasExpired()) {
    while (_process.canReadLine()) {
      const QString line = QString::fromUtf8(_process.readLine());
      const auto match = listening.match(line);
      if (match.hasMatch()) {
        _host = match.captured(1);
        _port = match.captured(2).toInt();
        return true;
      }
    }
    // Checked after the buffered lines are read, so a server that exits early ends the wait at
    // once instead of using up the deadline.
    if (_process.state() != QProcess::Running) break;
    _process.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
  }
  _error = QStringLiteral("no listening line from %1: %2").arg(binary, QString::fromUtf8(_process.readAllStandardError()));
  stop();
  return false;
}

void ServerProcess::stop() {
  if (_process.state() == QProcess::NotRunning) return;
  _process.terminate();
  // Gives the server ten seconds to end by itself before it is killed.
  if (!_process.waitForFinished(10000)) {
    _process.kill();
    _process.waitForFinished();
  }
}
