/*
 * Holds what differs between the rankings in one table and turns server replies into entries and
 * display text. entriesOf parses a reply and hands each element to entryOf, which uses the kind's
 * table row to find the number. The text helpers work on the resulting values and keep no state.
 */
#include "ingame/main/rankings/RankingKinds.h"

#include <array>

#include "wire/CompactJson.h"
#include "wire/Level.h"

namespace rankings {
namespace {

// Indexed by Kind, so the rows must stay in the enum's order.
constexpr std::array<KindInfo, kKindCount> kKinds{{
    {"get/ladderrank/", "get/ladderrank100/", "xp", false},
    {"get/streakrank/", "get/streakrank100/", "streak", false},
    {"get/highestlevelrank/", "get/highestlevelrank100/", "highest_level", false},
    {"get/higheststreakrank/", "get/higheststreakrank100/", "highest_streak", false},
    {"get/clan_ladderrank/", "get/clan_ladderrank100/", "xp", true},
}};

}  // namespace

// at() throws std::out_of_range for kKindCount or beyond.
const KindInfo& info(Kind kind) { return kKinds.at(kind); }

Entry entryOf(const wire::Json& entry, Kind kind) {
  Entry shown;
  if (!entry.is_object()) return shown;
  const auto name = entry.find("name");
  if (name != entry.end() && name->is_string()) shown.name = QString::fromStdString(name->get<std::string>());
  const auto value = entry.find(info(kind).valueKey);
  if (value != entry.end() && value->is_number()) {
    const double number = value->get<double>();
    // The bounds keep the cast from double within qint64's range; a number outside them leaves the
    // value 0. A fraction is cut toward zero: 2.7 gives 2, -2.7 gives -2.
    if (number > -9e15 && number < 9e15) shown.value = value->is_number_float() ? static_cast<qint64>(number) : value->get<qint64>();
  }
  return shown;
}

std::optional<QList<Entry>> entriesOf(const QString& reply, Kind kind) {
  const wire::Json list = wire::parse(reply.toStdString());
  if (list.is_discarded() || !list.is_array()) return std::nullopt;
  QList<Entry> entries;
  // An unusable element still adds a blank entry, so the entries after it keep their places.
  for (const wire::Json& entry : list) entries.append(entryOf(entry, kind));
  return entries;
}

QString placeText(int place) { return QStringLiteral("#%1").arg(place, 3, 10, QChar(u'0')); }

QString signedText(qint64 value) { return value >= 0 ? QStringLiteral("+%1").arg(value) : QString::number(value); }

QString topHundredValueMarkup(Kind kind, qint64 value) {
  switch (kind) {
    case kLadder:
    case kClanLadder:
      // These two kinds carry xp, which has to be converted to a level; kHighestLevel's value is
      // printed as it is.
      return QStringLiteral("[b]Level %1[/b]").arg(wire::level(value));
    case kStreak:
    case kHighestStreak:
      return QStringLiteral("[b]Streak %1[/b]").arg(signedText(value));
    case kHighestLevel:
      return QStringLiteral("[b]Level %1[/b]").arg(value);
    case kKindCount:
      break;
  }
  return QString();
}

}  // namespace rankings
