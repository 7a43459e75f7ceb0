#pragma once
// The endless device the audio sink pulls from: each read is mixed on the spot, in the
// sample format the sink was opened with.
#include <QAudioFormat>
#include <QIODevice>

#include <vector>

class AudioMixer;

class MixerDevice : public QIODevice {
  Q_OBJECT
 public:
  MixerDevice(AudioMixer& mixer, QAudioFormat::SampleFormat format, QObject* parent = nullptr);

  bool isSequential() const override { return true; }
  // Never at its end, so the sink keeps pulling while nothing plays.
  qint64 bytesAvailable() const override;

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char* data, qint64 maxSize) override;

 private:
  AudioMixer& _mixer;
  QAudioFormat::SampleFormat _format;
  std::vector<float> _mix;
};
