#pragma once
// The chat's place on the battle screen: its background "Chat" with the typing field
// "VBox/TypeHbox/Type". The messages themselves come with the chat; for now it starts with
// the match, refreshes from the held state and can be silenced.
#include <QFrame>

class QLineEdit;

class BattleChat : public QFrame {
  Q_OBJECT
 public:
  explicit BattleChat(QWidget* parent = nullptr);

  // The match has started: the chat shows.
  void start();
  // The held state's "chat" changed or a new state was applied.
  void updateChat();
  // The player sent a line from the typing field.
  void _on_Type_text_entered(const QString& text) { emit textEntered(text); }
  // Silences the chat or lets it speak again.
  void _on_Silence_pressed();
  bool silenced() const { return _silenced; }

  QFrame& background() const { return *_background; }
  QLineEdit& typeField() const { return *_type; }

 signals:
  void textEntered(const QString& text);

 private:
  QFrame* _background;
  QLineEdit* _type;
  bool _silenced = false;
};
