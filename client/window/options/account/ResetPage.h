#pragma once
// The Reset sub-page of the options' Account tab: a button that asks for the frame's
// confirmation, and the message "ResetInfo" that shows the server's reply to a reset.
#include <QColor>
#include <QWidget>

#include <memory>

namespace Ui {
class ResetPage;
}

class ResetPage : public QWidget {
  Q_OBJECT
 public:
  explicit ResetPage(QWidget* parent = nullptr);
  ~ResetPage() override;

  // Every load of the options: the message hidden, emptied and in the titles colour.
  void load(const QColor& titles);
  // The confirmation's Yes: sends the reset for the logged-in player.
  void sendReset();

 signals:
  // The reset button was pressed: the frame shows its confirmation.
  void resetAsked();

 private:
  void _on_reset_account(const QString& reply);

  std::unique_ptr<Ui::ResetPage> ui;
};
