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

  void request_response_hashtable(const QString& reply);
  // Hands over to the log-in screen.
  void openLoginScreen();
  // Runs the whole start-up again.
  void retry();

  bool done_loading = false;
  int files_to_load = 0;

 signals:
  void loginScreenRequested();

 private:
  enum class Stage { WaitingForTable, Synchronising, Leaving, Failed, Ready };

  void start();
  void onFrame();
  bool pendingListsEmpty() const;
  bool nothingUnderWay() const;
  void fail(const QString& headline, const QStringList& details);

  std::unique_ptr<Ui::Main> ui;
  Stage _stage = Stage::WaitingForTable;
  int _testedAtCount = -1;  // the count when the done test last ran
};
