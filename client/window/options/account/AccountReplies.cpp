/*
 * Gives the fixed connection message for a blank reply and escapes any other.
 */
#include "window/options/account/AccountReplies.h"

#include "platform/RichText.h"

namespace account_replies {

QString shown(const QString& reply) {
  if (reply.trimmed().isEmpty()) return QString::fromLatin1(kNoReply);
  return RichText::escapeMarkup(reply);
}

}  // namespace account_replies
