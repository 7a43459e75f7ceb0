#pragma once
// One run of the client's start-up against a server: the global services over a data
// directory, the loading screen, its clock running, and what it sent and handed over.
#include <QSignalSpy>
#include <QString>

#include <memory>

#include "TestServices.h"
#include "ingame/loading/Main.h"

class LoadingClient {
 public:
  LoadingClient(const QString& baseUrl, const QString& dataDir, int recordFetchAttempts = 3);
  ~LoadingClient();

  GlobalServices& services() { return *_services; }
  Main& screen() { return *_screen; }
  QSignalSpy& handedOver() { return *_handedOver; }
  QSignalSpy& started() { return *_started; }

  bool failedShown() const;  // the problem and the Retry button are up
  QString problemText() const;
  // What the screen says happened.
  QString statusText() const;
  QString labelText() const;
  void clickRetry();

 private:
  TestServices _services;
  std::unique_ptr<QSignalSpy> _started;
  std::unique_ptr<Main> _screen;
  std::unique_ptr<QSignalSpy> _handedOver;
};
