/*
 * Stacks two labels on a button: the face under an opacity effect, and a padlock above it that is
 * shown or hidden once, at construction. The lock label's hidden flag is also the stored locked
 * state, so there is no separate field to keep in step.
 */
#include "ingame/main/characters/CharacterSelectionSlot.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>

#include "data/characters/Character.h"
#include "data/characters/FacePicture.h"

namespace {

constexpr int kLockSize = 22;
constexpr double kDimmed = 0.5;

// A small padlock, drawn once: a white shackle over a crimson body.
const QPixmap& lockIcon() {
  // Painted on the first call and shared by all slots afterwards.
  static const QPixmap icon = [] {
    QPixmap picture(kLockSize, kLockSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 2.4));
    painter.setBrush(Qt::NoBrush);
    // Angles count in sixteenths of a degree, so this is the upper half of the ellipse; it ends at
    // y = 8, where the two straight legs begin.
    painter.drawArc(QRectF(6, 2, 10, 12), 0, 180 * 16);
    painter.drawLine(QPointF(6, 8), QPointF(6, 11));
    painter.drawLine(QPointF(16, 8), QPointF(16, 11));
    painter.setPen(QPen(QColor(0, 0, 0, 160), 1));
    painter.setBrush(QColor(0xab, 0x1e, 0x2c));
    painter.drawRoundedRect(QRectF(3, 10, 16, 11), 2.5, 2.5);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(9.5, 13.5, 3, 3));
    return picture;
  }();
  return icon;
}

}  // namespace

CharacterSelectionSlot::CharacterSelectionSlot(Character& character, bool locked, bool dimmed, int faceSize,
                                               QWidget* parent)
    : QPushButton(parent), _character(&character) {
  setObjectName(QStringLiteral("CharacterSelectionSlot"));
  setToolTip(character.getName());
  setProperty("faceSlot", true);
  _sprite = new QLabel(this);
  _sprite->setObjectName(QStringLiteral("Sprite"));
  _sprite->setScaledContents(true);
  _sprite->setPixmap(facePicture(character));
  // Both labels let the mouse through, so a press on the face or the lock still reaches the
  // button.
  _sprite->setAttribute(Qt::WA_TransparentForMouseEvents);
  _opacity = new QGraphicsOpacityEffect(_sprite);
  _opacity->setOpacity(locked || dimmed ? kDimmed : 1.0);
  _sprite->setGraphicsEffect(_opacity);
  _lock = new QLabel(this);
  _lock->setObjectName(QStringLiteral("Lock"));
  _lock->setPixmap(lockIcon());
  _lock->setAttribute(Qt::WA_TransparentForMouseEvents);
  _lock->setVisible(locked);
  setFaceSize(faceSize);
}

void CharacterSelectionSlot::setFaceSize(int faceSize) {
  // Leaves a border of 2 on each side: a face of 80 makes a button of 84, with the lock from 58 to
  // 80 in the face's lower right corner.
  setFixedSize(faceSize + 4, faceSize + 4);
  _sprite->setGeometry(2, 2, faceSize, faceSize);
  _lock->setGeometry(faceSize - kLockSize, faceSize - kLockSize, kLockSize, kLockSize);
}

// Reads the label's own hidden flag; isVisible would also be false whenever the page around it is
// not shown.
bool CharacterSelectionSlot::locked() const { return !_lock->isHidden(); }

double CharacterSelectionSlot::faceOpacity() const { return _opacity->opacity(); }
