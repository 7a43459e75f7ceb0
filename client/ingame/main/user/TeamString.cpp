/*
 * Converts between the team string and its ids; parsing cannot fail, as a bad part just becomes an
 * empty slot.
 */
#include "ingame/main/user/TeamString.h"

#include <QStringList>

namespace TeamString {

std::array<qint64, 3> slotIds(const QString& team) {
  std::array<qint64, 3> ids{};
  const QStringList parts = team.split(QLatin1Char('|'));
  for (std::size_t i = 0; i < ids.size() && i < static_cast<std::size_t>(parts.size()); ++i) {
    bool whole = false;
    const qint64 id = parts[static_cast<qsizetype>(i)].toLongLong(&whole);
    // "12|x|-3|9" gives 12, 0, 0; the fourth part is not read.
    ids[i] = whole && id > 0 ? id : 0;
  }
  return ids;
}

QString join(const std::array<qint64, 3>& ids) {
  QStringList parts;
  for (const qint64 id : ids) parts << QString::number(id);
  return parts.join(QLatin1Char('|'));
}

}  // namespace TeamString
