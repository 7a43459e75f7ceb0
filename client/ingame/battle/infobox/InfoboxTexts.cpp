/*
 * Turns player, clan and skill data into bracket markup that the info box converts for its labels.
 * Both line functions fill the same seven slots, so the box can show either with the same widgets.
 */
#include "ingame/battle/infobox/InfoboxTexts.h"

#include "data/classes/ClassesText.h"
#include "data/clans/Clan.h"
#include "data/users/User.h"
#include "platform/RichText.h"

namespace infobox_texts {

namespace {

// Upper-cases first, so the case change cannot alter what escapeMarkup adds.
QString upper(const QString& text) { return RichText::escapeMarkup(text.toUpper()); }

// Expects finished markup and escapes nothing itself.
QString right(const QString& markup) { return QStringLiteral("[right]") + markup + QStringLiteral("[/right]"); }

}  // namespace

QString userHeading(const User& user) { return right(upper(user.getName())); }

// The order must match the box's line labels. A player without a clan gets "CLANLESS".
Lines userLines(const User& user) {
  const Clan* clan = user.getClan().get();
  return {upper(user.getRankName()),
          upper(user.getUserTitleName()),
          QStringLiteral("CLAN: ") + (clan != nullptr ? upper(clan->getName()) : QStringLiteral("CLANLESS")),
          QStringLiteral("LEVEL: %1(%2XP) | RATIO: %3").arg(user.getLevel()).arg(user.getXP()).arg(user.getRatio()),
          QStringLiteral("LADDERRANK: ") + user.getLadderRank().toUpper(),
          QStringLiteral("HIGHEST STREAK: +") + upper(user.getHighestStreak()),
          QStringLiteral("HIGHEST LEVEL: ") + upper(user.getHighestLevel())};
}

QString clanHeading(const Clan& clan) { return right(upper(clan.getName())); }

Lines clanLines(const Clan& clan) {
  return {QStringLiteral("CLAN: ") + upper(clan.getName()),
          QStringLiteral("ABBREVIATION: ") + upper(clan.getAbbreviation()),
          QStringLiteral("LEVEL: %1(%2XP)").arg(clan.getLevel()).arg(clan.getXP()),
          QStringLiteral("RATIO: ") + clan.getRatio(),
          QStringLiteral("WIN PERCENTAGE: %1%").arg(clan.getWinPercentage()),
          QStringLiteral("LADDERRANK: ") + clan.getLadderRank().toUpper(),
          QStringLiteral("CREATED ON: ") + clan.getCreatedTime()};
}

// 0 gives "Cooldown: None" and 3 gives "Cooldown: 3".
QString cooldownText(qint64 cooldown) {
  return right(QStringLiteral("Cooldown: ") + (cooldown == 0 ? QStringLiteral("None") : QString::number(cooldown)));
}

// The number only picks the caption, as the icons beside it show the amount.
QString costText(int icons) {
  return right(icons == 0 ? QStringLiteral("Reiatsu Cost: None") : QStringLiteral("Reiatsu Cost:"));
}

QString classesLine(const QStringList& fields, const Classes& classes) {
  return QStringLiteral("Classes: ") + getClassesText(fields, classes, ClassNames::Bare);
}

QString title(const QString& name) {
  return QStringLiteral("[color=#FBB350]") + RichText::escapeMarkup(name.toUpper()) + QStringLiteral("[/color]");
}

}  // namespace infobox_texts
