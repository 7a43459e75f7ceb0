#pragma once
// Picture atlases are equal cells in rows; item n (counted from 1) sits at column
// (n - 1) mod perRow and row (n - 1) / perRow.
#include <QPoint>
#include <QtGlobal>

#include <algorithm>

inline QPoint atlasCellOffset(qint64 item, int perRow, int cellWidth, int cellHeight) {
  const qint64 index = std::max<qint64>(item - 1, 0);  // a record without data has id 0
  return QPoint(static_cast<int>(index % perRow) * cellWidth, static_cast<int>(index / perRow) * cellHeight);
}
