#pragma once
// A player of named animations on the frame clock, one at a time: an animation is a length
// and what each position from 0 (its start) to 1 (its end) looks like. Forward runs it to its
// end, backward to its start, each from where it rests, so a reveal that is hidden already
// does not show again to hide. Frames are taken only while an animation plays.
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class FrameClock;

class AnimationPlayer : public QObject {
  Q_OBJECT
 public:
  explicit AnimationPlayer(FrameClock& clock, QObject* parent = nullptr);

  void add(const QString& name, double seconds, std::function<void(double position)> apply);

  // Runs name to its end (forward) or its start (backward), cutting short what plays.
  void play(const QString& name);
  void play_backwards(const QString& name);
  bool is_playing() const { return !_playing.isEmpty(); }

 signals:
  void animation_finished(const QString& name);

 private:
  struct Animation {
    double seconds = 0.0;
    std::function<void(double)> apply;
    double position = 0.0;  // where it rests
  };
  void start(const QString& name, bool backward);
  void step(double elapsedSeconds);
  void stop();

  FrameClock& _clock;
  QHash<QString, Animation> _animations;
  QString _playing;
  bool _backward = false;
  QMetaObject::Connection _frames;
};
