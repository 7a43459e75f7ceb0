#pragma once
// Plays a Theora video on the frame clock: while it plays, each tick moves it on by the
// tick's time and shows the frame due then. A looping player starts again at the end and never finishes.
#include <QImage>
#include <QObject>
#include <QString>

#include "platform/video/TheoraVideo.h"

class FrameClock;

class VideoPlayer : public QObject {
  Q_OBJECT
 public:
  explicit VideoPlayer(FrameClock& clock, QObject* parent = nullptr);

  // Stops and takes the video of the file; false, with error(), when it cannot be read.
  bool open(const QString& path);
  // Stops and lets go of the video and its picture.
  void close();
  bool isOpen() const { return _video.isOpen(); }
  const QString& error() const { return _video.error(); }

  void setLoop(bool loop) { _loop = loop; }
  bool loop() const { return _loop; }

  // From the first frame. A video without frames does not play.
  void play();
  // Keeps the picture that was showing.
  void stop() { setPlaying(false); }
  bool playing() const { return _playing; }

  const QImage& currentFrame() const { return _video.frame(); }

 signals:
  void frameChanged();
  // The last frame's time has run out on a player that does not loop.
  void finished();

 private:
  void setPlaying(bool playing);
  void advance(double seconds);
  // Starts the video again at its first frame; false when it has none.
  bool restart();

  FrameClock& _clock;
  TheoraVideo _video;
  bool _loop = false;
  bool _playing = false;
  double _position = 0.0;  // seconds since the first frame
};
