#pragma once
// One line of the battle chat: a notice of the server in the middle, the player's own words on
// the left beside the own picture, the opponent's on the right beside the opponent's picture.
// A player's words are shown as typed, never as markup; a notice's markup takes effect.
#include <QFrame>
#include <QString>

#include <memory>

class QLabel;
class QPushButton;
class User;

class ChatRow : public QFrame {
  Q_OBJECT
 public:
  enum class Kind { System, User, Enemy };

  ChatRow(Kind kind, QWidget* parent = nullptr);

  Kind kind() const { return _kind; }
  // A row of the same kind showing the same user.
  ChatRow* copy(QWidget* parent) const;
  // The writer, whose picture the row shows (own and enemy rows).
  void setMessageUser(std::shared_ptr<User> user);
  void setMessageContent(const QString& content);
  QLabel& messageText() const { return *_text; }

 signals:
  // The writer's picture was pressed.
  void userpicPressed();

 private:
  Kind _kind;
  QLabel* _text;
  QPushButton* _picture = nullptr;
  std::shared_ptr<User> _user;
};
