#pragma once
// The texts of the battle info box's views, as markup: a player's and a clan's heading and
// seven lines, a skill's cooldown, cost caption and classes line. Names the players chose
// are escaped, so they always show as written.
#include <QString>
#include <QStringList>

#include <array>

class Clan;
class Classes;
class User;

namespace infobox_texts {

constexpr int kLines = 7;
using Lines = std::array<QString, kLines>;

QString userHeading(const User& user);
// Rank, title, clan, level, ladder rank, highest streak, highest level.
Lines userLines(const User& user);
QString clanHeading(const Clan& clan);
// Clan name, abbreviation, level, ratio, win percentage, ladder rank, creation date.
Lines clanLines(const Clan& clan);

QString cooldownText(qint64 cooldown);
// The caption before the cost icons: "None" when there are none.
QString costText(int icons);
// fields: the skill's five class fields.
QString classesLine(const QStringList& fields, const Classes& classes);
// The name of a character or a skill as the view's title.
QString title(const QString& name);

}  // namespace infobox_texts
