#pragma once
// Ogg Theora videos made in the tests with libtheora's encoder.
#include <theora/codec.h>

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <vector>

struct TestVideo {
  QByteArray bytes;
  qsizetype headerBytes = 0;  // where the first frame's page starts
};

// Every frame the size of the first; the picture sits at pictureOffset inside the padded
// frame. Chroma is taken from the top-left pixel of each block it covers.
TestVideo makeTestVideo(const std::vector<QImage>& frames, int framesPerSecond = 4,
                        th_pixel_fmt pixelFormat = TH_PF_420, QPoint pictureOffset = {});

// One solid colour a frame.
std::vector<QImage> solidFrames(const std::vector<QColor>& colours, QSize size = {32, 24});

// Eight clearly different colours.
std::vector<QColor> testColours();

bool nearColour(const QColor& a, const QColor& b);

bool writeTestFile(const QString& path, const QByteArray& bytes);
