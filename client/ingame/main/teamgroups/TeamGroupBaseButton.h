#pragma once
// One tab of the team groups window: holds its group and shows the group's name.
#include <QPushButton>

#include "wire/Json.h"

class TeamGroupBaseButton : public QPushButton {
  Q_OBJECT
 public:
  TeamGroupBaseButton(wire::Json group, QWidget* parent = nullptr);

  // The caption keeps the name the group had when the tab was made.
  wire::Json& group() { return _group; }
  const wire::Json& group() const { return _group; }

 private:
  wire::Json _group;
};
