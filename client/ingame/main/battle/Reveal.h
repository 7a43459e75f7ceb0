#pragma once
// The look of the battle page's animations at a position from 0 to 1: a widget that fades in
// from hidden (at 0 it is hidden and takes no pointer).
#include <functional>

class QWidget;

namespace Reveal {

std::function<void(double position)> fade(QWidget* widget);

}  // namespace Reveal
