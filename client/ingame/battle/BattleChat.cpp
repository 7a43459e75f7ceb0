/*
 * Lays out the battle's chat panel as nested, named widgets with a typing line at the bottom. The
 * panel stays hidden until start shows it.
 */
#include "ingame/battle/BattleChat.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

BattleChat::BattleChat(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Chat"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  _background = new QFrame(this);
  _background->setObjectName(QStringLiteral("Chat"));
  outer->addWidget(_background);
  auto* column = new QWidget(_background);
  column->setObjectName(QStringLiteral("VBox"));
  (new QVBoxLayout(_background))->addWidget(column);
  auto* rows = new QVBoxLayout(column);
  auto* typeRow = new QWidget(column);
  typeRow->setObjectName(QStringLiteral("TypeHbox"));
  // The stretch comes before the typing row and takes the spare height, which pushes the row to
  // the bottom.
  rows->addStretch();
  rows->addWidget(typeRow);
  _type = new QLineEdit(typeRow);
  _type->setObjectName(QStringLiteral("Type"));
  // Focus only by a click: a closing panel passes its focus on, and the line's focus opens the
  // text-entry box.
  _type->setFocusPolicy(Qt::ClickFocus);
  (new QHBoxLayout(typeRow))->addWidget(_type);
  hide();
}

void BattleChat::start() { show(); }

void BattleChat::updateChat() {}

// Each press flips the flag, so a second one undoes the first.
void BattleChat::_on_Silence_pressed() { _silenced = !_silenced; }
