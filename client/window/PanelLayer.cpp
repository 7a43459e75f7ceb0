/*
 * A child added, a panel shown, hidden, moved or resized, and a resize of the layer all end in
 * updateMask, which works out afresh where the layer takes the pointer and where the backdrop
 * lies. The panels' events arrive through the filter that childEvent installs on each widget
 * child, so a panel needs no code of its own for this.
 */
#include "window/PanelLayer.h"

#include <QApplication>
#include <QChildEvent>
#include <QEvent>
#include <QRegion>

#include "window/FocusScope.h"

namespace {

bool dimsBelow(const QWidget* panel) { return panel->property("dimsBelow").toBool(); }

}  // namespace

PanelLayer::PanelLayer(QWidget* parent) : QWidget(parent) {
  auto* backdrop = new QWidget(this);
  backdrop->setObjectName(QStringLiteral("Backdrop"));
  backdrop->setProperty("backdrop", true);
  backdrop->setAttribute(Qt::WA_StyledBackground);
  backdrop->hide();
  _backdrop = backdrop;
  updateMask();
}

void PanelLayer::childEvent(QChildEvent* event) {
  QWidget::childEvent(event);
  if (event->added() && event->child()->isWidgetType()) event->child()->installEventFilter(this);
  updateMask();
}

bool PanelLayer::eventFilter(QObject* watched, QEvent* event) {
  // The backdrop is a child widget and carries this filter too. Passing it by keeps updateMask,
  // which itself shows, hides and resizes the backdrop, from calling itself again.
  if (watched == _backdrop || !watched->isWidgetType()) return QWidget::eventFilter(watched, event);
  auto* panel = static_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::Hide:
      // Comes before the window hands the focus on.
      if (event->spontaneous()) break;
      if (QWidget* focused = QApplication::focusWidget(); focused != nullptr && panel->isAncestorOf(focused)) {
        window()->setFocus(Qt::OtherFocusReason);
      }
      break;
    case QEvent::ShowToParent:
      updateMask();
      if (FocusScope::isScope(panel)) FocusScope::enter(panel);
      break;
    case QEvent::HideToParent:
    case QEvent::Move:
    case QEvent::Resize:
      updateMask();
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void PanelLayer::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  updateMask();
}

void PanelLayer::updateMask() {
  // Creating the backdrop already raises a child event, at a moment when the member is still null.
  if (_backdrop == nullptr) return;
  QRegion shown;
  QWidget* dimmed = nullptr;
  for (QObject* child : children()) {
    auto* panel = qobject_cast<QWidget*>(child);
    // isHidden asks about the panel alone, so an open panel counts even while the layer is not on
    // screen yet.
    if (panel == nullptr || panel == _backdrop || panel->isHidden()) continue;
    shown += panel->geometry();
    if (dimsBelow(panel)) dimmed = panel;  // the last one lies highest
  }
  if (dimmed != nullptr) {
    _backdrop->setGeometry(rect());
    _backdrop->stackUnder(dimmed);
    _backdrop->show();
    shown = QRegion(rect());
  } else {
    _backdrop->hide();
  }
  // An empty mask would mean "no mask": with nothing shown the layer lets every event through.
  setAttribute(Qt::WA_TransparentForMouseEvents, shown.isEmpty());
  if (shown.isEmpty()) clearMask();
  else setMask(shown);
}
