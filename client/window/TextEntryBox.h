#pragma once
// The on-screen entry overlay a screen opens when one of its text fields takes the focus: the
// player types into the box's own entry line under a caption naming the field, and the text
// is copied into the field as it changes. A masked entry shows plain for one second from the
// first change, then masks again. Each screen holds its own box and decides, from the
// caption, what follows a Send. Open, it covers the screen and dims it, and it is a focus
// scope of its own: Tab walks the entry line, Cancel and Send; Enter sends.
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class QTimer;

namespace Ui {
class TextEntryBox;
}

class TextEntryBox : public QWidget {
  Q_OBJECT
 public:
  explicit TextEntryBox(QWidget* parent = nullptr);
  ~TextEntryBox() override;

  // Opens the box for field (also while it is open for another one).
  void open(QLineEdit* field, const QString& caption);
  // Lets go of the current field without closing anything.
  void forget() { _current_txt = nullptr; }

  QLineEdit* current_txt() const { return _current_txt; }
  QString caption() const;
  QLineEdit* entry() const;
  QTimer* timer2() const { return _timer2; }

  void _on_Entry_text_changed(const QString& text);
  void _on_Timer2_timeout();
  void _on_SendButton_pressed();
  void _on_CancelButton_pressed();

 signals:
  // After Send with a current field, once the field holds the entry and the entry line is
  // empty; the screen moves on to the next field or forgets this one.
  void sent(QLineEdit* field, const QString& caption);
  // After Cancel; field is the one the box was open for.
  void cancelled(QLineEdit* field);

 private:
  void close();

  std::unique_ptr<Ui::TextEntryBox> ui;
  QTimer* _timer2;
  QPointer<QLineEdit> _current_txt;
};
