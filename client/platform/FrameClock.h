#pragma once
// The frame clock: one tick per frame with the seconds since the previous one. Everything
// that runs "each frame" listens to tick() while it needs frames; a started clock runs only
// while tick() has a receiver, so an idle client does not wake for nothing. Tests call
// step() by hand instead of start().
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "platform/FrameSchedule.h"

class FrameClock : public QObject {
  Q_OBJECT
 public:
  static constexpr int kDefaultFramesPerSecond = 60;

  explicit FrameClock(QObject* parent = nullptr);

  // 0 means uncapped (as fast as the event loop allows).
  void setFramesPerSecond(int framesPerSecond);
  int framesPerSecond() const { return _framesPerSecond; }

  // From start() to stop() the clock ticks by itself whenever tick() has a receiver.
  void start();
  void stop();
  // Whether frames are coming now.
  bool running() const { return _timer.isActive(); }

  // Emits one tick with the given elapsed time.
  void step(double elapsedSeconds);
  quint64 frameCount() const { return _frames; }

 signals:
  void tick(double elapsedSeconds);

 protected:
  void connectNotify(const QMetaMethod& signal) override;

 private:
  bool listened() const;
  // Starts counting frames from now; the first tick comes one frame later.
  void resume();
  void onTimer();

  QTimer _timer;
  QElapsedTimer _sinceCreation;
  FrameSchedule _schedule;
  qint64 _lastTickNs = 0;
  int _framesPerSecond = kDefaultFramesPerSecond;
  bool _started = false;
  quint64 _frames = 0;
};
