/*
 * Opens, checks and ends session keys, finding each row by the hash of the key. A key of the wrong
 * form is turned away before any hashing or query. userOf then goes straight to settle, which may
 * write, while readAs first tries a read-only snapshot and falls back to settle only when the row
 * has to change. An end equal to now counts as expired.
 */
#include "server/core/accounts/Sessions.h"

#include "crypto/RandomBytes.h"
#include "server/store/RowReader.h"
#include "wire/Digest.h"
#include "wire/Hex.h"

namespace server::accounts {
namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr long long kRefreshEverySeconds = 60;

struct SessionRow {
  PlayerId player;
  long long expiresAt;
  long long refreshedAt;
};

constexpr const char* kSelectSession = "SELECT id_user, expires_at, refreshed_at FROM sessions WHERE key_hash = ?1";

SessionRow readSession(const store::Row& row) {
  store::RowReader column(row);
  // The columns are taken in the order of kSelectSession, so the fields and that SELECT must
  // change together.
  return SessionRow{.player = column.integer(), .expiresAt = column.integer(), .refreshedAt = column.integer()};
}

// A used key's end moves at most once a minute, so that most uses only read.
bool isDue(const SessionRow& session, long long now) { return now - session.refreshedAt >= kRefreshEverySeconds; }

// Upper-case digits are refused as well: the hash is taken of the text, so another spelling would
// never match.
bool isKeyText(std::string_view key) {
  if (key.size() != 2 * kKeyBytes) return false;
  for (const char c : key) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

}  // namespace

Sessions::Sessions(store::Store& store, Clock clock, long long lifetimeSeconds)
    : store_(store), clock_(std::move(clock)), lifetime_(lifetimeSeconds) {}

std::string Sessions::open(PlayerId player) {
  const std::string key = wire::hexOf(crypto::randomBytes(kKeyBytes));
  const long long now = clock_();
  store_.transaction([&] {
    // A user's ended sessions go when a new one starts, so they never pile up.
    store_.query("DELETE FROM sessions WHERE id_user = ?1 AND expires_at <= ?2", {player, now});
    store_.query("INSERT INTO sessions (key_hash, id_user, expires_at, refreshed_at) VALUES (?1, ?2, ?3, ?4)",
                 {wire::sha256Hex(key), player, now + lifetime_, now});
  });
  return key;
}

std::optional<PlayerId> Sessions::userOf(std::string_view key) {
  if (!isKeyText(key)) return std::nullopt;
  return settle(wire::sha256Hex(key), clock_());
}

std::optional<PlayerId> Sessions::settle(const std::string& hash, long long now) {
  const auto rows = store_.query(kSelectSession, {hash});
  if (rows.empty()) return std::nullopt;
  const SessionRow session = readSession(rows.front());
  if (session.expiresAt <= now) {
    // The end is tested again in the DELETE, so a key whose end another request has just moved is
    // not removed.
    store_.query("DELETE FROM sessions WHERE key_hash = ?1 AND expires_at <= ?2", {hash, now});
    return std::nullopt;
  }
  // A key refreshed at 1000 is left alone at 1059; at 1060 its end and its refresh time both move.
  if (isDue(session, now)) {
    store_.query("UPDATE sessions SET expires_at = ?1, refreshed_at = ?2 WHERE key_hash = ?3",
                 {now + lifetime_, now, hash});
  }
  return session.player;
}

bool Sessions::readAs(std::string_view key, const std::function<void(PlayerId)>& work) {
  if (!isKeyText(key)) return false;
  const std::string hash = wire::sha256Hex(key);
  const long long now = clock_();
  enum class Found { Nothing, Live, Due } found = Found::Nothing;
  store_.read([&] {
    const auto rows = store_.query(kSelectSession, {hash});
    if (rows.empty()) return;
    const SessionRow session = readSession(rows.front());
    // Due covers an ended key as well as one whose end must move; settle tells the two apart.
    found = session.expiresAt <= now || isDue(session, now) ? Found::Due : Found::Live;
    if (found == Found::Live) work(session.player);
  });
  if (found != Found::Due) return found == Found::Live;
  // An ended key goes and a live one's end moves: writes, outside the snapshot.
  const std::optional<PlayerId> player = settle(hash, now);
  if (!player) return false;
  // The first read skipped work for a due key, so work runs at most once in a call.
  store_.read([&] { work(*player); });
  return true;
}

void Sessions::endAllBut(PlayerId player, std::string_view keptKey) {
  // When keptKey matches none of the player's rows, all of the player's sessions end.
  store_.query("DELETE FROM sessions WHERE id_user = ?1 AND key_hash <> ?2", {player, wire::sha256Hex(keptKey)});
}

}  // namespace server::accounts
