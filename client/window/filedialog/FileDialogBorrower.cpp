/*
 * A borrow is held by two connections to the shared dialog, one for the chosen path and one for
 * its closing. A choice drops only the first, so popup_hide still reaches file_dialog_hide, which
 * hides the overlay and ends the borrow.
 */
#include "window/filedialog/FileDialogBorrower.h"

#include "window/filedialog/SharedFileDialog.h"

FileDialogBorrower::FileDialogBorrower(SharedFileDialog* dialog, QObject* parent) : QObject(parent), _dialog(dialog) {}

FileDialogBorrower::~FileDialogBorrower() {
  dropSelection();
  disconnect(_hide);
}

bool FileDialogBorrower::borrow(const QString& handlerName, const QStringList& nameFilters,
                                std::function<void(const QString& path)> onSelected) {
  if (_dialog == nullptr) return false;
  // A borrow that was never closed gives way to the new one.
  dropSelection();
  disconnect(_hide);
  _current_dialog = handlerName;
  _dialog->open(nameFilters);
  _hide = connect(_dialog, &SharedFileDialog::popup_hide, this, &FileDialogBorrower::file_dialog_hide);
  _selected = connect(_dialog, &SharedFileDialog::file_selected, this,
                      [this, onSelected = std::move(onSelected)](const QString& path) {
                        // Dropped first: the handler may borrow the dialog again.
                        const auto handler = onSelected;
                        // Past this point only the local copy of the handler is used, so the call
                        // does not depend on the connection just dropped.
                        dropSelection();
                        handler(path);
                      });
  return true;
}

void FileDialogBorrower::file_dialog_hide() {
  if (_dialog != nullptr) _dialog->hideOverlay();
  disconnect(_hide);
  dropSelection();
}

void FileDialogBorrower::dropSelection() {
  // Disconnecting a connection that was never made or is already gone does nothing.
  disconnect(_selected);
  _current_dialog.clear();
}
