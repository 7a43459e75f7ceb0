/*
 * Fills the box with the opponent's texts and announces the name in centred markup. Texts are
 * upper-cased before escaping, so the case change cannot touch the escape sequences.
 */
#include "ingame/battle/profiles/EnemyProfile.h"

#include "data/users/User.h"
#include "platform/RichText.h"

EnemyProfile::EnemyProfile(QWidget* parent) : ProfileBox(false, parent) {
  setObjectName(QStringLiteral("EnemyProfile"));
}

void EnemyProfile::showTexts(const User& user) {
  const QString name = RichText::escapeMarkup(user.getName());
  setTexts(name, RichText::escapeMarkup(user.getUserTitleName().toUpper()),
           RichText::escapeMarkup(user.getRankName().toUpper()));
  emit enemyNameShown(QStringLiteral("[center]") + name + QStringLiteral("[/center]"));
}
