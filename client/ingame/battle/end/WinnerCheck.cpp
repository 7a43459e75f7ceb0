/*
 * Reads the two sources that can tell who won: the end payload, by its named winner or by the
 * health of both teams, and the server's reply, whose fields are split at bars. Input that cannot
 * be read yields no outcome or a winner of 0, not an error.
 */
#include "ingame/battle/end/WinnerCheck.h"

#include <QStringList>

#include "wire/CompactJson.h"
#include "wire/Fields.h"

namespace winner_check {
namespace {

bool teamDead(const wire::Json& player) {
  const wire::Json* team = player.is_object() && player.contains("team") ? &player["team"] : nullptr;
  if (team == nullptr || !team->is_array() || team->empty()) return false;
  for (const wire::Json& member : *team) {
    // A member without a readable health counts as alive, so incomplete data does not end a match.
    if (wire::wholeOr(member, "health", 1) != 0) return false;
  }
  return true;
}

// A whole number of experience: not negative.
std::optional<long long> points(const QString& field) {
  bool ok = false;
  const long long value = field.toLongLong(&ok);
  return ok && value >= 0 ? std::optional<long long>(value) : std::nullopt;
}

}  // namespace

Outcome check_win_conditions(const wire::Json& payload, qint64 ownId) {
  if (!payload.is_object()) return Outcome::None;
  if (const std::optional<long long> winner = wire::toWhole(payload.value("winner", wire::Json()))) {
    return *winner == ownId ? Outcome::Win : Outcome::Lose;
  }
  const std::optional<std::string> text = wire::toText(payload.value("users_state", wire::Json()));
  if (!text) return Outcome::None;
  // The players' state is itself JSON held as text inside the payload, so it is parsed a second
  // time.
  const wire::Json players = wire::parse(*text);
  if (!players.is_array() || players.size() != 2) return Outcome::None;
  const bool firstIsOwn = wire::wholeOr(players[0], "id_user", 0) == ownId;
  const wire::Json& own = players[firstIsOwn ? 0 : 1];
  const wire::Json& opponent = players[firstIsOwn ? 1 : 0];
  if (teamDead(own)) return Outcome::Lose;
  if (teamDead(opponent)) return Outcome::Win;
  return Outcome::None;
}

WinnerReply read(const QString& reply) {
  const QStringList fields = reply.trimmed().split(QLatin1Char('|'));
  WinnerReply parsed;
  bool ok = false;
  // Splitting an empty reply still gives one empty field, so front() is valid and the conversion
  // fails.
  const qint64 winner = fields.front().toLongLong(&ok);
  if (!ok || winner <= 0) return parsed;
  parsed.winner = winner;
  // A reply of "17|25|10" means winner 17, 25 gained and 10 lost; "17" alone names the winner
  // without numbers.
  if (fields.size() >= 3) {
    parsed.gained = points(fields[1]);
    parsed.lost = points(fields[2]);
  }
  return parsed;
}

}  // namespace winner_check
