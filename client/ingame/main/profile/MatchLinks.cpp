#include "ingame/main/profile/MatchLinks.h"

#include "platform/RichText.h"

namespace MatchLinks {

// A bracket would end the link's target early: such a name shows as text without a link.
QString nameLink(const QString& name) {
  const QString shown = RichText::escapeMarkup(name);
  if (name.contains(u'[') || name.contains(u']')) return shown;
  return QStringLiteral("[url=") + name + QStringLiteral("]") + shown + QStringLiteral("[/url]");
}

}  // namespace MatchLinks
