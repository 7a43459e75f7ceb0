/*
 * Wraps each text in right-alignment tags, escaping just the text inside, so markup in a name
 * shows literally while the box's own tags work.
 */
#include "ingame/battle/profiles/UserProfile.h"

#include "data/users/User.h"
#include "platform/RichText.h"

namespace {

QString right(const QString& text) {
  return QStringLiteral("[right]") + RichText::escapeMarkup(text) + QStringLiteral("[/right]");
}

}  // namespace

UserProfile::UserProfile(QWidget* parent) : ProfileBox(true, parent) { setObjectName(QStringLiteral("UserProfile")); }

void UserProfile::showTexts(const User& user) {
  setTexts(right(user.getName()), right(user.getUserTitleName().toUpper()), right(user.getRankName().toUpper()));
}
