#pragma once
// The pictures the missions pages draw themselves: the picture of a mission without one and
// the greyed form of an unavailable mission's picture.
#include <QPixmap>
#include <QSize>

namespace mission_pictures {

inline constexpr QSize kSize(180, 120);

QPixmap defaultMissionpic();
QPixmap greyed(const QPixmap& picture);

}  // namespace mission_pictures
