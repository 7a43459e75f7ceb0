#pragma once
// The opponent's profile box, at the right of the top bar. It also names the opponent on
// the win and lose panels.
#include "ingame/battle/profiles/ProfileBox.h"

class EnemyProfile : public ProfileBox {
  Q_OBJECT
 public:
  explicit EnemyProfile(QWidget* parent = nullptr);

 signals:
  // The opponent's name as the result panels show it, in markup.
  void enemyNameShown(const QString& markup);

 protected:
  void showTexts(const User& user) override;
};
