/*
 * Links the typing field and the box through _lastText: focus fills it, edits replace it and Send
 * writes it back.
 */
#include "ingame/battle/BattleTextEntry.h"

#include <QLineEdit>

#include "ingame/battle/chat/Chat.h"
#include "window/TextEntryBox.h"
#include "window/WidgetEvents.h"

BattleTextEntry::BattleTextEntry(TextEntryBox& box, Chat& chat, QObject* parent)
    : QObject(parent), _box(box), _chat(chat) {
  QLineEdit* field = &chat.typeField();
  WidgetEvents::onFocusIn(field, [this, field] {
    // Starting from the field's own text means that Send without an edit gives back what the field
    // held.
    _lastText = field->text();
    _box.open(field, kChatCaption);
  });
  connect(box.entry(), &QLineEdit::textEdited, this, [this](const QString& text) {
    if (!text.isEmpty()) _lastText = text;
  });
  connect(&box, &TextEntryBox::sent, this, &BattleTextEntry::_on_TextBox_sent);
  // Cancelling leaves the field's text as it was.
  connect(&box, &TextEntryBox::cancelled, this, [this] { _box.forget(); });
}

void BattleTextEntry::_on_TextBox_sent(QLineEdit* field, const QString& caption) {
  field->setText(_lastText);
  _box.forget();
  if (caption == kChatCaption) _chat._on_Type_text_entered(field->text());
}
