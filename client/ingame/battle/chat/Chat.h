#pragma once
// The battle chat: the messages of the state's "chat" as rows (the server's notices, the
// player's own words, the opponent's), the typing field that sends a line to the server and
// shows it at once, and the silence button that mutes the players' rows.
// A message is known by its id and its place among the messages of that id: two lines that one
// player sends within a second carry the same id, and both are shown.
#include <QColor>
#include <QFrame>
#include <QHash>
#include <QString>

#include <memory>

#include "wire/Json.h"

class ChatRow;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class User;

class Chat : public QFrame {
  Q_OBJECT
 public:
  static inline const QString kPlaceholder = QStringLiteral("Write here...");
  static inline const QString kMutedPlaceholder = QStringLiteral("Chat is Muted");

  explicit Chat(QWidget* parent = nullptr);

  // The match has started: the rows' pictures are the own and the opponent's, nothing is shown yet.
  void start(std::shared_ptr<User> own, std::shared_ptr<User> enemy);
  // Shows the messages of the held state's "chat" not shown yet, in their order.
  void updateChat();
  // Shows one message known by key, unless it is shown already.
  void receiveMessage(const QString& key, const wire::Json& message);
  // Sends a line: the winner check runs, the line shows at once and goes to the server.
  void _on_Type_text_entered(const QString& text);
  // Mutes the players' rows or lets them show again.
  void _on_Silence_pressed();
  bool silenced() const { return _silenced; }
  // The background of the own rows.
  void setOwnRowColor(const QColor& colour);

  QFrame& background() const { return *_background; }
  QLineEdit& typeField() const { return *_type; }

 signals:
  // 0: the own picture of a row was pressed, 1: the opponent's.
  void userpicPressed(int which);
  // The player sent a line.
  void messageSent();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void send_message(const QString& text, const QString& id);
  void showSilencePictures();
  void scrollToEnd();
  // The template of a sender's rows, nothing for a sender the chat does not show.
  ChatRow* templateFor(const wire::Json& from) const;

  QFrame* _background;
  QScrollArea* _scroll;
  QVBoxLayout* _list;
  QLineEdit* _type;
  QPushButton* _silence;
  ChatRow* _systemMessage;
  ChatRow* _userMessage;
  ChatRow* _enemyMessage;
  // The messages shown, by key; the chat text last read with nothing left to show later.
  QHash<QString, wire::Json> _messages;
  QString _chat_state;
  // Lines sent per id, so that a second line of the same second is known apart from the first.
  QHash<QString, int> _sent;
  bool _silenced = false;
  // The silence button's tint: white under the pointer, grey once it has left.
  QColor _silenceTint = Qt::white;
};
