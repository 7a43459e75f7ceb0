#pragma once
// WAV files made in the tests: 16-bit PCM, so values that are multiples of 1/32768 come
// back from decoding exactly.
#include <QByteArray>

#include <vector>

// interleaved: frames × channels samples in [-1, 1).
QByteArray makeWav(int channels, int sampleRate, const std::vector<float>& interleaved);

// One channel holding the same value in every frame.
QByteArray makeSteadyWav(int sampleRate, int frames, float value);
