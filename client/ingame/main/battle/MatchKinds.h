#pragma once
// The three match kinds as the wire and the battle page know them: the number is the queue
// index, the is_searching reply and the match state's "match_type".
#include <QString>

#include <array>
#include <optional>

namespace MatchKinds {

struct Kind {
  int number;
  QString pathSegment;      // battle/matchmaking/<segment>/{enter,update,exit}/
  QString queueName;        // markup of the left panel's queue name label
  QString searchAnimation;  // on the kind button's search player
  QString hoverAnimation;   // on the kind button's hover player
};

inline constexpr int kLadder = 0;
inline constexpr int kQuick = 1;
inline constexpr int kPrivate = 2;
inline constexpr int kCount = 3;

inline const std::array<Kind, kCount>& all() {
  static const std::array<Kind, kCount> kinds{{
      {kLadder, QStringLiteral("ranked"), QStringLiteral("[right]LADDER[/right]"), QStringLiteral("ranked_search"),
       QStringLiteral("ranked_fade")},
      {kQuick, QStringLiteral("quick"), QStringLiteral("[right]QUICK[/right]"), QStringLiteral("quick_search"),
       QStringLiteral("quick_fade")},
      {kPrivate, QStringLiteral("private"), QStringLiteral("[right]PRIVATE[/right]"),
       QStringLiteral("private_search"), QStringLiteral("private_fade")},
  }};
  return kinds;
}

inline bool isKind(int number) { return number >= 0 && number < kCount; }
inline const Kind& kind(int number) { return all().at(static_cast<std::size_t>(number)); }

// "battle/matchmaking/<segment>/<step>/" for step "enter", "update" or "exit".
inline QString path(int number, const QString& step) {
  return QStringLiteral("battle/matchmaking/") + kind(number).pathSegment + QLatin1Char('/') + step + QLatin1Char('/');
}

// The reply of "battle/matchmaking/is_searching/": the kind searched, nothing when idle. Any
// reply but "0", "1" or "2" reads as idle.
inline std::optional<int> searchingKind(const QString& reply) {
  for (const Kind& each : all()) {
    if (reply == QString::number(each.number)) return each.number;
  }
  return std::nullopt;
}

}  // namespace MatchKinds
