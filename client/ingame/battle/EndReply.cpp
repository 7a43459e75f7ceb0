/*
 * Cuts a reply at its first "$$$" and accepts it only if the text before is exactly one of the two
 * results.
 */
#include "ingame/battle/EndReply.h"

std::optional<QString> end_reply::payload(const QString& reply) {
  const qsizetype marker = reply.indexOf(QLatin1String("$$$"));
  if (marker < 0) return std::nullopt;
  const QStringView head = QStringView(reply).left(marker);
  if (head != QLatin1String("ENEMY LOST") && head != QLatin1String("USER LOST")) return std::nullopt;
  // "USER LOST$$$abc" gives "abc"; with nothing after the marker the payload is an empty string,
  // which still counts as an end.
  return reply.mid(marker + 3);
}
