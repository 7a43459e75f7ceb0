#pragma once
// How every health bar is drawn: a dark rounded frame, the fill up to the value's share of
// 0 … 100, and the label in white with a dark outline so it stays readable on every fill.
#include <QColor>
#include <QString>

class QWidget;

void paintHealthBar(QWidget& bar, double value, const QColor& fill, const QString& label);
