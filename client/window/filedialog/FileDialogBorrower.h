#pragma once
// One borrower's side of the shared file dialog. While a borrow lasts, current_dialog() names
// the borrower's handler for the chosen file; the handler and the closing handler are
// connected only from the borrow until the dialog closes, chosen or not, so after each use the
// dialog keeps no connection to this borrower and the next borrower hears only its own choice.
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class SharedFileDialog;

class FileDialogBorrower : public QObject {
  Q_OBJECT
 public:
  // A borrower of no dialog (a frame without one) never opens anything.
  explicit FileDialogBorrower(SharedFileDialog* dialog, QObject* parent = nullptr);
  ~FileDialogBorrower() override;

  // Opens the dialog on files matching nameFilters and calls onSelected with the chosen file's
  // path, at most once. handlerName is what current_dialog() says meanwhile. False when there
  // is no dialog to borrow.
  bool borrow(const QString& handlerName, const QStringList& nameFilters,
              std::function<void(const QString& path)> onSelected);
  // The name of the handler connected now, or an empty text.
  const QString& current_dialog() const { return _current_dialog; }

  // The closing handler: hides the overlay and drops whatever is still connected.
  void file_dialog_hide();

 private:
  void dropSelection();

  SharedFileDialog* _dialog;
  QString _current_dialog;
  QMetaObject::Connection _selected;
  QMetaObject::Connection _hide;
};
