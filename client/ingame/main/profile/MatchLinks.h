#pragma once
// The markup pieces of the history rows: a player's name as a link to that player's
// profile, and the winner's and loser's colours.
#include <QString>

namespace MatchLinks {

inline const QString kWinnerColour = QStringLiteral("#00ff54");
inline const QString kLoserColour = QStringLiteral("#d71c24");

inline QString colour(bool won) { return won ? kWinnerColour : kLoserColour; }

// "[url=NAME]NAME[/url]", the name escaped so that it shows and links exactly as written.
QString nameLink(const QString& name);

}  // namespace MatchLinks
