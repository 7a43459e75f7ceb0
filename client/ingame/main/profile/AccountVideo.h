#pragma once
// A user's or clan's picture on a label: the still picture, and for picture kind 2 its video
// playing over it, started again at its end only while the "animations" option is on.
#include <QObject>
#include <QImage>

#include <optional>

class QLabel;
class VideoPlayer;

class AccountVideo : public QObject {
  Q_OBJECT
 public:
  AccountVideo(QLabel& label, QSize size);

  // video: the temporary file of a kind-2 picture, nothing otherwise.
  void show(const QImage& still, const std::optional<QString>& video);
  // Stops and lets go of the video.
  void stop();

 private:
  void _on_video_finished();

  QLabel& _label;
  QSize _size;
  VideoPlayer* _player;
};
