#pragma once
// The keyboard's reach: a focus scope is a widget marked with the property "focusScope" (the
// frame's screen host, its overlay panels, a screen's text-entry box). Tab walks only the
// widgets of the scope that holds the focus (or, with no focus, of the topmost open scope);
// Enter presses the scope's default button; an overlay that opens takes the keyboard.
class QPushButton;
class QWidget;

namespace FocusScope {

void mark(QWidget* scope);
bool isScope(const QWidget* widget);

// The nearest scope around widget (widget itself included); nullptr when none.
QWidget* scopeOf(QWidget* widget);
// The scope the keyboard is in: the focus widget's, else the topmost visible scope under root.
QWidget* current(QWidget* root);

// The next (or previous) widget that Tab reaches in scope after from, wrapping round; from
// may lie outside the scope. nullptr when the scope has none.
QWidget* next(QWidget* scope, QWidget* from, bool forward);
// The visible, enabled default button of scope itself (not of a scope inside it).
QPushButton* defaultButton(QWidget* scope);
// Gives the keyboard to scope: its default button, else the first widget Tab reaches.
void enter(QWidget* scope);

// Buttons take the focus from the keyboard only, so a click leaves no focus behind.
void keyboardOnlyButtons(QWidget* root);

}  // namespace FocusScope
