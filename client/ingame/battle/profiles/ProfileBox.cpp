/*
 * Builds the picture and the three text labels, then fills them once a user's record has arrived.
 * init stores the record and names finish_loading as the slot to call; that slot lets the subclass
 * write its texts through showTexts, starts the picture and emits loaded last, when
 * finished_loading() is already true. The subclass chooses the markup, and setTexts turns it into
 * Qt rich text.
 */
#include "ingame/battle/profiles/ProfileBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/users/User.h"
#include "data/users/Users.h"
#include "ingame/main/profile/AccountVideo.h"
#include "platform/RichText.h"
#include "singletons/GlobalServices.h"

namespace {

QLabel* textLabel(const QString& name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::RichText);
  return label;
}

}  // namespace

ProfileBox::ProfileBox(bool pictureFirst, QWidget* parent) : QFrame(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 4, 0, 4);
  row->setSpacing(10);
  _userpic = new QPushButton(this);
  _userpic->setObjectName(QStringLiteral("Userpic"));
  _userpic->setFixedSize(kPictureSize + 4, kPictureSize + 4);
  _userpic->setCursor(Qt::PointingHandCursor);
  _userpic->setFlat(true);
  _sprite = new QLabel(_userpic);
  _sprite->setObjectName(QStringLiteral("Sprite"));
  _sprite->setGeometry(2, 2, kPictureSize, kPictureSize);
  // The label covers most of the button, so without this it would be the one to receive the
  // clicks.
  _sprite->setAttribute(Qt::WA_TransparentForMouseEvents);
  _video = new AccountVideo(*_sprite, QSize(kPictureSize, kPictureSize));
  auto* texts = new QWidget(this);
  texts->setObjectName(QStringLiteral("VBox"));
  auto* column = new QVBoxLayout(texts);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  _username = textLabel(QStringLiteral("Username"), texts);
  _title = textLabel(QStringLiteral("Title"), texts);
  _rank = textLabel(QStringLiteral("Rank"), texts);
  column->addStretch(1);
  for (QLabel* label : {_username, _title, _rank}) column->addWidget(label);
  column->addStretch(1);
  if (pictureFirst) {
    row->addWidget(_userpic);
    row->addWidget(texts, 1);
  } else {
    row->addWidget(texts, 1);
    row->addWidget(_userpic);
  }
  setStyleSheet(QStringLiteral("#Username { font-size: 17px; font-weight: bold; }"
                               " #Title { font-size: 12px; color: #fbb350; } #Rank { font-size: 12px; }"
                               " #Userpic { border: 1px solid rgba(255, 255, 255, 120); border-radius: 3px;"
                               " background-color: rgba(0, 32, 60, 200); }"));
  connect(_userpic, &QPushButton::clicked, this, &ProfileBox::pressed);
}

void ProfileBox::init(qint64 userId) {
  // The box counts as unloaded again while another user is fetched, though the old texts stay
  // until finish_loading.
  _finishedLoading = false;
  _baseUser = services().users().getUser(userId, this, &ProfileBox::finish_loading);
}

void ProfileBox::finish_loading() {
  if (_baseUser == nullptr) return;
  // Cuts every connection from the record to this box, so its later signals do not fill the box
  // again.
  disconnect(_baseUser.get(), nullptr, this, nullptr);
  const User& user = *_baseUser;
  showTexts(user);
  // An image type below 2 passes no video: type 1 gives nullopt, type 2 the user's userpicOgv
  // value.
  _video->show(user.getUserpic(), user.getHasImageType() < 2 ? std::nullopt : user.getUserpicOgv());
  _finishedLoading = true;
  emit loaded();
}

void ProfileBox::setTexts(const QString& name, const QString& title, const QString& rank) {
  _username->setText(RichText::toQtRichText(name));
  _title->setText(RichText::toQtRichText(title));
  _rank->setText(RichText::toQtRichText(rank));
}
