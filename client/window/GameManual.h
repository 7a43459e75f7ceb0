#pragma once
// The game manual panel ("Mid/Screen/Menus/GameManual"). Its pages come later; for now it
// only knows when it has been readied, which lets F1 and the Game manual button open it.
#include <QFrame>

#include <memory>

namespace Ui {
class GameManual;
}

class GameManual : public QFrame {
  Q_OBJECT
 public:
  explicit GameManual(QWidget* parent = nullptr);
  ~GameManual() override;

  bool _loaded = false;

  // Readies the panel once per run; the log-in screen calls it each time it opens.
  void ready();
  void _on_Close_pressed() { hide(); }

 signals:
  // The panel is ready to be opened: the frame clears f1_blocked.
  void readied();

 private:
  std::unique_ptr<Ui::GameManual> ui;
};
