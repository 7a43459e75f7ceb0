/*
 * Turns one JSON entry of a match history into a MatchRow, and its time into display text. The
 * small readers answer with an empty value, not an error, when a member is missing or has the
 * wrong form, so fromJson can fill the struct in one pass and still give a usable row for a
 * damaged entry.
 */
#include "ingame/main/profile/MatchRow.h"

#include <QDateTime>

#include <array>

#include "wire/Fields.h"

namespace {

constexpr int kTeamSlots = 3;

const std::array<const char*, 7> kWeekdays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A number written as a JSON string counts as absent here, since only JSON numbers reach toWhole.
std::optional<qint64> whole(const wire::Json& row, const char* key) {
  const auto member = row.find(key);
  if (member == row.end() || !member->is_number()) return std::nullopt;
  const std::optional<long long> value = wire::toWhole(*member);
  return value ? std::optional<qint64>(*value) : std::nullopt;
}

QString text(const wire::Json& row, const char* key) {
  const auto member = row.find(key);
  if (member == row.end()) return {};
  const std::optional<std::string> value = wire::toText(*member);
  return value ? QString::fromStdString(*value) : QString();
}

// An entry that cannot be read becomes 0 and keeps its place, so later ids stay in their slots:
// [5, "x", 7, 8] gives 5, 0, 7.
QList<qint64> team(const wire::Json& row, const char* key) {
  QList<qint64> ids;
  const auto member = row.find(key);
  if (member == row.end() || !member->is_array()) return ids;
  for (const wire::Json& id : *member) {
    if (ids.size() == kTeamSlots) break;
    const std::optional<long long> value = id.is_number() ? wire::toWhole(id) : std::nullopt;
    ids.append(value.value_or(0));
  }
  return ids;
}

}  // namespace

MatchRow MatchRow::fromJson(const wire::Json& row) {
  MatchRow match;
  if (!row.is_object()) return match;
  match.firstId = whole(row, "1i");
  match.firstName = text(row, "1");
  match.secondName = text(row, "2");
  match.winner = whole(row, "w").value_or(0);
  match.firstTeam = team(row, "t1");
  match.secondTeam = team(row, "t2");
  match.time = whole(row, "s").value_or(0);
  return match;
}

QString matchDateText(qint64 unixSeconds) {
  const QDateTime when = QDateTime::fromSecsSinceEpoch(unixSeconds, Qt::UTC);
  if (!when.isValid()) return {};
  const QDate date = when.date();
  const QTime time = when.time();
  // Qt numbers weekdays 1 (Monday) to 7 (Sunday); the names count from Sunday.
  const int weekday = date.dayOfWeek() % 7;
  // The two names fill %1 and %2 in one call, then each arg fills the lowest number left, so the
  // calls must keep the order of the text. 1600000000 has weekday 7 % 7 = 0 and gives "Sun - Sep
  // 13, 2020 12:26".
  return QStringLiteral("%1 - %2 %3, %4 %5:%6")
      .arg(QLatin1String(kWeekdays[weekday]), QLatin1String(kMonths[date.month() - 1]))
      .arg(date.day())
      .arg(date.year(), 4, 10, QLatin1Char('0'))
      .arg(time.hour(), 2, 10, QLatin1Char('0'))
      .arg(time.minute(), 2, 10, QLatin1Char('0'));
}
