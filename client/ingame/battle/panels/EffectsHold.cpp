/*
 * Lets the player slide along a row's tooltips with the button held. A press stores the row and
 * installs an application-wide event filter, but shows nothing yet; the next mouse move goes to
 * pointerMoved, which shows one icon's tooltip and hides the rest. Releasing the button hides them
 * and removes the filter.
 */
#include "ingame/battle/panels/EffectsHold.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "ingame/battle/panels/CharacterPanel.h"
#include "ingame/battle/panels/EffectIcon.h"
#include "ingame/battle/panels/EffectsRow.h"

EffectsHold::EffectsHold(QWidget& screen, QObject* parent) : QObject(parent), _screen(screen) {}

int EffectsHold::heldIcon(double x, double shortSide, int count) {
  // Three icons on a side of 900 give strips of 301, so x 700 picks icon 2. Positions outside
  // 0-900 count as the nearest edge. The count must be at least 1, which pointerMoved ensures.
  const double strip = shortSide / count + 1;
  const double spot = std::clamp(x, 0.0, shortSide);
  return std::min(static_cast<int>(std::floor(spot / strip)), count - 1);
}

void EffectsHold::follow(CharacterPanel& panel) {
  EffectsRow& row = panel.effects();
  const auto hold = [this, &row] { usereffect_hold(row); };
  connect(&panel, &CharacterPanel::facePressed, this, hold);
  connect(&row, &EffectsRow::held, this, hold);
  connect(&panel, &CharacterPanel::faceReleased, this, &EffectsHold::usereffect_release);
  connect(&row, &EffectsRow::released, this, &EffectsHold::usereffect_release);
}

void EffectsHold::usereffect_hold(EffectsRow& row) {
  if (!_held) qApp->installEventFilter(this);
  _held = &row;
}

// May run twice for one release, first from the filter and then from the widget's own signal; the
// second call finds no row and changes nothing.
void EffectsHold::usereffect_release() {
  if (_held) {
    for (EffectIcon* icon : _held->icons()) icon->hide_description();
  }
  _held = nullptr;
  qApp->removeEventFilter(this);
}

void EffectsHold::pointerMoved(double x, double shortSide) {
  if (!_held || _held->icons().isEmpty()) return;
  const QList<EffectIcon*>& icons = _held->icons();
  const int shown = heldIcon(x, shortSide, int(icons.size()));
  for (int k = 0; k < icons.size(); ++k) {
    if (k == shown) {
      icons[k]->show_description();
    } else {
      icons[k]->hide_description();
    }
  }
}

// The hold ends with the button wherever it comes up: the held icon may have been rebuilt by
// a new state and never hear its own release.
bool EffectsHold::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease && _held &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    usereffect_release();
  } else if (event->type() == QEvent::MouseMove && _held) {
    const QScreen* display = _screen.screen();
    const QSize size = display ? display->size() : QSize();
    const QPointF global = static_cast<QMouseEvent*>(event)->globalPosition();
    // The filter sees moves meant for other widgets, so the position is taken globally and mapped
    // to the battle screen.
    pointerMoved(_screen.mapFromGlobal(global).x(), std::min(size.width(), size.height()));
  }
  // Lets the event travel on, so the widget under it still gets its release.
  return QObject::eventFilter(watched, event);
}
