#pragma once
// The loading screen, the first screen of every run: asks the server for its digest table,
// brings the local cache up to date with it, shows the share of files loaded and hands over
// to the log-in screen once everything it waits for is in. A start-up that cannot finish
// says why and offers to run again.
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class Main;
}

class Main : public QWidget {
  Q_OBJECT
 public:
  explicit Main(QWidget* parent = nullptr);
  ~Main() override;

  // The log-in screen opens this long after the done test passed.
  static constexpr double kLeaveSeconds = 0.6;
  // Frame time is measured, and the frame the wait began in may have woken a little late:
  // that much short of the wait still counts as the wait, rather than costing a frame more.
  static constexpr double kWakeUpSeconds = 0.001;

  // Set once the pending lists first emptied in this start-up.
  bool done_loading() const { return _done_loading; }
  // The files the digest table announced.
  int files_to_load() const { return _files_to_load; }

 signals:
  void loginScreenRequested();

 private slots:
  void request_response_hashtable(const QString& reply);
  // Runs the whole start-up again.
  void retry();

 private:
  // Hands over to the log-in screen.
  void openLoginScreen();
  enum class Stage { WaitingForTable, Synchronising, Leaving, Failed, Ready };

  void start();
  void onFrame(double elapsedSeconds);
  bool pendingListsEmpty() const;
  bool nothingUnderWay() const;
  void fail(const QString& headline, const QStringList& details);

  std::unique_ptr<Ui::Main> ui;
  Stage _stage = Stage::WaitingForTable;
  bool _done_loading = false;
  int _files_to_load = 0;
  double _leavingFor = 0;  // frame time since the done test passed
  int _testedAtCount = -1;  // the count when the done test last ran
};
