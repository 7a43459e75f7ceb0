/*
 * Works out where the keyboard may go inside marked widgets. A widget belongs to its nearest
 * marked ancestor, and next() and defaultButton() compare scopeOf() with the scope they were
 * given, so a scope nested in another keeps its widgets to itself. current() finds the active
 * scope and enter() moves the focus into one.
 */
#include "window/FocusScope.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QVariant>
#include <QWidget>

namespace {

const char kProperty[] = "focusScope";

bool reachable(const QWidget* widget) {
  // A widget with a focus proxy hands the focus on, so it is no stop of its own.
  return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) &&
         widget->focusProxy() == nullptr;
}

}  // namespace

namespace FocusScope {

void mark(QWidget* scope) { scope->setProperty(kProperty, true); }

bool isScope(const QWidget* widget) { return widget->property(kProperty).toBool(); }

QWidget* scopeOf(QWidget* widget) {
  for (QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
    if (isScope(at)) return at;
    // Stops at the window, because parentWidget() would lead on from a dialog to the window that
    // owns it.
    if (at->isWindow()) break;
  }
  return nullptr;
}

namespace {

// Later children lie above earlier ones.
QWidget* topmostUnder(QWidget* root) {
  const QObjectList& children = root->children();
  for (auto it = children.crbegin(); it != children.crend(); ++it) {
    auto* child = qobject_cast<QWidget*>(*it);
    if (child == nullptr || child->isWindow() || child->isHidden()) continue;
    // Children are asked before root itself, so an inner scope wins over the one around it.
    if (QWidget* found = topmostUnder(child)) return found;
  }
  return isScope(root) ? root : nullptr;
}

}  // namespace

QWidget* current(QWidget* root) {
  QWidget* focused = QApplication::focusWidget();
  if (focused != nullptr && focused->window() == root->window()) {
    if (QWidget* scope = scopeOf(focused)) return scope;
  }
  return topmostUnder(root);
}

QWidget* next(QWidget* scope, QWidget* from, bool forward) {
  QList<QWidget*> chain;
  // The focus chain runs through the whole window; the scope's part keeps its order.
  QWidget* at = scope;
  do {
    if (at != scope && scope->isAncestorOf(at) && scopeOf(at) == scope && reachable(at)) chain << at;
    at = at->nextInFocusChain();
  } while (at != nullptr && at != scope);
  if (chain.isEmpty()) return nullptr;
  const qsizetype index = chain.indexOf(from);
  // A from outside the chain, or null, starts at the end that the direction enters by.
  if (index < 0) return forward ? chain.first() : chain.last();
  const qsizetype step = forward ? 1 : chain.size() - 1;
  // Going back adds size - 1 instead of subtracting 1, so the index never turns negative: from 0
  // in a chain of 3, (0 + 2) % 3 is 2.
  return chain[(index + step) % chain.size()];
}

QPushButton* defaultButton(QWidget* scope) {
  for (QPushButton* button : scope->findChildren<QPushButton*>()) {
    if (button->isDefault() && button->isVisible() && button->isEnabled() && scopeOf(button) == scope) return button;
  }
  return nullptr;
}

void enter(QWidget* scope) {
  QWidget* target = defaultButton(scope);
  if (target == nullptr) target = next(scope, nullptr, true);
  if (target != nullptr) target->setFocus(Qt::TabFocusReason);
}

void keyboardOnlyButtons(QWidget* root) {
  for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
    // Buttons with another policy, such as NoFocus, stay as they are; buttons built after this
    // call are not covered.
    if (button->focusPolicy() == Qt::StrongFocus) button->setFocusPolicy(Qt::TabFocus);
  }
}

}  // namespace FocusScope
