#include "platform/audio/AudioMixer.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QPointer>

#include <algorithm>
#include <cmath>

#include "platform/audio/MixVoices.h"
#include "platform/audio/MixerDevice.h"
#include "platform/audio/MixerFormat.h"
#include "platform/audio/SoundPlayer.h"

namespace {

// Short enough that a click is heard with the press, long enough to ride out a slow frame.
constexpr double kSinkBufferSeconds = 0.1;
// Once the last voice has ended, the sink plays out what it holds before it is paused.
constexpr int kDrainMs = 2 * static_cast<int>(kSinkBufferSeconds * 1000);
constexpr int kSilentIntervalMs = 20;
constexpr std::size_t kSilentBlockFrames = 4096;

}  // namespace

AudioMixer::AudioMixer(QObject* parent) : QObject(parent) {
  _silentTimer.setInterval(kSilentIntervalMs);
  connect(&_silentTimer, &QTimer::timeout, this, &AudioMixer::onSilentTimer);
  _drainTimer.setSingleShot(true);
  _drainTimer.setInterval(kDrainMs);
  connect(&_drainTimer, &QTimer::timeout, this, &AudioMixer::pauseSinkIfQuiet);
}

AudioMixer::~AudioMixer() {
  stop();
  // Players that are our children are deleted only after our members are gone, so they
  // must not reach back for _players.
  for (SoundPlayer* player : _players) player->_mixer = nullptr;
}

void AudioMixer::start(const QAudioDevice& device) {
  stop();
  if (device.isNull()) {
    startSilent();
    return;
  }
  QAudioFormat format;
  format.setSampleRate(mixer_format::kSampleRate);
  format.setChannelCount(mixer_format::kChannels);
  format.setSampleFormat(QAudioFormat::Float);
  if (!device.isFormatSupported(format)) format.setSampleFormat(QAudioFormat::Int16);
  if (!device.isFormatSupported(format)) {
    qWarning("AudioMixer: the audio output takes neither float nor 16-bit stereo at %d Hz; sound is off.",
             mixer_format::kSampleRate);
    startSilent();
    return;
  }
  _sink = new QAudioSink(device, format, this);
  _sink->setBufferSize(format.bytesForDuration(static_cast<qint64>(kSinkBufferSeconds * 1e6)));
  _device = new MixerDevice(*this, format.sampleFormat(), this);
  _device->open(QIODevice::ReadOnly);
  connect(_sink, &QAudioSink::stateChanged, this, &AudioMixer::onSinkStateChanged);
  _sink->start(_device);
  if (_sink->error() != QAudio::NoError) {
    onSinkStateChanged(QAudio::StoppedState);
  } else if (!anyPlaying()) {
    sleep();
  }
}

void AudioMixer::stop() {
  closeSink();
  _silentTimer.stop();
  _silent = false;
}

bool AudioMixer::awake() const {
  if (_sink != nullptr) return _sink->state() == QAudio::ActiveState || _sink->state() == QAudio::IdleState;
  return _silentTimer.isActive();
}

bool AudioMixer::anyPlaying() const {
  return std::any_of(_players.begin(), _players.end(), [](const SoundPlayer* player) { return player->_playing; });
}

void AudioMixer::wake() {
  _drainTimer.stop();
  if (_sink != nullptr) {
    if (_sink->state() == QAudio::SuspendedState) _sink->resume();
  } else if (_silent && !_silentTimer.isActive()) {
    _pendingFrames = 0.0;
    _sinceSilentStep.start();
    _silentTimer.start();
  }
}

void AudioMixer::sleep() {
  if (_sink != nullptr) {
    if (!_drainTimer.isActive()) _drainTimer.start();
  } else {
    _silentTimer.stop();
  }
}

void AudioMixer::pauseSinkIfQuiet() {
  if (_sink != nullptr && !anyPlaying()) _sink->suspend();
}

void AudioMixer::closeSink() {
  _drainTimer.stop();
  if (_sink == nullptr) return;
  _sink->disconnect(this);
  _sink->stop();
  // The sink may be telling us about its failure right now; let it return first.
  _sink->deleteLater();
  _device->deleteLater();
  _sink = nullptr;
  _device = nullptr;
}

void AudioMixer::onSinkStateChanged(QAudio::State state) {
  if (_sink == nullptr || state != QAudio::StoppedState || _sink->error() == QAudio::NoError) return;
  qWarning("AudioMixer: the audio output failed (error %d); sound is off.", static_cast<int>(_sink->error()));
  closeSink();
  startSilent();
}

void AudioMixer::startSilent() {
  _silent = true;
  if (anyPlaying()) wake();
}

void AudioMixer::onSilentTimer() {
  const double seconds = static_cast<double>(_sinceSilentStep.nsecsElapsed()) / 1e9;
  _sinceSilentStep.restart();
  step(seconds);
}

void AudioMixer::step(double seconds) {
  if (!(seconds > 0.0)) return;
  _pendingFrames += seconds * mixer_format::kSampleRate;
  // The small allowance keeps a step of exactly n frames' time from coming out one short.
  auto frames = static_cast<std::size_t>(std::floor(_pendingFrames + 1e-6));
  _pendingFrames = std::max(0.0, _pendingFrames - static_cast<double>(frames));
  while (frames > 0) {
    const std::size_t block = std::min(frames, kSilentBlockFrames);
    _silentMix.resize(block * mixer_format::kChannels);
    render(_silentMix);
    frames -= block;
  }
}

void AudioMixer::render(std::span<float> out) {
  std::vector<SoundPlayer*> playing;
  std::vector<MixVoice> voices;
  for (SoundPlayer* player : _players) {
    if (!player->_playing) continue;
    playing.push_back(player);
    voices.push_back(MixVoice{player->_stream.samples(), player->_position,
                              static_cast<float>(_buses.gain(player->_bus)), player->_loop, false});
  }
  mixVoices(out, voices);

  std::vector<QPointer<SoundPlayer>> ended;
  for (std::size_t i = 0; i < playing.size(); ++i) {
    playing[i]->_position = voices[i].position;
    if (voices[i].ended) {
      playing[i]->_playing = false;
      ended.emplace_back(playing[i]);
    }
  }
  // A listener that plays again wakes the mixer anew.
  if (ended.size() == playing.size()) sleep();
  // Listeners may play, stop or delete players, so they hear of the ends only now.
  for (const QPointer<SoundPlayer>& player : ended) {
    if (player != nullptr) emit player->finished();
  }
}

void AudioMixer::attach(SoundPlayer* player) { _players.push_back(player); }

void AudioMixer::detach(SoundPlayer* player) { std::erase(_players, player); }
