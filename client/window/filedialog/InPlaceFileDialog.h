#pragma once
// A file dialog drawn inside the game window, not as a desktop window of its own: made hidden
// in place (a layout's widget), opened with open() and hidden again when it finishes.
class QFileDialog;
class QWidget;

QFileDialog* newInPlaceFileDialog(QWidget& place);
