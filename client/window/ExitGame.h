#pragma once
// The quit dialog ("Mid/Screen/Menus/ExitGame"): quit, log out or stay. The frame handles
// its buttons; the dialog keeps its banner picture (no room is kept while there is none) and
// says what the buttons shown do.
#include <QFrame>

#include <memory>

namespace Ui {
class ExitGame;
}

class ExitGame : public QFrame {
  Q_OBJECT
 public:
  explicit ExitGame(QWidget* parent = nullptr);
  ~ExitGame() override;

  // Shows the "banners" picture again; at the frame's creation it may not be on disk yet.
  void finished_loading();
  // Shows the Logout button, and the words on it, only while someone is logged in.
  void showLogout(bool shown);

  Ui::ExitGame& widgets() const { return *ui; }

 private:
  std::unique_ptr<Ui::ExitGame> ui;
};
