#pragma once
// The team string: three character ids in slot order joined by "|", "0" for an empty slot.
#include <QString>

#include <array>

namespace TeamString {

// The ids of the three slots; a part that is no positive whole number, or a missing part, is 0.
std::array<qint64, 3> slotIds(const QString& team);

QString join(const std::array<qint64, 3>& ids);

}  // namespace TeamString
