#pragma once
// Reads the Theora video of an Ogg file one frame at a time, as RGB pictures. Other
// streams in the file (sound, for one) are passed over. Only one frame is held at a time,
// and frames larger than kMaxSide on a side are refused before anything is allocated.
#include <QFile>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

class TheoraVideo {
 public:
  static constexpr int kMaxSide = 4096;

  TheoraVideo();
  ~TheoraVideo();
  TheoraVideo(const TheoraVideo&) = delete;
  TheoraVideo& operator=(const TheoraVideo&) = delete;

  // Reads the headers; on failure the video is closed and error() says why.
  bool open(const QString& path);
  void close();
  bool isOpen() const { return _decoder != nullptr; }
  const QString& error() const { return _error; }

  QSize frameSize() const { return _size; }
  double framesPerSecond() const { return _framesPerSecond; }

  // Moves to the next frame; false at the end of the video. A damaged or dropped frame
  // repeats the picture before it, so the timing stays right.
  bool readFrame();
  const QImage& frame() const { return _frame; }
  // The number of the current frame from 0, and when it is shown; -1 before the first.
  int frameIndex() const { return _index; }
  double frameTime() const { return _index / _framesPerSecond; }

  // Back to before the first frame; on failure the video is closed.
  bool rewind();

 private:
  struct Decoder;

  // Reads the headers from the start of the open file.
  bool start();
  bool fail(const QString& reason);

  std::unique_ptr<QFile> _file;
  std::unique_ptr<Decoder> _decoder;
  QString _path;
  QString _error;
  QSize _size;
  double _framesPerSecond = 0.0;
  QImage _frame;
  int _index = -1;
};
