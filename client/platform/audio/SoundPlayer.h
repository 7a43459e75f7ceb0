#pragma once
// Plays one sound stream on one bus of the mixer. play() always starts from the beginning,
// so a new sound on a player replaces the one it was playing.
#include <QObject>
#include <QPointer>

#include <cstddef>

#include "platform/audio/AudioBuses.h"
#include "platform/audio/SoundStream.h"

class AudioMixer;

class SoundPlayer : public QObject {
  Q_OBJECT
 public:
  explicit SoundPlayer(AudioMixer& mixer, QObject* parent = nullptr);
  ~SoundPlayer() override;

  // Stops whatever was playing.
  void setStream(const SoundStream& stream);
  const SoundStream& stream() const { return _stream; }

  void setBus(AudioBusId bus) { _bus = bus; }
  AudioBusId bus() const { return _bus; }

  // A looping player plays until stopped and never finishes.
  void setLoop(bool loop) { _loop = loop; }
  bool loop() const { return _loop; }

  // A null stream plays nothing.
  void play();
  void stop();
  bool playing() const { return _playing; }

 signals:
  // The last frame of a sound that does not loop has been mixed.
  void finished();

 private:
  friend class AudioMixer;

  QPointer<AudioMixer> _mixer;
  SoundStream _stream;
  AudioBusId _bus = AudioBusId::Master;
  bool _loop = false;
  bool _playing = false;
  std::size_t _position = 0;
};
