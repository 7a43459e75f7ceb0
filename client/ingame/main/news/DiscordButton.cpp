/*
 * Shows a button that reads the invite link from the settings at each press, checks it, and hands
 * it to the system browser.
 */
#include "ingame/main/news/DiscordButton.h"

#include <QDebug>
#include <QDesktopServices>
#include <QUrl>

#include "platform/ClientSettings.h"
#include "platform/RichText.h"
#include "singletons/GlobalServices.h"

DiscordButton::DiscordButton(QWidget* parent) : QPushButton(tr("Join us on Discord"), parent) {
  setObjectName(QStringLiteral("Discord"));
  connect(this, &QPushButton::clicked, this, &DiscordButton::_on_Discord_pressed);
}

void DiscordButton::_on_Discord_pressed() {
  const QString link = services().settings().lobbyDiscordUrl;
  // openUrl passes a link to whichever program the system has registered for its scheme, so
  // anything that fails this check is logged and goes no further.
  if (!RichText::isOutsideLink(link)) {
    qWarning().noquote() << "Not opened, not a web address:" << link;
    return;
  }
  QDesktopServices::openUrl(QUrl(link));
}
