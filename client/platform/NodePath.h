#pragma once
// Resolves node paths such as "Mid/Screen/Menus/Options": each step is the objectName of a
// descendant (searched breadth first below the previous step).
#include <QObject>
#include <QString>

class QWidget;

QObject* findNode(QObject* root, const QString& path);

template <class T>
T* node(QObject* root, const QString& path) {
  return qobject_cast<T*>(findNode(root, path));
}

// A plain widget under parent that a path finds by name.
QWidget* newNode(const QString& name, QWidget* parent);
