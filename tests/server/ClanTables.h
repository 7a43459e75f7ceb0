/*
 * Gives the clan tests two tools: a text dump that shows whether an action touched the clan
 * tables, and a set of expectations that must hold whenever a change is complete. The dump is
 * compared before and after an action; the expectations look at the current state alone. Both read
 * the store directly, so they don't depend on the clan code under test.
 */
#pragma once
// The clan tables of a store as one text, and a check of what must hold in them after
// every change.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "server/store/Store.h"

// A name as shown in markup: one to maxChars characters, no "|" and no markup.
inline bool isPlainName(const std::string& name, std::size_t maxChars) {
  std::size_t chars = 0;
  // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are skipped.
  // "é" is C3 A9, where C3 counts and A9 doesn't, giving 1.
  for (const char c : name) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return chars >= 1 && chars <= maxChars && name.find_first_of("|[]<>\n") == std::string::npos;
}

// No markup in a bio but web links.
inline bool isLinkOnlyBio(const std::string& bio) {
  if (bio.find_first_of("<>") != std::string::npos) return false;
  // Every "[" has to begin one of the three accepted tags, so "[b]" fails at its first bracket. A
  // bio without brackets passes, even an empty one.
  for (std::size_t at = bio.find('['); at != std::string::npos; at = bio.find('[', at + 1)) {
    const std::string_view tag = std::string_view(bio).substr(at);
    if (!tag.starts_with("[url=http://") && !tag.starts_with("[url=https://") && !tag.starts_with("[/url]")) {
      return false;
    }
  }
  return true;
}

// Sorting by key makes equal contents give equal text, whatever order the rows are stored in. NULL
// is written out, so a bio not yet set differs from an empty one.
inline std::string clanTables(server::store::Store& store) {
  std::string dump;
  for (const char* query : {
           "SELECT * FROM clans ORDER BY id_clan",
           "SELECT * FROM clan_roles ORDER BY id_clan, id_role",
           "SELECT * FROM clan_members ORDER BY id_user",
           "SELECT * FROM clan_invites ORDER BY id_clan_invite",
       }) {
    dump += std::string(query) + "\n";
    for (const auto& row : store.query(query)) {
      for (std::size_t i = 0; i < row.columns.size(); ++i) dump += (row.isNull(i) ? "NULL" : row.text(i)) + ",";
      dump += "\n";
    }
  }
  return dump;
}

inline void expectClanInvariants(server::store::Store& store) {
  // The queries count offending rows, so zero is the expected result throughout.
  const auto count = [&](const char* query) { return store.query(query).front().integer(0); };
  EXPECT_EQ(count("SELECT count(*) FROM clans c WHERE (SELECT count(*) FROM clan_members m "
                  "WHERE m.id_clan = c.id_clan AND m.id_role = 5) <> 1"),
            0)
      << "one leader per clan";
  // The left join keeps members whose custom role doesn't exist in their own clan; they show up
  // with a null id_role. Numbers up to 5 are base roles and may not serve as custom ones.
  EXPECT_EQ(count("SELECT count(*) FROM clan_members m LEFT JOIN clan_roles r ON r.id_clan = m.id_clan "
                  "AND r.id_role = m.id_custom_role WHERE m.id_custom_role IS NOT NULL "
                  "AND (r.id_role IS NULL OR r.role_base <> m.id_role OR r.id_role <= 5)"),
            0)
      << "a member's custom role stands on the member's base role";
  EXPECT_EQ(count("SELECT count(*) FROM clan_roles WHERE id_role <= 5 AND role_base <> id_role"), 0);
  EXPECT_EQ(count("SELECT count(*) FROM clans c WHERE (SELECT count(*) FROM clan_roles r "
                  "WHERE r.id_clan = c.id_clan AND r.id_role <= 5) <> 5"),
            0)
      << "every clan keeps its five base roles";
  // Compares two truth values, so it catches a role on base 5 without the right as well as a lower
  // role that has it.
  EXPECT_EQ(count("SELECT count(*) FROM clan_roles WHERE (can_disband = 1) <> (role_base = 5)"), 0)
      << "the disband right goes with base role 5";
  EXPECT_EQ(count("SELECT count(*) FROM clan_invites i JOIN clan_members m ON m.id_user = i.id_user"), 0)
      << "a member has no pending invitations";
  EXPECT_EQ(count("SELECT count(*) FROM clan_roles r LEFT JOIN clans c ON c.id_clan = r.id_clan "
                  "WHERE c.id_clan IS NULL"),
            0);
  for (const auto& row : store.query("SELECT name, abbreviation, bio FROM clans")) {
    EXPECT_TRUE(isPlainName(row.text(0), 30)) << row.text(0);
    EXPECT_TRUE(isPlainName(row.text(1), 5)) << row.text(1);
    if (!row.isNull(2)) {
      EXPECT_TRUE(isLinkOnlyBio(row.text(2))) << row.text(2);
    }
  }
  for (const auto& row : store.query("SELECT role_name FROM clan_roles")) {
    EXPECT_TRUE(isPlainName(row.text(0), 30)) << row.text(0);
  }
}
