#include "window/TextEntryBox.h"

#include <QLineEdit>
#include <QTimer>

#include "ui_TextEntryBox.h"
#include "window/FocusScope.h"

namespace {

constexpr int kPlainViewMs = 1000;

}  // namespace

TextEntryBox::TextEntryBox(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TextEntryBox>()) {
  ui->setupUi(this);
  setAttribute(Qt::WA_StyledBackground);
  FocusScope::mark(this);
  _timer2 = new QTimer(ui->Entry);
  _timer2->setObjectName(QStringLiteral("Timer2"));
  _timer2->setSingleShot(true);
  _timer2->setInterval(kPlainViewMs);
  // Only the player's own typing counts as a change; the box filling the line itself does not.
  connect(ui->Entry, &QLineEdit::textEdited, this, &TextEntryBox::_on_Entry_text_changed);
  connect(_timer2, &QTimer::timeout, this, &TextEntryBox::_on_Timer2_timeout);
  connect(ui->SendButton, &QPushButton::clicked, this, &TextEntryBox::_on_SendButton_pressed);
  connect(ui->CancelButton, &QPushButton::clicked, this, &TextEntryBox::_on_CancelButton_pressed);
  hide();
}

TextEntryBox::~TextEntryBox() = default;

QString TextEntryBox::caption() const { return ui->Caption->text(); }

QLineEdit* TextEntryBox::entry() const { return ui->Entry; }

void TextEntryBox::open(QLineEdit* field, const QString& caption) {
  ui->Caption->setText(caption);
  _current_txt = field;
  show();
  raise();
  ui->Entry->setEchoMode(field->echoMode());
  ui->Entry->setText(field->text());
  ui->Entry->setFocus(Qt::OtherFocusReason);
}

void TextEntryBox::_on_Entry_text_changed(const QString& text) {
  if (_current_txt == nullptr || text.isEmpty()) return;
  _current_txt->setText(text);
  if (ui->Entry->echoMode() == QLineEdit::Password) {
    ui->Entry->setEchoMode(QLineEdit::Normal);
    _timer2->stop();
    _timer2->start();
  }
}

void TextEntryBox::_on_Timer2_timeout() {
  if (_current_txt != nullptr) ui->Entry->setEchoMode(_current_txt->echoMode());
}

// The entry line is emptied before the screen moves on, so the next field opens with its own
// text and an untouched Send leaves it as it was.
void TextEntryBox::_on_SendButton_pressed() {
  close();
  QLineEdit* field = _current_txt;
  if (field == nullptr) return;
  if (field->text() != ui->Entry->text()) field->setText(ui->Entry->text());
  ui->Entry->clear();
  emit sent(field, ui->Caption->text());
}

void TextEntryBox::_on_CancelButton_pressed() {
  close();
  QLineEdit* field = _current_txt;
  forget();
  ui->Entry->clear();
  emit cancelled(field);
}

// The line lets go of the focus first, so hiding it hands the focus to no field.
void TextEntryBox::close() {
  ui->Entry->clearFocus();
  hide();
}
