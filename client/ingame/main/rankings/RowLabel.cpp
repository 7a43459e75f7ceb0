/*
 * Makes a label that lets the mouse through; placing it in a layout is the caller's part.
 */
#include "ingame/main/rankings/RowLabel.h"

#include <QLabel>

QLabel* rowLabel(QWidget* row, const QString& objectName) {
  auto* label = new QLabel(row);
  label->setObjectName(objectName);
  label->setTextFormat(Qt::RichText);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}
