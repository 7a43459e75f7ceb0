#include "window/filedialog/SharedFileDialog.h"

#include <QFileDialog>
#include <QLineEdit>

#include "window/filedialog/InPlaceFileDialog.h"

SharedFileDialog::SharedFileDialog(QWidget& overlay, QWidget& centerContainer)
    : QObject(&overlay), _overlay(overlay), _dialog(newInPlaceFileDialog(centerContainer)) {
  _dialog->setAcceptMode(QFileDialog::AcceptOpen);
  _dialog->setFileMode(QFileDialog::ExistingFile);
  connect(_dialog, &QFileDialog::fileSelected, this, &SharedFileDialog::file_selected);
  connect(_dialog, &QDialog::finished, this, &SharedFileDialog::popup_hide);
}

void SharedFileDialog::open(const QStringList& nameFilters) {
  _dialog->setNameFilters(nameFilters);
  // Each borrower starts from an empty name, not the last one chosen (selectFile ignores an
  // empty name, so the dialog's own name field is emptied).
  if (auto* name = _dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->clear();
  _overlay.show();
  _overlay.raise();
  _dialog->show();
  _dialog->setFocus(Qt::OtherFocusReason);
}

void SharedFileDialog::close() {
  // A dialog that is not open still reports the close, so a borrower never stays connected.
  _dialog->reject();
  hideOverlay();
}

void SharedFileDialog::hideOverlay() { _overlay.hide(); }

bool SharedFileDialog::isOpen() const { return _dialog->isVisible(); }
