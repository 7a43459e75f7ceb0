#pragma once
// The Backgrounds sub-page of the Customizations tab: the selection background (log-in and
// lobby) and the battle background, each with a preview, a button that chooses a new picture
// through the frame's shared file dialog and a reset. A picture changes at once, not at
// Apply; each change is announced by selection_bg_updated or battle_bg_updated.
#include <QString>
#include <QWidget>

class FileDialogBorrower;
class QLabel;
class SharedFileDialog;

class BackgroundsPage : public QWidget {
  Q_OBJECT
 public:
  explicit BackgroundsPage(QWidget* parent = nullptr);

  // The frame's dialog, lent to the two update buttons in turn.
  void setFileDialog(SharedFileDialog* dialog);

  // The previews show the client picture when it is there, else the shipped one.
  void on_selection_bg_updated();
  void on_battle_bg_updated();

 signals:
  void selection_bg_updated();
  void battle_bg_updated();

 private:
  void _on_UpdateSelection_pressed();
  void _on_UpdateBattle_pressed();
  void choose(const QString& handlerName, const QString& picture, void (BackgroundsPage::*updated)());
  void replace(const QString& chosenPath, const QString& picture, void (BackgroundsPage::*updated)());
  void resetPicture(const QString& picture, void (BackgroundsPage::*updated)());
  void showPicture(QLabel* preview, const QString& picture);

  FileDialogBorrower* _borrower = nullptr;
  QLabel* _selectionPreview;
  QLabel* _battlePreview;
  QLabel* _message;
};
