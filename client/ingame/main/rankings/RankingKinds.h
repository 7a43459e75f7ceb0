#pragma once
// The five rankings, one family: a server list of {"name", value} entries in rank order, shown
// as rows of a name and a number. The kinds are numbered as the top-hundred tabs are.
#include <QList>
#include <QString>

#include <optional>

#include "wire/Json.h"

namespace rankings {

enum Kind { kLadder, kStreak, kHighestLevel, kHighestStreak, kClanLadder, kKindCount };

struct KindInfo {
  const char* topTenPath;
  const char* topHundredPath;
  const char* valueKey;  // the entry's member that holds the number
  bool clans;            // a press opens the clan page, not a profile
};

const KindInfo& info(Kind kind);

// One entry of a reply, what can be shown of it: a missing or odd name reads as "", a missing
// or odd number as 0 (a number with a fraction is cut to its whole part).
struct Entry {
  QString name;
  qint64 value = 0;
};
Entry entryOf(const wire::Json& entry, Kind kind);

// A reply's entries in order; nothing when the reply is not a JSON list.
std::optional<QList<Entry>> entriesOf(const QString& reply, Kind kind);

// "#" and the place with at least three digits: #007, #100, #1000.
QString placeText(int place);
// A signed number as the streak rows show it: "+0", "+3", "-2".
QString signedText(qint64 value);
// The top-hundred row's number: "[b]Level 2[/b]", "[b]Streak -2[/b]" ...
QString topHundredValueMarkup(Kind kind, qint64 value);

}  // namespace rankings
