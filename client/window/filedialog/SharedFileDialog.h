#pragma once
// The window frame's one file dialog and the overlay that holds it, lent in turn to the screens
// and panels that let the player pick a file (see FileDialogBorrower). The dialog opens in
// open mode for one existing file; closing it in any way (a choice, Cancel, Esc, the frame's
// Close or F4) reports popup_hide, after file_selected when a file was chosen.
#include <QObject>
#include <QStringList>

class QFileDialog;
class QWidget;

class SharedFileDialog : public QObject {
  Q_OBJECT
 public:
  // Builds the dialog, named "FileDialog", into centerContainer, which lies inside overlay.
  SharedFileDialog(QWidget& overlay, QWidget& centerContainer);

  // Shows the overlay and opens the dialog on files matching nameFilters.
  void open(const QStringList& nameFilters);
  // Closes the dialog itself, as a Cancel does, and hides the overlay.
  void close();
  void hideOverlay();
  bool isOpen() const;
  QFileDialog& dialog() const { return *_dialog; }

 signals:
  void file_selected(const QString& path);
  void popup_hide();

 private:
  QWidget& _overlay;
  QFileDialog* _dialog;
};
