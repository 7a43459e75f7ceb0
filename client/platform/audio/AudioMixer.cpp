#include "platform/audio/AudioMixer.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/audio/MixVoices.h"
#include "platform/audio/MixerDevice.h"
#include "platform/audio/MixerFormat.h"
#include "platform/audio/SoundPlayer.h"

namespace {

// Short enough that a click is heard with the press, long enough to ride out a slow frame.
constexpr double kSinkBufferSeconds = 0.1;
// Once the last voice has ended, the sink plays out what it holds before it is paused.
constexpr int kDrainMs = 2 * static_cast<int>(kSinkBufferSeconds * 1000);

}  // namespace

AudioMixer::AudioMixer(QObject* parent) : QObject(parent) {
  _silentTimer.setSingleShot(true);
  _silentTimer.setTimerType(Qt::PreciseTimer);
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

void AudioMixer::catchUp() {
  if (!_silent) return;
  const double seconds = static_cast<double>(_sinceSilentStep.nsecsElapsed()) / 1e9;
  _sinceSilentStep.restart();
  step(seconds);
}

void AudioMixer::wake() {
  _drainTimer.stop();
  if (_sink != nullptr) {
    if (_sink->state() == QAudio::SuspendedState) _sink->resume();
  } else if (_silent) {
    awaitSilentEnd();
  }
}

void AudioMixer::sleep() {
  if (_sink != nullptr && !_drainTimer.isActive()) _drainTimer.start();
}

// Without an output nothing is heard, so the timer waits only for the next voice that ends;
// looping voices are caught up whenever the mixer next wakes.
void AudioMixer::awaitSilentEnd() {
  std::optional<std::size_t> framesLeft;
  for (const SoundPlayer* player : _players) {
    if (!player->_playing || player->_loop) continue;
    const std::size_t length = player->_stream.samples().size() / mixer_format::kChannels;
    const std::size_t left = length > player->_position ? length - player->_position : 0;
    framesLeft = std::min(framesLeft.value_or(left), left);
  }
  if (!framesLeft) {
    _silentTimer.stop();
    return;
  }
  const auto ms = static_cast<int>(std::ceil(static_cast<double>(*framesLeft) * 1000.0 / mixer_format::kSampleRate));
  _silentTimer.start(ms);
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
  _pendingFrames = 0.0;
  _sinceSilentStep.start();
  wake();
}

void AudioMixer::onSilentTimer() {
  catchUp();
  awaitSilentEnd();
}

void AudioMixer::step(double seconds) {
  if (!(seconds > 0.0)) return;
  _pendingFrames += seconds * mixer_format::kSampleRate;
  // The small allowance keeps a step of exactly n frames' time from coming out one short.
  const auto frames = static_cast<std::size_t>(std::floor(_pendingFrames + 1e-6));
  _pendingFrames = std::max(0.0, _pendingFrames - static_cast<double>(frames));
  if (frames == 0) return;
  moveVoices([frames](std::span<MixVoice> voices) { advanceVoices(frames, voices); });
}

void AudioMixer::render(std::span<float> out) {
  moveVoices([out](std::span<MixVoice> voices) { mixVoices(out, voices); });
}

void AudioMixer::moveVoices(const std::function<void(std::span<MixVoice>)>& move) {
  std::vector<SoundPlayer*> playing;
  std::vector<MixVoice> voices;
  for (SoundPlayer* player : _players) {
    if (!player->_playing) continue;
    playing.push_back(player);
    voices.push_back(MixVoice{player->_stream.samples(), player->_position,
                              static_cast<float>(_buses.gain(player->_bus)), player->_loop, false});
  }
  move(voices);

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
