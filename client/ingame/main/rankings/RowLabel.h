#pragma once
// A rich-text label inside a ranking row button: presses go through it to the row.
#include <QString>

class QLabel;
class QWidget;

QLabel* rowLabel(QWidget* row, const QString& objectName);
