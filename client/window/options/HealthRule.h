#pragma once
// The animated health bar's rule, shared by the options preview and the battle's bars: a value
// of 0 to 100 that runs toward its target at a speed in points per second, coloured from red
// (0) through yellow (50) to green (100).
#include <QColor>
#include <QString>

namespace health_rule {

// One frame's step of dt seconds; never passes the target and stays within 0 … 100.
double step(double current, double target, double speed, double dt);

// The fill colour: blends red→yellow up to 50 and yellow→green above, at the exact fraction.
QColor color(double current);

// The value rounded up to a whole number and kept within 0 … 100.
QString number(double current);

}  // namespace health_rule
