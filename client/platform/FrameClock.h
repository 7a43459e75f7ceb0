#pragma once
// The frame clock: one tick per frame with the seconds since the previous one. Everything
// that runs "each frame" listens to tick(). Tests call step() by hand instead of start().
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class FrameClock : public QObject {
  Q_OBJECT
 public:
  static constexpr int kDefaultFramesPerSecond = 60;

  explicit FrameClock(QObject* parent = nullptr);

  // 0 means uncapped (as fast as the event loop allows).
  void setFramesPerSecond(int framesPerSecond);
  int framesPerSecond() const { return _framesPerSecond; }

  void start();
  void stop();
  bool running() const { return _timer.isActive(); }

  // Emits one tick with the given elapsed time.
  void step(double elapsedSeconds);
  quint64 frameCount() const { return _frames; }

 signals:
  void tick(double elapsedSeconds);

 private:
  void onTimer();

  QTimer _timer;
  QElapsedTimer _sinceLastFrame;
  int _framesPerSecond = kDefaultFramesPerSecond;
  quint64 _frames = 0;
};
