/*
 * Founds clans, reads them out as JSON and holds the steps that the other clan operations share.
 * Changes run through change(), which takes a callable that checks and writes, and undoes its
 * writes when it answers false. The small helpers for adding a member, inviting and finding a
 * user's clan open no transaction of their own, so they can be used inside such a callable. Read
 * methods answer with an empty optional when the clan or member is not found, while invitation
 * lists are just empty.
 */
#include "server/core/clans/Clans.h"

#include "server/core/NameKey.h"
#include "server/core/clans/Actor.h"
#include "server/core/clans/BaseRoles.h"
#include "server/core/clans/ClanTexts.h"
#include "server/store/RowReader.h"

namespace server::clans {
namespace {

using wire::Json;

// Rights are 0 or 1 both in the store and in the JSON, never true or false.
std::int64_t flag(bool value) { return value ? 1 : 0; }

struct ClanRow {
  long long id;
  long long hasImage;
  std::string name;
  std::string abbreviation;
  std::optional<std::string> bio;
  long long createdTime;
  long long xp;
  long long ladderRank;
  long long win;
  long long lose;
};

ClanRow readClan(const store::Row& row) {
  store::RowReader column(row);
  // The reader hands out one column after another. Braced initializers run in written order, so
  // the fields have to match the SELECT in clan() column by column; moving one alone shifts all
  // that follow.
  return ClanRow{.id = column.integer(),
                 .hasImage = column.integer(),
                 .name = column.text(),
                 .abbreviation = column.text(),
                 .bio = column.textOrNull(),
                 .createdTime = column.integer(),
                 .xp = column.integer(),
                 .ladderRank = column.integer(),
                 .win = column.integer(),
                 .lose = column.integer()};
}

struct InvitationRow {
  long long id;
  long long user;
  std::string name;
  long long xp;
};

InvitationRow readInvitation(const store::Row& row) {
  store::RowReader column(row);
  return InvitationRow{.id = column.integer(), .user = column.integer(), .name = column.text(), .xp = column.integer()};
}

}  // namespace

Clans::Clans(store::Store& store, Clock clock) : store_(store), clock_(std::move(clock)) {}

// Texts are checked before the transaction opens. An empty result covers bad texts, a founder who
// already has a clan and a name that is taken.
std::optional<long long> Clans::create(long long leaderId, std::string_view name, std::string_view abbreviation) {
  if (!foundingFault(name, abbreviation).empty()) return std::nullopt;
  std::optional<long long> created;
  change([&] {
    if (clanOf(leaderId)) return false;
    // Uniqueness rests on name_key, not on the name as typed. On a conflict no row comes back, so
    // created stays empty and the change is refused.
    created = store::onlyInteger(store_.query(
        "INSERT INTO clans (name, name_key, abbreviation, created_time) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (name_key) DO NOTHING RETURNING id_clan",
        {std::string(name), nameKey(name), std::string(abbreviation), clock_()}));
    if (!created) return false;
    // Parameter 2 fills both id_role and role_base, so a base role stands on itself: Captain gets
    // 3 and 3. These rows must exist for actorOf() to find any member, as it joins on them, and
    // they make the first custom role's id 6.
    for (const BaseRole& role : kBaseRoles) {
      store_.query(
          "INSERT INTO clan_roles (id_clan, id_role, role_base, role_name, can_disband, can_manage, can_xp, "
          "can_invite) VALUES (?1, ?2, ?2, ?3, ?4, ?5, ?6, ?7)",
          {*created, role.id, std::string(role.name), flag(role.canDisband), flag(role.canManage), flag(role.canXp),
           flag(role.canInvite)});
    }
    // Refused when the leader has joined a clan meanwhile: then the clan is not made.
    if (!addMember(*created, leaderId, kLeaderRole)) {
      // The rollback undoes the rows but not this variable, which would otherwise return the id of
      // a clan that does not exist.
      created.reset();
      return false;
    }
    // The founder is now a member, so invitations from other clans are of no more use.
    store_.query("DELETE FROM clan_invites WHERE id_user = ?1", {leaderId});
    return true;
  });
  return created;
}

// A conflict with an existing row is no error: nothing is inserted, RETURNING yields no row and
// the result is false. Callers have to check it, since an earlier clanOf() may no longer hold.
bool Clans::addMember(long long clanId, long long userId, int baseRole) {
  return !store_
              .query("INSERT INTO clan_members (id_user, id_clan, id_role, joined_time) VALUES (?1, ?2, ?3, ?4) "
                     "ON CONFLICT DO NOTHING RETURNING id_user",
                     {userId, clanId, baseRole, clock_()})
              .empty();
}

// Checks neither rights nor whether the user has a clan; inviteBy() does both first. False means
// that no row was added.
bool Clans::invite(long long clanId, long long userId, long long invitedBy) {
  return !store_
              .query("INSERT INTO clan_invites (id_clan, id_user, invited_by, created_time) VALUES (?1, ?2, ?3, ?4) "
                     "ON CONFLICT DO NOTHING RETURNING id_clan_invite",
                     {clanId, userId, invitedBy, clock_()})
              .empty();
}

std::optional<long long> Clans::clanOf(long long userId) {
  return store::onlyInteger(store_.query("SELECT id_clan FROM clan_members WHERE id_user = ?1", {userId}));
}

// Searches by the same key create() stores, so different spellings that share a key lead to the
// same clan.
std::optional<long long> Clans::idByName(std::string_view name) {
  return store::onlyInteger(store_.query("SELECT id_clan FROM clans WHERE name_key = ?1", {nameKey(name)}));
}

std::optional<Json> Clans::clan(long long clanId) {
  const auto rows = store_.query(
      "SELECT id_clan, has_image, name, abbreviation, bio, created_time, xp, ladder_rank, win, lose "
      "FROM clans WHERE id_clan = ?1",
      {clanId});
  if (rows.empty()) return std::nullopt;
  const ClanRow row = readClan(rows.front());
  Json clan = Json::object();
  clan["id_clan"] = row.id;
  clan["hasImage"] = row.hasImage;
  clan["name"] = row.name;
  clan["abbreviation"] = row.abbreviation;
  // A clan without a bio has the member with null instead of lacking it.
  clan["bio"] = row.bio ? Json(*row.bio) : Json();
  clan["created_time"] = row.createdTime;
  clan["xp"] = row.xp;
  clan["ladder_rank"] = row.ladderRank;
  clan["win"] = row.win;
  clan["lose"] = row.lose;
  return clan;
}

std::optional<Json> Clans::permissions(long long userId, long long clanId) {
  const std::optional<Actor> member = actorOf(store_, userId);
  // Another clan's id gives the same empty answer as having no clan, so nobody gets rights or
  // invitations for a clan they are not in.
  if (!member || member->clan != clanId) return std::nullopt;
  Json permissions = Json::object();
  // Rank comes from the base role, but the rights below may be a custom role's, so the two need
  // not fit the table of base roles.
  permissions["role_base"] = member->baseRole;
  permissions["can_disband"] = flag(member->canDisband);
  permissions["can_manage"] = flag(member->canManage);
  permissions["can_xp"] = flag(member->canXp);
  permissions["can_invite"] = flag(member->canInvite);
  // Null means the member may not invite; an empty array means it may, but nothing is pending.
  permissions["invites"] = member->canInvite ? pendingInvitations(clanId) : Json();
  return permissions;
}

std::optional<Json> Clans::roles(long long clanId) {
  std::optional<Json> roles;
  store_.read([&] {
    const auto rows = store_.query(
        "SELECT id_role, role_base, role_name, can_xp, can_invite, can_manage FROM clan_roles WHERE id_clan = ?1 "
        "ORDER BY id_role",
        {clanId});
    // Every clan is founded with its base roles, so no rows means there is no such clan, and the
    // result stays empty.
    if (rows.empty()) return;
    roles = Json::array();
    for (const store::Row& row : rows) {
      store::RowReader column(row);
      const long long id = column.integer();
      Json role = Json::object();
      role["id_role_base"] = column.integer();
      role["role_name"] = column.text();
      // Only a clan's own roles carry this member. Base role 3 gives just id_role_base 3, while
      // custom role 6 on base 3 gives id_role_base 3 and id_custom_role 6.
      if (id > kLeaderRole) role["id_custom_role"] = id;
      role["can_xp"] = column.integer();
      role["can_invite"] = column.integer();
      role["can_manage"] = column.integer();
      roles->push_back(std::move(role));
    }
  });
  return roles;
}

std::optional<Json> Clans::members(long long clanId) {
  std::optional<Json> members;
  store_.read([&] {
    // Tells an unknown clan, which returns nothing, from one whose list happens to be empty. Both
    // queries run inside one read.
    if (store_.query("SELECT id_clan FROM clans WHERE id_clan = ?1", {clanId}).empty()) return;
    members = Json::array();
    // The leader comes first because 5 is the highest base role. Within a role the
    // longest-standing member leads, and the user id settles equal join times, so the order is
    // stable.
    const auto rows = store_.query(
        "SELECT m.id_user, u.name, u.xp, m.joined_time, m.contribution, m.id_role, m.id_custom_role "
        "FROM clan_members m JOIN users u ON u.id_user = m.id_user WHERE m.id_clan = ?1 "
        "ORDER BY m.id_role DESC, m.joined_time, m.id_user",
        {clanId});
    for (const store::Row& row : rows) {
      // Each call moves on to the next column, so these lines must keep the order of the SELECT.
      store::RowReader column(row);
      Json member = Json::object();
      member["id_user"] = column.integer();
      member["name"] = column.text();
      member["xp"] = column.integer();
      member["joined_time"] = column.integer();
      member["contribution"] = column.integer();
      member["id_role"] = column.integer();
      const std::optional<std::int64_t> custom = column.integerOrNull();
      member["id_custom_role"] = custom ? Json(*custom) : Json();
      members->push_back(std::move(member));
    }
  });
  return members;
}

// The view of the invited user: name and xp are the clan's. Without invitations it is an empty
// array, not null.
Json Clans::invitationsOf(long long userId) {
  Json invitations = Json::array();
  const auto rows = store_.query(
      "SELECT c.id_clan, c.name, c.xp FROM clan_invites i JOIN clans c ON c.id_clan = i.id_clan "
      "WHERE i.id_user = ?1 ORDER BY i.id_clan_invite",
      {userId});
  for (const store::Row& row : rows) {
    store::RowReader column(row);
    Json invitation = Json::object();
    invitation["id_clan"] = column.integer();
    invitation["name"] = column.text();
    invitation["xp"] = column.integer();
    invitations.push_back(std::move(invitation));
  }
  return invitations;
}

// The view of the clan: name and xp are the invited user's. The invitation id and user id listed
// here are the pair that cancel() takes. The caller has to check the invite right, as
// permissions() does.
Json Clans::pendingInvitations(long long clanId) {
  Json invitations = Json::array();
  const auto rows = store_.query(
      "SELECT i.id_clan_invite, i.id_user, u.name, u.xp FROM clan_invites i JOIN users u ON u.id_user = i.id_user "
      "WHERE i.id_clan = ?1 ORDER BY i.id_clan_invite",
      {clanId});
  for (const store::Row& row : rows) {
    const InvitationRow invitation = readInvitation(row);
    invitations.push_back(
        Json{{"id_clan_invite", invitation.id}, {"id_user", invitation.user}, {"name", invitation.name}, {"xp", invitation.xp}});
  }
  return invitations;
}

namespace {

// Thrown to roll a refused change back.
struct Refused {};

}  // namespace

// Runs decide inside a transaction and returns its answer. Throwing is how a refusal leaves the
// transaction, so a callable may write first and still refuse: when create() fails to add the
// leader, the clan and its five roles vanish again. Variables the callable has set outside are not
// restored. Only Refused is caught, so a store error goes on to the caller and is not mistaken for
// a refusal.
bool Clans::change(const std::function<bool()>& decide) {
  try {
    store_.transaction([&] {
      if (!decide()) throw Refused{};
    });
    return true;
  } catch (const Refused&) {
    return false;
  }
}

}  // namespace server::clans
