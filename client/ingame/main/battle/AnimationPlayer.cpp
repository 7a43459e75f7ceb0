/*
 * Moves one named animation at a time along the frame clock: start picks the name and direction
 * and connects step, which shifts the position, shows it and, at the goal, stops before it reports
 * the finish.
 */
#include "ingame/main/battle/AnimationPlayer.h"

#include <algorithm>

#include "platform/FrameClock.h"

AnimationPlayer::AnimationPlayer(FrameClock& clock, QObject* parent) : QObject(parent), _clock(clock) {}

void AnimationPlayer::add(const QString& name, double seconds, std::function<void(double)> apply) {
  _animations.insert(name, Animation{seconds, std::move(apply)});
}

void AnimationPlayer::play(const QString& name) { start(name, false); }

void AnimationPlayer::play_backwards(const QString& name) { start(name, true); }

void AnimationPlayer::start(const QString& name, bool backward) {
  if (!_animations.contains(name)) return;
  _playing = name;
  _backward = backward;
  if (!_frames) _frames = connect(&_clock, &FrameClock::tick, this, &AnimationPlayer::step);
  step(0.0);
}

void AnimationPlayer::step(double elapsedSeconds) {
  const auto it = _animations.find(_playing);
  if (it == _animations.end()) {
    stop();
    return;
  }
  // Time becomes a share of the length: 0.1 s of a 0.2 s animation moves it by 0.5, while a length
  // of 0 jumps to the goal at once.
  const double delta = it->seconds > 0.0 ? std::max(elapsedSeconds, 0.0) / it->seconds : 1.0;
  it->position = std::clamp(_backward ? it->position - delta : it->position + delta, 0.0, 1.0);
  it->apply(it->position);
  if (it->position == (_backward ? 0.0 : 1.0)) {
    // stop clears _playing, so the name is copied first.
    const QString finished = _playing;
    stop();
    emit animation_finished(finished);
  }
}

void AnimationPlayer::stop() {
  _playing.clear();
  disconnect(_frames);
  _frames = {};
}
