/*
 * Builds Qt's own dialog as a plain child widget, because a native one is a separate window that
 * no layout could hold.
 */
#include "window/filedialog/InPlaceFileDialog.h"

#include <QFileDialog>
#include <QLayout>

QFileDialog* newInPlaceFileDialog(QWidget& place) {
  auto* dialog = new QFileDialog(&place);
  dialog->setObjectName(QStringLiteral("FileDialog"));
  dialog->setWindowFlags(Qt::Widget);
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->hide();
  if (QLayout* layout = place.layout()) layout->addWidget(dialog);
  return dialog;
}
