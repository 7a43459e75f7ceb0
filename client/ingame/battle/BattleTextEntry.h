#pragma once
// The battle's copy of the text-entry box, for the chat's typing field alone: the field taking
// the focus opens the box under "Chat:"; the field follows the box's last non-empty text, and
// Send hands that text to the chat (erasing the line before Send does not empty the field).
#include <QObject>
#include <QString>

class Chat;
class QLineEdit;
class TextEntryBox;

class BattleTextEntry : public QObject {
  Q_OBJECT
 public:
  static inline const QString kChatCaption = QStringLiteral("Chat:");

  BattleTextEntry(TextEntryBox& box, Chat& chat, QObject* parent = nullptr);

 private:
  void _on_TextBox_sent(QLineEdit* field, const QString& caption);

  TextEntryBox& _box;
  Chat& _chat;
  QString _lastText;
};
