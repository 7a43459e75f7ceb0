/*
 * Holds the database schema as a fixed list of SQL scripts, from the version table through
 * accounts, clans, matches and log-in limits to rankings and news. Nothing here touches a
 * database: the caller gets the list and runs the scripts from first to last. The order matters,
 * because later scripts reference users and matches from earlier ones, and the ranking indexes
 * cover columns created with the accounts. Much of the clean-up lives in the schema too: where
 * foreign keys are enforced, ON DELETE CASCADE removes the dependent rows of a deleted user, clan
 * or match.
 */
#include "server/store/Migrations.h"

namespace server::store {

// Some table rules decide the order in which callers must write. A clan_members row points at
// clan_roles by clan and role together, so a member with role 1 in clan 7 needs the row (7, 1) in
// clan_roles first. A null id_custom_role skips its check, as SQL does for a composite key with a
// null part. Those two references have no cascade, so a role still held by a member cannot be
// deleted alone. Deleting a user who sent an invite keeps the invite and sets invited_by to null,
// while deleting the invited user removes it.
const std::vector<Migration>& migrations() {
  // Built once, on the first call, and C++ makes that safe when several threads call at the same
  // moment. The sql views point into string literals, which live as long as the program, so no
  // text is copied or freed; a script put together in a temporary string would leave its view
  // dangling. The raw strings end only at the marker with sql in it, so quotes and brackets inside
  // a script need no escaping. The statements create without IF NOT EXISTS, so running a script
  // twice on one database fails: a later schema change belongs in a new entry, not in one already
  // applied.
  static const std::vector<Migration> all{
      {1, R"sql(
        CREATE TABLE schema_version (
          version INTEGER PRIMARY KEY,
          applied_at INTEGER NOT NULL
        );
      )sql"},
      // Accounts, their sessions and log-in proofs, what each player owns, and clans.
      {2, R"sql(
        CREATE TABLE users (
          id_user INTEGER PRIMARY KEY,
          name TEXT NOT NULL,
          name_key TEXT NOT NULL UNIQUE,      -- the name in lower case: names are unique without case
          password_digest TEXT NOT NULL,      -- sealed with the server's secret key
          register_time INTEGER NOT NULL,
          has_image INTEGER NOT NULL DEFAULT 0,
          team TEXT NOT NULL DEFAULT '0|0|0',
          user_level INTEGER NOT NULL DEFAULT 1,
          user_title INTEGER NOT NULL DEFAULT 0,
          xp INTEGER NOT NULL DEFAULT 0,
          hide_team INTEGER NOT NULL DEFAULT 0,
          ladder_rank INTEGER NOT NULL DEFAULT 0,
          win INTEGER NOT NULL DEFAULT 0,
          lose INTEGER NOT NULL DEFAULT 0,
          streak INTEGER NOT NULL DEFAULT 0,
          highest_streak INTEGER NOT NULL DEFAULT 0,
          highest_level INTEGER NOT NULL DEFAULT 1
        );
        CREATE TABLE user_characters (
          id_user INTEGER NOT NULL REFERENCES users (id_user) ON DELETE CASCADE,
          id_character INTEGER NOT NULL,
          PRIMARY KEY (id_user, id_character)
        );
        CREATE TABLE user_missions (
          id_user INTEGER NOT NULL REFERENCES users (id_user) ON DELETE CASCADE,
          id_mission INTEGER NOT NULL,
          PRIMARY KEY (id_user, id_mission)
        );
        CREATE TABLE user_mission_goals (
          id_user INTEGER NOT NULL REFERENCES users (id_user) ON DELETE CASCADE,
          id_mission_goal INTEGER NOT NULL,
          amount INTEGER NOT NULL,
          PRIMARY KEY (id_user, id_mission_goal)
        );
        CREATE TABLE user_titles (
          id_user INTEGER NOT NULL REFERENCES users (id_user) ON DELETE CASCADE,
          id_title INTEGER NOT NULL,
          PRIMARY KEY (id_user, id_title)
        );
        CREATE TABLE sessions (
          key_hash TEXT PRIMARY KEY,          -- SHA-256 of the key: the key itself is never kept
          id_user INTEGER NOT NULL REFERENCES users (id_user) ON DELETE CASCADE,
          expires_at INTEGER NOT NULL,
          refreshed_at INTEGER NOT NULL
        );
        CREATE INDEX sessions_by_user ON sessions (id_user);
        CREATE TABLE login_proofs (
          id_user INTEGER NOT NULL REFERENCES users (id_user) ON DELETE CASCADE,
          proof TEXT NOT NULL,
          expires_at INTEGER NOT NULL,
          PRIMARY KEY (id_user, proof)
        );
        CREATE INDEX login_proofs_by_expiry ON login_proofs (expires_at);

        CREATE TABLE clans (
          id_clan INTEGER PRIMARY KEY,
          name TEXT NOT NULL,
          name_key TEXT NOT NULL UNIQUE,
          abbreviation TEXT NOT NULL,
          bio TEXT,
          created_time INTEGER NOT NULL,
          has_image INTEGER NOT NULL DEFAULT 0,
          xp INTEGER NOT NULL DEFAULT 0,
          ladder_rank INTEGER NOT NULL DEFAULT 0,
          win INTEGER NOT NULL DEFAULT 0,
          lose INTEGER NOT NULL DEFAULT 0
        );
        -- Roles 1 to 5 are the base roles every clan has; a clan's own roles take ids above 5.
        CREATE TABLE clan_roles (
          id_clan INTEGER NOT NULL REFERENCES clans (id_clan) ON DELETE CASCADE,
          id_role INTEGER NOT NULL,
          role_base INTEGER NOT NULL CHECK (role_base BETWEEN 1 AND 5),
          role_name TEXT NOT NULL,
          can_disband INTEGER NOT NULL DEFAULT 0,
          can_manage INTEGER NOT NULL DEFAULT 0,
          can_xp INTEGER NOT NULL DEFAULT 0,
          can_invite INTEGER NOT NULL DEFAULT 0,
          PRIMARY KEY (id_clan, id_role)
        );
        -- A player belongs to one clan at most.
        CREATE TABLE clan_members (
          id_user INTEGER PRIMARY KEY REFERENCES users (id_user) ON DELETE CASCADE,
          id_clan INTEGER NOT NULL REFERENCES clans (id_clan) ON DELETE CASCADE,
          id_role INTEGER NOT NULL CHECK (id_role BETWEEN 1 AND 5),
          id_custom_role INTEGER,
          contribution INTEGER NOT NULL DEFAULT 0,
          joined_time INTEGER NOT NULL,
          FOREIGN KEY (id_clan, id_role) REFERENCES clan_roles (id_clan, id_role),
          FOREIGN KEY (id_clan, id_custom_role) REFERENCES clan_roles (id_clan, id_role)
        );
        CREATE INDEX clan_members_by_clan ON clan_members (id_clan);
        CREATE TABLE clan_invites (
          id_clan_invite INTEGER PRIMARY KEY,
          id_clan INTEGER NOT NULL REFERENCES clans (id_clan) ON DELETE CASCADE,
          id_user INTEGER NOT NULL REFERENCES users (id_user) ON DELETE CASCADE,
          invited_by INTEGER REFERENCES users (id_user) ON DELETE SET NULL,
          created_time INTEGER NOT NULL,
          UNIQUE (id_clan, id_user)
        );
      )sql"},
      // Searches for a match and the matches they made. A player has one search at most and
      // one running match at most (the primary keys hold it against racing requests).
      {3, R"sql(
        CREATE TABLE match_searches (
          id_user INTEGER PRIMARY KEY REFERENCES users (id_user) ON DELETE CASCADE,
          match_type INTEGER NOT NULL CHECK (match_type BETWEEN 0 AND 2),
          user_level INTEGER NOT NULL,        -- taken from the account at entry
          opponent INTEGER REFERENCES users (id_user) ON DELETE CASCADE,  -- private: the named player
          entered_at INTEGER NOT NULL,
          polled_at INTEGER NOT NULL          -- a search not polled for a while is dropped
        );
        CREATE INDEX match_searches_by_kind ON match_searches (match_type, entered_at);
        CREATE INDEX match_searches_by_poll ON match_searches (polled_at);
        CREATE TABLE matches (
          id_match INTEGER PRIMARY KEY,
          match_type INTEGER NOT NULL CHECK (match_type BETWEEN 0 AND 2),
          turn INTEGER NOT NULL,
          turn_start_time INTEGER NOT NULL,
          created_time INTEGER NOT NULL,
          state TEXT NOT NULL                 -- the match state as compact JSON
        );
        -- The players of running matches: a match leaves it when it ends.
        CREATE TABLE match_players (
          id_user INTEGER PRIMARY KEY REFERENCES users (id_user) ON DELETE CASCADE,
          id_match INTEGER NOT NULL REFERENCES matches (id_match) ON DELETE CASCADE,
          slot INTEGER NOT NULL CHECK (slot BETWEEN 0 AND 1),
          UNIQUE (id_match, slot)
        );
      )sql"},
      // Wrong log-ins counted per account and per address, to slow down guessing.
      {4, R"sql(
        CREATE TABLE login_failures (
          scope TEXT PRIMARY KEY,             -- "user:ID" or "address:IP"
          failures INTEGER NOT NULL,          -- in a row, forgotten after a quiet while
          last_failure INTEGER NOT NULL,
          locked_until INTEGER NOT NULL       -- no log-in of the scope is tried before this time
        );
      )sql"},
      // What a match leaves behind: its chat, each player's ended match until the player
      // searches again, and one history row per match.
      {5, R"sql(
        CREATE TABLE match_messages (
          id_match INTEGER NOT NULL REFERENCES matches (id_match) ON DELETE CASCADE,
          seq INTEGER NOT NULL,
          message_id TEXT NOT NULL,           -- as the sender gave it: its user id, "_", a time
          from_user INTEGER NOT NULL,
          content TEXT NOT NULL,
          PRIMARY KEY (id_match, seq),
          UNIQUE (id_match, message_id)
        );
        CREATE TABLE match_endings (
          id_user INTEGER PRIMARY KEY REFERENCES users (id_user) ON DELETE CASCADE,
          id_match INTEGER NOT NULL REFERENCES matches (id_match) ON DELETE CASCADE
        );
        CREATE TABLE match_history (
          id_match INTEGER PRIMARY KEY REFERENCES matches (id_match) ON DELETE CASCADE,
          match_type INTEGER NOT NULL CHECK (match_type BETWEEN 0 AND 2),
          first_user INTEGER NOT NULL,
          second_user INTEGER NOT NULL,
          first_team TEXT NOT NULL,           -- character ids joined by "|", in slot order
          second_team TEXT NOT NULL,
          winner INTEGER NOT NULL,
          xp_gained INTEGER NOT NULL DEFAULT 0,  -- ladder: by the winner
          xp_lost INTEGER NOT NULL DEFAULT 0,    -- ladder: by the loser
          ended_time INTEGER NOT NULL
        );
        CREATE INDEX match_history_by_first ON match_history (first_user, ended_time);
        CREATE INDEX match_history_by_second ON match_history (second_user, ended_time);
      )sql"},
      // The rankings read each list from its own index, so a top list costs the same for any
      // number of players; and the news items.
      {9, R"sql(
        CREATE INDEX users_by_xp ON users (xp DESC, id_user);
        CREATE INDEX users_by_streak ON users (streak DESC, id_user);
        CREATE INDEX users_by_highest_level ON users (highest_level DESC, id_user);
        CREATE INDEX users_by_highest_streak ON users (highest_streak DESC, id_user);
        CREATE INDEX clans_by_xp ON clans (xp DESC, id_clan);
        CREATE TABLE news (
          id_news INTEGER PRIMARY KEY,
          time INTEGER NOT NULL,              -- publication, Unix seconds
          title TEXT NOT NULL,
          author TEXT NOT NULL,
          content TEXT NOT NULL
        );
      )sql"},
  };
  // The reference stays valid until the program ends, so callers may keep it without copying.
  // Match rows are the parent of what a match leaves behind: deleting one also deletes its
  // messages, endings and history, so it has to stay while its history is wanted. The user ids in
  // match_history carry no reference, so a history row outlives a deleted account and its ids may
  // name no user. In the ranking indexes the id settles ties: players 3 and 7 with 500 xp each are
  // read as 3, then 7, which keeps the order of a list stable between reads.
  return all;
}

}  // namespace server::store
