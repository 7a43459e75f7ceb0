#include "window/PanelLayer.h"

#include <QChildEvent>
#include <QEvent>
#include <QRegion>

PanelLayer::PanelLayer(QWidget* parent) : QWidget(parent) { updateMask(); }

void PanelLayer::childEvent(QChildEvent* event) {
  QWidget::childEvent(event);
  if (event->added() && event->child()->isWidgetType()) event->child()->installEventFilter(this);
  updateMask();
}

bool PanelLayer::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShowToParent:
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
  QRegion shown;
  for (QObject* child : children()) {
    auto* panel = qobject_cast<QWidget*>(child);
    if (panel != nullptr && !panel->isHidden()) shown += panel->geometry();
  }
  // An empty mask would mean "no mask": with nothing shown the layer lets every event through.
  setAttribute(Qt::WA_TransparentForMouseEvents, shown.isEmpty());
  if (shown.isEmpty()) clearMask();
  else setMask(shown);
}
