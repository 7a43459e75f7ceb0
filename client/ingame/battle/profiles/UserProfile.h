#pragma once
// The player's own profile box, at the left of the top bar: its texts lean to the right.
#include "ingame/battle/profiles/ProfileBox.h"

class UserProfile : public ProfileBox {
  Q_OBJECT
 public:
  explicit UserProfile(QWidget* parent = nullptr);

 protected:
  void showTexts(const User& user) override;
};
