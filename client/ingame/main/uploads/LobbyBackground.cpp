#include "ingame/main/uploads/LobbyBackground.h"

#include <QLabel>
#include <QPixmap>

#include "singletons/FileManager.h"
#include "singletons/GlobalServices.h"

namespace {

const QString kShippedBackground = QStringLiteral(":/shipped/main_background.png");

}  // namespace

LobbyBackground::LobbyBackground(QLabel& background) : QObject(&background), _background(background) {}

void LobbyBackground::selection_bg_updated() {
  const std::optional<QImage> stored = services().fileManager().loadTextureAsset(QStringLiteral("main_background"));
  _background.setPixmap(stored ? QPixmap::fromImage(*stored) : QPixmap(kShippedBackground));
}
