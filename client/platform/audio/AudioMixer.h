#pragma once
// The program's one mixer: it adds up every playing sound player, at its bus's gain, and
// feeds the sum to the audio output. Without an output device, or once the output fails,
// nothing is mixed: players move on by the time that passes and finish on time, on a timer
// that waits for the next end. The output pauses while no voice plays and wakes when one
// starts.
#include <QAudio>
#include <QAudioDevice>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QObject>
#include <QTimer>

#include <functional>
#include <span>
#include <vector>

#include "platform/audio/AudioBuses.h"

class MixerDevice;
struct MixVoice;
class QAudioSink;
class SoundPlayer;

class AudioMixer : public QObject {
  Q_OBJECT
 public:
  explicit AudioMixer(QObject* parent = nullptr);
  ~AudioMixer() override;

  AudioBuses& buses() { return _buses; }
  const AudioBuses& buses() const { return _buses; }

  // A null device, an unsupported format or a sink that fails to start gives silent mixing.
  void start(const QAudioDevice& device = QMediaDevices::defaultAudioOutput());
  void stop();
  // Whether an output has been chosen: start() has run.
  bool running() const { return audible() || _silent; }
  // Whether it is at work now: the output pulls, or the silent timer waits for an end.
  bool awake() const;
  // Whether the mix reaches an output device.
  bool audible() const { return _sink != nullptr; }

  // Mixes the next out.size() / 2 stereo frames into out and moves every player on.
  void render(std::span<float> out);
  // Moves every player on by the given time without a sound, as the silent mixer does.
  void step(double seconds);

 private:
  friend class SoundPlayer;
  void attach(SoundPlayer* player);
  void detach(SoundPlayer* player);

  bool anyPlaying() const;
  // Without an output: moves the players on by the time since the last catch-up.
  void catchUp();
  // A voice started.
  void wake();
  // No voice plays any more.
  void sleep();
  void awaitSilentEnd();
  // Lets `move` carry the playing players on as voices, then tells those that ended.
  void moveVoices(const std::function<void(std::span<MixVoice>)>& move);
  void pauseSinkIfQuiet();
  void startSilent();
  void closeSink();
  void onSinkStateChanged(QAudio::State state);
  void onSilentTimer();

  AudioBuses _buses;
  std::vector<SoundPlayer*> _players;
  QAudioSink* _sink = nullptr;
  MixerDevice* _device = nullptr;
  bool _silent = false;
  QTimer _silentTimer;
  QTimer _drainTimer;
  QElapsedTimer _sinceSilentStep;
  double _pendingFrames = 0.0;
};
