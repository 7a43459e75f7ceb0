/*
 * Shows a still picture on a label and lets a video's frames replace it. The object is a child of
 * its label and the player a child of the object, so deleting the label frees both.
 */
#include "ingame/main/profile/AccountVideo.h"

#include <QLabel>
#include <QPixmap>

#include "data/options/OptionsStore.h"
#include "platform/video/VideoPlayer.h"
#include "singletons/GlobalServices.h"

AccountVideo::AccountVideo(QLabel& label, QSize size) : QObject(&label), _label(label), _size(size) {
  _player = new VideoPlayer(services().frameClock(), this);
  connect(_player, &VideoPlayer::frameChanged, this, [this] {
    _label.setPixmap(QPixmap::fromImage(_player->currentFrame()).scaled(_size, Qt::KeepAspectRatio));
  });
  connect(_player, &VideoPlayer::finished, this, &AccountVideo::_on_video_finished);
}

void AccountVideo::show(const QImage& still, const std::optional<QString>& video) {
  // The still is set first and stays until the player delivers a frame. Scaling keeps the
  // proportions: 128x64 in a 64x64 box becomes 64x32.
  _label.setPixmap(still.isNull() ? QPixmap() : QPixmap::fromImage(still).scaled(_size, Qt::KeepAspectRatio));
  if (video && _player->open(*video)) {
    _player->play();
  } else {
    // Reached without a video and also when opening fails; it ends a video left over from the
    // previous call.
    _player->close();
  }
}

void AccountVideo::stop() { _player->close(); }

void AccountVideo::_on_video_finished() {
  if (services().optionsStore().animations()) _player->play();
}
