/*
 * Runs a countdown over a kept copy of the earlier options record. start_timer takes the copy and
 * starts both the one-shot timer, which decides when time is up, and the frame-clock updates of
 * the number on screen. Confirming, cancelling and running out of time all go through on_cancel,
 * which drops the copy; the last two call revert first, because it needs that copy.
 */
#include "window/options/ConfirmOptions.h"

#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "data/options/OptionsStore.h"
#include "platform/FrameClock.h"
#include "platform/RichText.h"
#include "singletons/GlobalServices.h"
#include "ui_ConfirmOptions.h"
#include "window/options/Options.h"

ConfirmOptions::ConfirmOptions(Options& options, QWidget* parent)
    : QFrame(parent), ui(std::make_unique<Ui::ConfirmOptions>()), _options(options) {
  ui->setupUi(this);
  _timer = new QTimer(ui->ConfirmTimer);
  _timer->setObjectName(QStringLiteral("Timer"));
  _timer->setSingleShot(true);
  _timer->setInterval(kSeconds * 1000);
  connect(_timer, &QTimer::timeout, this, &ConfirmOptions::timer_over);
  connect(ui->CONFIRM, &QPushButton::clicked, this, &ConfirmOptions::_on_CONFIRM_pressed);
  connect(ui->CANCEL, &QPushButton::clicked, this, &ConfirmOptions::_on_CANCEL_pressed);
  hide();
  _options.setConfirmOptions(this);
}

ConfirmOptions::~ConfirmOptions() = default;

QString ConfirmOptions::countdownText() const { return _markup; }

void ConfirmOptions::start_timer(wire::Json previous) {
  _prev_options = std::move(previous);
  show();
  _markup = QStringLiteral("[center]%1[/center]").arg(kSeconds);
  ui->ConfirmTimer->setText(RichText::toQtRichText(_markup));
  _frameSum = 0.0;
  _timer->start();
  // A second start during a countdown restarts the timer and replaces the copy; the unique
  // connection keeps each tick from being added twice.
  connect(&services().frameClock(), &FrameClock::tick, this, &ConfirmOptions::onFrame, Qt::UniqueConnection);
}

void ConfirmOptions::onFrame(double elapsedSeconds) {
  _frameSum += elapsedSeconds;
  if (_frameSum <= 1.0) return;
  // The number is read from the timer rather than counted down, so uneven frames cannot make it
  // drift: 8990 ms left shows 9. The lower bound covers the -1 that Qt returns for a stopped
  // timer.
  const auto seconds = static_cast<int>(std::lround(_timer->remainingTime() / 1000.0));
  _markup = QStringLiteral("[center]%1[/center]").arg(std::max(seconds, 0));
  ui->ConfirmTimer->setText(RichText::toQtRichText(_markup));
  _frameSum = 0.0;
}

void ConfirmOptions::_on_CONFIRM_pressed() {
  on_cancel();
  _options._on_MenuButton_pressed();
}

void ConfirmOptions::_on_CANCEL_pressed() {
  revert();
  on_cancel();
}

void ConfirmOptions::timer_over() {
  revert();
  on_cancel();
}

// Stores the previous values of the keys Apply wrote over the record as it is stored now.
void ConfirmOptions::revert() {
  if (!_prev_options) return;
  services().optionsStore().putBack(*_prev_options);
  // Applies the restored record to the window, controls and sound before the listeners of
  // options_changed are told.
  _options.load_options();
  emit _options.options_changed();
}

void ConfirmOptions::on_cancel() {
  disconnect(&services().frameClock(), &FrameClock::tick, this, &ConfirmOptions::onFrame);
  _timer->stop();
  _prev_options.reset();
  hide();
}
