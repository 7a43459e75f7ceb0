#include "platform/video/VideoPlayer.h"

#include <cmath>

#include "platform/FrameClock.h"

namespace {
// Ticks of 1/60 s add up to a frame's time only within rounding.
constexpr double kTimeSlack = 1e-9;
}  // namespace

VideoPlayer::VideoPlayer(FrameClock& clock, QObject* parent) : QObject(parent), _clock(clock) {}

bool VideoPlayer::open(const QString& path) {
  setPlaying(false);
  return _video.open(path);
}

void VideoPlayer::close() {
  setPlaying(false);
  _video.close();
}

// The player asks for frames only while it plays.
void VideoPlayer::setPlaying(bool playing) {
  _playing = playing;
  if (playing) {
    connect(&_clock, &FrameClock::tick, this, &VideoPlayer::advance, Qt::UniqueConnection);
  } else {
    disconnect(&_clock, &FrameClock::tick, this, &VideoPlayer::advance);
  }
}

bool VideoPlayer::restart() {
  if (_video.frameIndex() != -1 && !_video.rewind()) return false;
  return _video.readFrame();
}

void VideoPlayer::play() {
  setPlaying(false);
  _position = 0.0;
  if (!_video.isOpen() || !restart()) return;
  setPlaying(true);
  emit frameChanged();
}

void VideoPlayer::advance(double seconds) {
  if (!_playing || !(seconds > 0.0)) return;
  _position += seconds;
  const double frameTime = 1.0 / _video.framesPerSecond();
  bool changed = false;
  while (_position + kTimeSlack >= (_video.frameIndex() + 1) * frameTime) {
    if (_video.readFrame()) {
      changed = true;
      continue;
    }
    const double duration = (_video.frameIndex() + 1) * frameTime;
    if (!_loop || !restart()) {
      setPlaying(false);
      if (changed) emit frameChanged();
      emit finished();
      return;
    }
    // However long the tick, one pass through the video is enough.
    _position = std::fmod(_position - duration, duration);
    changed = true;
  }
  if (changed) emit frameChanged();
}
