#include "platform/audio/SoundPlayer.h"

#include "platform/audio/AudioMixer.h"

SoundPlayer::SoundPlayer(AudioMixer& mixer, QObject* parent) : QObject(parent), _mixer(&mixer) {
  mixer.attach(this);
}

SoundPlayer::~SoundPlayer() {
  if (_mixer != nullptr) _mixer->detach(this);
}

void SoundPlayer::setStream(const SoundStream& stream) {
  stop();
  _stream = stream;
}

void SoundPlayer::play() {
  // The others move on to now first, so the new sound starts from its beginning now.
  if (_mixer != nullptr) _mixer->catchUp();
  _position = 0;
  _playing = !_stream.isNull();
  if (_playing && _mixer != nullptr) _mixer->wake();
}

void SoundPlayer::stop() {
  _playing = false;
  _position = 0;
}
