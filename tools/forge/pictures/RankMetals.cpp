/*
 * Looks up a rank's metal and gem colour in two fixed tables, holding ranks outside them to the
 * nearest end.
 */
#include "pictures/RankMetals.h"

#include <algorithm>
#include <array>

namespace forge {

Metal metalOfRank(int rank) {
  static const std::array<Metal, 4> metals = {{{QColor(0xf0c39a), QColor(0xb87840), QColor(0x5a3418)},
                                               {QColor(0xffffff), QColor(0xb8c2cc), QColor(0x4e5864)},
                                               {QColor(0xfff2b0), QColor(0xe0b050), QColor(0x7a5418)},
                                               {QColor(0xffe0e4), QColor(0xd0384a), QColor(0x5a0c18)}}};
  // Integer division groups the ranks: 1 to 3 give row 0, 4 to 6 row 1, 7 to 9 row 2, and 10 and
  // above stay on row 3.
  return metals[std::clamp((rank - 1) / 3, 0, 3)];
}

QColor gemOfRank(int rank) {
  static const std::array<QRgb, 11> gems = {0xff5d6b7a, 0xff3f7f8f, 0xff2f8f6f, 0xff3d6fb8, 0xff2f56c8, 0xff6a48c8,
                                            0xff8a3cc0, 0xffb0306a, 0xffc82a3a, 0xffe0502a, 0xfff0a020};
  // Clamping comes before the 1 is taken off, so rank 0 reads entry 0 and rank 12 reads entry 10.
  return QColor::fromRgb(gems[std::clamp(rank, 1, 11) - 1]);
}

}  // namespace forge
