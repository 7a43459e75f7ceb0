/*
 * Builds a chat row as a frame around a text label, with a picture button beside it for the two
 * player kinds. A row can serve as a template: copy makes a fresh widget of the same kind and
 * passes on the style sheet and the user, but not the text, which setMessageContent fills in
 * afterwards. The kind is fixed at construction and decides the layout, the object names and the
 * treatment of the text.
 */
#include "ingame/battle/chat/ChatRow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/users/User.h"
#include "platform/RichText.h"

namespace {

constexpr int kPictureSide = 36;

QString nameOf(ChatRow::Kind kind) {
  switch (kind) {
    case ChatRow::Kind::System:
      return QStringLiteral("BaseSystemMessage");
    case ChatRow::Kind::User:
      return QStringLiteral("BaseUserMessage");
    case ChatRow::Kind::Enemy:
      return QStringLiteral("BaseEnemyMessage");
  }
  return {};
}

}  // namespace

ChatRow::ChatRow(Kind kind, QWidget* parent) : QFrame(parent), _kind(kind) {
  setObjectName(nameOf(kind));
  setAttribute(Qt::WA_StyledBackground);
  auto* row = new QWidget(this);
  row->setObjectName(QStringLiteral("HBox"));
  (new QVBoxLayout(this))->addWidget(row);
  layout()->setContentsMargins(4, 2, 4, 2);
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  _text = new QLabel(row);
  _text->setObjectName(QStringLiteral("MessageText"));
  _text->setTextFormat(Qt::RichText);
  _text->setWordWrap(true);
  _text->setTextInteractionFlags(Qt::TextSelectableByMouse);
  _text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  if (kind != Kind::System) {
    auto* column = new QWidget(row);
    column->setObjectName(QStringLiteral("VBox"));
    auto* stack = new QVBoxLayout(column);
    stack->setContentsMargins(0, 0, 0, 0);
    _picture = new QPushButton(column);
    _picture->setObjectName(kind == Kind::User ? QStringLiteral("Userpic") : QStringLiteral("Enemypic"));
    _picture->setFlat(true);
    _picture->setCursor(Qt::PointingHandCursor);
    _picture->setFixedSize(kPictureSide, kPictureSide);
    // The icon is 32 pixels in a button of 36, which leaves 2 on each side.
    _picture->setIconSize(QSize(kPictureSide - 4, kPictureSide - 4));
    stack->addWidget(_picture);
    // The stretch takes the spare height, so the picture stays at the top beside a text of several
    // lines.
    stack->addStretch();
    connect(_picture, &QPushButton::clicked, this, &ChatRow::userpicPressed);
    // The order of adding sets the side: own rows get the picture before the text, enemy rows
    // after it.
    if (kind == Kind::User) line->addWidget(column);
    line->addWidget(_text);
    if (kind == Kind::Enemy) line->addWidget(column);
  } else {
    line->addWidget(_text);
  }
}

ChatRow* ChatRow::copy(QWidget* parent) const {
  auto* row = new ChatRow(_kind, parent);
  row->setStyleSheet(styleSheet());
  row->setMessageUser(_user);
  return row;
}

void ChatRow::setMessageUser(std::shared_ptr<User> user) {
  _user = std::move(user);
  // A system row has no picture. It still keeps the user set above, so a copy of it receives the
  // same one.
  if (_picture == nullptr) return;
  // The icon is made from the picture as it is now; a later change shows after another call.
  // Without a user the icon is cleared.
  _picture->setIcon(_user ? QIcon(QPixmap::fromImage(_user->getUserpic())) : QIcon());
}

// Row markup goes around the content only after a player's words have been escaped.
void ChatRow::setMessageContent(const QString& content) {
  switch (_kind) {
    case Kind::System:
      _text->setText(RichText::toQtRichText(QStringLiteral("[center]") + content + QStringLiteral("[/center]")));
      break;
    case Kind::User:
      _text->setText(RichText::toQtRichText(RichText::escapeMarkup(content)));
      break;
    case Kind::Enemy:
      _text->setText(RichText::toQtRichText(QStringLiteral("[right]") + RichText::escapeMarkup(content) +
                                            QStringLiteral("[/right]")));
      break;
  }
}
