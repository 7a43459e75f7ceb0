/*
 * Shows one title with a button that emits the title's id. The owner calls ready() to fill the
 * row, and can call it again after the selection changes.
 */
#include "ingame/main/profile/BaseTitle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "data/titles/Title.h"

BaseTitle::BaseTitle(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("BaseTitle"));
  auto* layout = new QHBoxLayout(this);
  _name = new QLabel(this);
  _name->setObjectName(QStringLiteral("Name"));
  // Keeps a name that looks like HTML from being rendered as such.
  _name->setTextFormat(Qt::PlainText);
  layout->addWidget(_name, 1);
  _button = new QPushButton(this);
  _button->setObjectName(QStringLiteral("Button"));
  _button->setMinimumWidth(100);
  connect(_button, &QPushButton::clicked, this, &BaseTitle::_on_Button_pressed);
  layout->addWidget(_button);
}

void BaseTitle::ready(const Title& title, const Title* selected) {
  _titleId = title.getID();
  _name->setText(title.getName());
  // Titles are compared by id, so the two arguments may be different objects. With no selected
  // title, the row offers "SELECT".
  const bool isSelected = selected != nullptr && selected->getID() == _titleId;
  // A disabled button sends no clicks, so the current title cannot be chosen again.
  _button->setEnabled(!isSelected);
  _button->setText(isSelected ? QStringLiteral("SELECTED") : QStringLiteral("SELECT"));
  show();
}

void BaseTitle::_on_Button_pressed() { emit chosen(_titleId); }
