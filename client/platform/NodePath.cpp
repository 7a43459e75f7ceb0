#include "platform/NodePath.h"

#include <QQueue>
#include <QWidget>

namespace {

// Breadth first, so a name near the step above wins over the same name deeper down.
QObject* findDescendant(QObject* from, const QString& name) {
  QQueue<QObject*> pending;
  pending.enqueue(from);
  while (!pending.isEmpty()) {
    for (QObject* child : pending.dequeue()->children()) {
      if (child->objectName() == name) return child;
      pending.enqueue(child);
    }
  }
  return nullptr;
}

}  // namespace

QObject* findNode(QObject* root, const QString& path) {
  QObject* current = root;
  for (const QString& step : path.split(u'/', Qt::SkipEmptyParts)) {
    if (current == nullptr) return nullptr;
    current = findDescendant(current, step);
  }
  return current;
}

QWidget* newNode(const QString& name, QWidget* parent) {
  auto* widget = new QWidget(parent);
  widget->setObjectName(name);
  return widget;
}
