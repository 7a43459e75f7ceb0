#pragma once
// One finished match of a history reply, seen from the player the profile shows.
#include <QList>
#include <QString>

#include <optional>

#include "wire/Json.h"

struct MatchRow {
  std::optional<qint64> firstId;  // "1i": absent in rows that name no players
  QString firstName;              // "1"
  QString secondName;             // "2"
  qint64 winner = 0;              // "w"
  QList<qint64> firstTeam;        // "t1", the first three ids
  QList<qint64> secondTeam;       // "t2"
  qint64 time = 0;                // "s", Unix seconds

  // Members of the wrong form read as absent; ids after the third are not read.
  static MatchRow fromJson(const wire::Json& row);

  // The shown player is the first player when its id is "1i", else the second.
  bool shownIsFirst(qint64 shownId) const { return firstId && *firstId == shownId; }
  QString opponentName(qint64 shownId) const { return shownIsFirst(shownId) ? secondName : firstName; }
  // A winner that is neither player counts as the opponent.
  bool shownWon(qint64 shownId) const { return winner == shownId; }
  bool firstWon(qint64 shownId) const { return shownIsFirst(shownId) == shownWon(shownId); }
};

// "Thu - Jan 1, 1970 00:00": weekday, month, day, year and time of the match in UTC.
QString matchDateText(qint64 unixSeconds);
