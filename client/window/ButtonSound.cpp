/*
 * Gives a button its own player and connects the chosen event to a lambda that has SoundManager
 * play the sound on it.
 */
#include "window/ButtonSound.h"

#include <QAbstractButton>
#include <QPointer>

#include "platform/audio/SoundPlayer.h"
#include "singletons/GlobalServices.h"
#include "singletons/SoundManager.h"
#include "window/WidgetEvents.h"

namespace ButtonSound {

void attach(QAbstractButton* button, const QString& node, const QString& sound, When when) {
  SoundManager& sounds = services().soundManager();
  QPointer<SoundPlayer> player = sounds.newPlayer(button);
  player->setObjectName(node);
  // The button owns the player and may delete it first; the QPointer then reads null. For clicks
  // the player is also the connection's context, which ends the connection with it.
  const auto play = [player, sound] {
    if (player != nullptr) services().soundManager().play(*player, sound);
  };
  switch (when) {
    case When::Clicked: QObject::connect(button, &QAbstractButton::clicked, player, play); break;
    case When::PointerEnters: WidgetEvents::onPointerEnter(button, play); break;
    case When::PointerLeaves: WidgetEvents::onPointerLeave(button, play); break;
  }
}

}  // namespace ButtonSound
