#pragma once
// The keep-or-revert countdown shown after the options are applied: 10 seconds to keep them
// (CONFIRM) before they go back to the previous ones (CANCEL, or the time running out).
// A revert puts back only what Apply wrote, so "remember" and "autologin" changed meanwhile
// (a log-out during the countdown) are kept.
#include <QFrame>

#include <memory>
#include <optional>

#include "wire/Json.h"

namespace Ui {
class ConfirmOptions;
}

class Options;
class QTimer;

class ConfirmOptions : public QFrame {
  Q_OBJECT
 public:
  static constexpr int kSeconds = 10;

  // Registers itself with the options panel it confirms for.
  explicit ConfirmOptions(Options& options, QWidget* parent = nullptr);
  ~ConfirmOptions() override;

  // Shows the panel and counts down; previous is the record before the Apply.
  void start_timer(wire::Json previous);
  // Stops the countdown and hides the panel, keeping what is stored.
  void on_cancel();

  // The record a revert puts back, while the countdown runs.
  const std::optional<wire::Json>& prev_options() const { return _prev_options; }
  // "ConfirmTimer/Timer", the one-shot countdown.
  QTimer& timer() const { return *_timer; }
  QString countdownText() const;

 private slots:
  void timer_over();
  void _on_CONFIRM_pressed();
  void _on_CANCEL_pressed();

 private:
  void onFrame(double elapsedSeconds);
  void revert();

  std::optional<wire::Json> _prev_options;

  std::unique_ptr<Ui::ConfirmOptions> ui;
  Options& _options;
  QTimer* _timer;
  double _frameSum = 0.0;
  QString _markup;
};
