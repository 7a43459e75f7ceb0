/*
 * Turns a result into panel texts and, for a ladder match, writes it into the record it is given.
 * apply picks the wording by kind and hands the experience to ladderWin or ladderLoss, which
 * compare the level and rank before and after; it then counts the match and its streak itself.
 * Without experience the count and the streak still change.
 */
#include "ingame/battle/end/ResultTexts.h"

#include <algorithm>

#include "wire/Fields.h"
#include "wire/Level.h"

namespace result_texts {
namespace {

constexpr long long kLadder = 0;
constexpr long long kQuick = 1;
constexpr int kLevelsPerRank = 5;
constexpr int kTopRank = 10;

const QString kCounts = QStringLiteral("[center][b]PLEASE NOTE[/b]:\n%1 MATCHES DO COUNT FOR YOUR MISSIONS![/center]");
const QString kDoesNotCount =
    QStringLiteral("[center][b]PLEASE NOTE[/b]:\nPRIVATE MATCHES DO NOT COUNT FOR YOUR MISSIONS!!![/center]");

// Any kind other than ladder and quick reads as private, including the -1 that stands for an
// unreadable one.
QString kindName(long long kind) {
  if (kind == kLadder) return QStringLiteral("LADDER");
  return kind == kQuick ? QStringLiteral("QUICK") : QStringLiteral("PRIVATE");
}

QString centred(const QString& line) { return QStringLiteral("[center]") + line + QStringLiteral("[/center]"); }

long long field(const wire::Json& record, const char* key) { return wire::wholeOr(record, key, 0); }

void ladderWin(long long gained, wire::Json& record, const std::function<QString(int)>& rankName, Result& result) {
  const long long xp = field(record, "xp");
  const int before = wire::level(xp);
  const int after = wire::level(xp + gained);
  const std::optional<int> rank = rankFromLvl(after);
  result.lines << centred(QStringLiteral("YOU HAVE GAINED %1XP").arg(gained));
  if (after > before) result.lines << centred(QStringLiteral("YOU HAVE ASCENDED TO LEVEL %1").arg(after));
  // Compared with the rank still stored in the record, so this has to come before the new rank is
  // written below.
  if (rank && *rank > field(record, "rank")) {
    result.lines << centred(QStringLiteral("YOU CAN NOW BE CALLED %1!").arg(rankName(*rank)));
  }
  record["xp"] = xp + gained;
  if (rank) record["rank"] = *rank;
  // The highest level can rise here but not fall, and a loss does not touch it.
  record["highest_level"] = std::max<long long>(field(record, "highest_level"), after);
}

void ladderLoss(long long lost, wire::Json& record, const std::function<QString(int)>& rankName, Result& result) {
  const long long xp = field(record, "xp");
  const int before = wire::level(xp);
  const int after = wire::level(xp - lost);
  const std::optional<int> rank = rankFromLvl(after);
  result.lines << centred(QStringLiteral("YOU HAVE LOST %1XP").arg(lost));
  if (after < before) result.lines << centred(QStringLiteral("YOU HAVE DESCENDED TO LEVEL %1").arg(after));
  // A level without a rank gives no line here and leaves the stored rank as it was.
  if (rank && *rank < field(record, "rank")) {
    result.lines << centred(QStringLiteral("YOU ARE NOW CALLED %1").arg(rankName(*rank)));
  }
  // The stored experience stops at 0: with 30 held and 50 lost it becomes 0, while the line above
  // still names 50.
  record["xp"] = std::max<long long>(0, xp - lost);
  if (rank) record["rank"] = *rank;
}

}  // namespace

std::optional<int> rankFromLvl(int level) {
  if (level <= 0) return std::nullopt;
  // The division drops the remainder: level 5 gives 4 / 5 + 1 = 1, level 6 gives 5 / 5 + 1 = 2.
  // Level 51 would give 11 and is held at 10.
  return std::min(kTopRank, (level - 1) / kLevelsPerRank + 1);
}

Result apply(bool won, long long kind, std::optional<long long> experience, wire::Json& record,
             const std::function<QString(int)>& rankName) {
  Result result;
  const QString kindText = kindName(kind);
  result.headline = won ? centred(QStringLiteral("CONGRATULATIONS!\nYOU HAVE WON A %1 BATTLE AGAINST").arg(kindText))
                        : centred(QStringLiteral("TOO BAD!\nYOU HAVE LOST A %1 BATTLE AGAINST").arg(kindText));
  const bool ladder = kind == kLadder;
  const QString note = ladder || kind == kQuick ? kCounts.arg(kindText) : kDoesNotCount;
  if (ladder && record.is_object()) {
    const long long streak = field(record, "streak");
    if (won) {
      if (experience) ladderWin(*experience, record, rankName, result);
      record["win"] = field(record, "win") + 1;
      record["streak"] = streak + 1;
      record["highest_streak"] = std::max(field(record, "highest_streak"), streak + 1);
    } else {
      if (experience) ladderLoss(*experience, record, rankName, result);
      record["lose"] = field(record, "lose") + 1;
      // A loss ends a winning streak at once and lengthens a losing one, which is kept as a
      // negative number: 3 becomes -1, and -1 becomes -2.
      record["streak"] = streak >= 0 ? -1 : streak - 1;
    }
  }
  // Only the ladder's note follows the experience lines on a line of its own.
  result.text = ladder ? result.lines.join(QString()) + QLatin1Char('\n') + note : note;
  return result;
}

}  // namespace result_texts
