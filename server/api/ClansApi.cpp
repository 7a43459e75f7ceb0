/*
 * Turns clan requests into calls on one shared Clans object, and its results into compact JSON for
 * records or plain text for changes and refusals. Handlers first pull typed fields out of the
 * body, and one that lacks a field it needs refuses before Clans is asked. Clan records, roles and
 * members are read straight through the router; the other routes go through postOwn, which hands
 * the handler its player. Changes that need only a yes or no share addChange, while founding a
 * clan and accepting an invitation register themselves because they answer with texts of their
 * own.
 */
#include "server/api/ClansApi.h"

#include <array>
#include <functional>
#include <string_view>

#include "server/api/BodyFields.h"
#include "server/core/clans/ClanTexts.h"
#include "wire/CompactJson.h"

namespace server::api {
namespace {

using wire::Json;

// A well-formed id can still name no clan, so the empty lookup becomes the refusal here, for
// lookups by id and by name alike.
Reply clanReply(clans::Clans& clans, long long clanId) {
  const auto clan = clans.clan(clanId);
  return clan ? jsonReply(wire::compact(*clan)) : textReply(kClanRefusal);
}

// An absent list is refused, but a list that is present and empty still goes out as JSON, so a
// client can tell the two apart.
Reply listReply(const std::optional<Json>& list) {
  return list ? jsonReply(wire::compact(*list)) : textReply(kClanRefusal);
}

// A flag of a role as the role editor sends it: the text "1" or "0".
std::optional<bool> flagField(const Json& body, std::string_view key) {
  // An absent text equals neither literal, so it needs no check of its own and ends as nothing, as
  // does a text such as "true".
  const std::optional<std::string> text = textField(body, key);
  if (text == "1") return true;
  if (text == "0") return false;
  return std::nullopt;
}

// The one change a "set/clan/update_role/" body carries; nothing for none, several or a bad one.
std::optional<clans::RoleChange> roleChange(const Json& body) {
  constexpr std::array<std::pair<std::string_view, clans::RoleFlag>, 3> flags{{
      {"xp", clans::RoleFlag::Xp}, {"invite", clans::RoleFlag::Invite}, {"manage", clans::RoleFlag::Manage}}};
  // Counts the keys present, whether or not their values are good. {"xp":"1","invite":"0"} gives 2
  // and yields nothing, although each value is fine; {"xp":"maybe"} gives 1 but leaves change
  // empty, which yields nothing too.
  int keys = 0;
  std::optional<clans::RoleChange> change;
  for (const auto& [key, flag] : flags) {
    if (!body.contains(key)) continue;
    // Counted before the value is read, so a bad value beside a good one still makes the body
    // ambiguous instead of being skipped.
    ++keys;
    if (const std::optional<bool> on = flagField(body, key)) change = clans::FlagChange{flag, *on};
  }
  if (body.contains("name")) {
    ++keys;
    if (const std::optional<std::string> name = textField(body, "name")) change = clans::NameChange{*name};
  }
  if (body.contains("baseRole")) {
    ++keys;
    if (const std::optional<long long> base = idField(body, "baseRole")) change = clans::BaseChange{*base};
  }
  // With several keys, change holds the last good one; the count keeps that leftover from being
  // applied.
  return keys == 1 ? change : std::nullopt;
}

// A bio is longer than the other texts a body holds.
std::optional<std::string> bioField(const Json& body) {
  const auto member = body.find("bio");
  // The type is checked before get_ref, which throws when the member is not a string.
  if (member == body.end() || !member->is_string()) return std::nullopt;
  const auto& text = member->get_ref<const std::string&>();
  // The limit is in bytes, not characters: a letter of two UTF-8 bytes counts twice. A bio of
  // exactly kMaxBioBytes passes.
  if (text.size() > clans::kMaxBioBytes) return std::nullopt;
  return text;
}

void addReadRoutes(Router& router, SessionRoutes& sessionRoutes, clans::Clans& clans) {
  // "/get/clan/" by "infoID" and "get/clan/" by "clanname" are one path once its slashes are
  // collapsed.
  router.post("/get/clan/", kClanRefusal, [&clans](const Json& body) {
    // "infoID" wins when a body has both keys. A body with neither goes on to the id branch and is
    // refused there.
    if (!body.contains("infoID") && body.contains("clanname")) {
      const std::optional<std::string> name = textField(body, "clanname");
      if (!name) return textReply(kClanRefusal);
      const std::optional<long long> id = clans.idByName(*name);
      // A usable name that no clan bears gets an answer of its own, apart from the refusal for an
      // unusable name.
      return id ? clanReply(clans, *id) : textReply(kNothingByThatName);
    }
    const std::optional<long long> id = idField(body, "infoID");
    return id ? clanReply(clans, *id) : textReply(kClanRefusal);
  });
  router.post("get/clan/roles/", kClanRefusal, [&clans](const Json& body) {
    const std::optional<long long> id = idField(body, "clanID");
    return id ? listReply(clans.roles(*id)) : textReply(kClanRefusal);
  });
  router.post("get/clan/members/", kClanRefusal, [&clans](const Json& body) {
    const std::optional<long long> id = idField(body, "clanID");
    return id ? listReply(clans.members(*id)) : textReply(kClanRefusal);
  });

  sessionRoutes.postOwn("get/clan/user_permissions", "userID", kClanRefusal,
                        [&clans](const Json& body, PlayerId player) {
                          const std::optional<long long> clan = idField(body, "clanID");
                          // A missing clan id and an absent result both become nullopt, so one
                          // test below covers them.
                          const auto permissions = clan ? clans.permissions(player, *clan) : std::nullopt;
                          return permissions ? jsonReply(wire::compact(*permissions)) : textReply(kClanRefusal);
                        });
  sessionRoutes.postOwn("get/clan/invites/", "userID", kClanRefusal, [&clans](const Json&, PlayerId player) {
    return jsonReply(wire::compact(clans.invitationsOf(player)));
  });
}

// A change by the session's player named in "userID": kClanDone when change stored it.
void addChange(SessionRoutes& sessionRoutes, std::string_view path,
               std::function<bool(const Json& body, PlayerId player)> change) {
  // The handler is called long after this function returns, so it owns change by move. The bool
  // carries no reason for a failure; a route that must tell causes apart has to register with
  // postOwn directly.
  sessionRoutes.postOwn(path, "userID", kClanRefusal, [change = std::move(change)](const Json& body, PlayerId player) {
    return textReply(change(body, player) ? kClanDone : kClanRefusal);
  });
}

void addMembershipRoutes(SessionRoutes& sessionRoutes, clans::Clans& clans) {
  sessionRoutes.postOwn("set/createclan/", "userID", kClanRefusal, [&clans](const Json& body, PlayerId player) {
    const std::optional<std::string> name = textField(body, "clanname");
    const std::optional<std::string> abbreviation = textField(body, "abbreviation");
    if (!name || !abbreviation) return textReply(kClanRefusal);
    // An empty fault means the texts may be used; otherwise the fault itself is the reply. This
    // runs before create, so badly formed texts never reach it.
    if (const std::string_view fault = clans::foundingFault(*name, *abbreviation); !fault.empty()) {
      return textReply(std::string(fault));
    }
    if (const std::optional<long long> clan = clans.create(player, *name, *abbreviation)) {
      // Founding clan 12 as "Foxes" answers "12|Foxes": the new id comes first, then the name as
      // sent.
      return textReply(std::to_string(*clan) + "|" + *name);
    }
    // Asked only after create has failed. Membership comes first, so a player in a clan who also
    // picks a taken name hears about the membership.
    return textReply(clans.clanOf(player) ? "You are already in a clan" : "Clan Name is already taken");
  });
  sessionRoutes.postOwn("set/clan/invite/accept/", "userID", kAcceptRefusal, [&clans](const Json& body, PlayerId player) {
    const std::optional<long long> clan = idField(body, "clanID");
    // The clan's name doubles as the sign of success: accept returns it, and an empty optional
    // becomes kAcceptRefusal below.
    const std::optional<std::string> name = clan ? clans.accept(player, *clan) : std::nullopt;
    return textReply(name.value_or(kAcceptRefusal));
  });
  addChange(sessionRoutes, "/set/clan/invite/", [&clans](const Json& body, PlayerId player) {
    const std::optional<long long> invited = idField(body, "invitedID");
    // The id is tested before it is dereferenced; && keeps that order here and in the changes
    // below.
    return invited && clans.inviteBy(player, *invited);
  });
  addChange(sessionRoutes, "set/clan/invite/reject/", [&clans](const Json& body, PlayerId player) {
    const std::optional<long long> clan = idField(body, "clanID");
    return clan && clans.reject(player, *clan);
  });
  addChange(sessionRoutes, "set/clan/invite/cancel/", [&clans](const Json& body, PlayerId player) {
    const std::optional<long long> invited = idField(body, "invitedID");
    const std::optional<long long> invitation = idField(body, "id_clan_invite");
    // Both ids are required: the invited player and the invitation are passed on together, next to
    // the player who cancels.
    return invited && invitation && clans.cancel(player, *invited, *invitation);
  });
  // The body is ignored, as the player alone is passed on.
  addChange(sessionRoutes, "set/clan/leave/", [&clans](const Json&, PlayerId player) { return clans.leave(player); });
  addChange(sessionRoutes, "set/clan/leave_leader/", [&clans](const Json& body, PlayerId player) {
    const std::optional<long long> successor = idField(body, "newLeaderID");
    // Unlike a plain leave, this needs a successor, and without a usable id nothing is changed.
    return successor && clans.leaveAsLeader(player, *successor);
  });
  addChange(sessionRoutes, "set/clan/disband/", [&clans](const Json&, PlayerId player) { return clans.disband(player); });
  addChange(sessionRoutes, "set/clan/remove/", [&clans](const Json& body, PlayerId player) {
    const std::optional<long long> member = idField(body, "removeID");
    return member && clans.remove(player, *member);
  });
}

void addEditingRoutes(SessionRoutes& sessionRoutes, clans::Clans& clans) {
  addChange(sessionRoutes, "set/clan/new_role", [&clans](const Json&, PlayerId player) { return clans.newRole(player); });
  addChange(sessionRoutes, "set/clan/update_role/", [&clans](const Json& body, PlayerId player) {
    const std::optional<long long> role = idField(body, "roleID");
    const std::optional<clans::RoleChange> change = roleChange(body);
    // role and change are each checked, so a good role id with two changes in the body leaves the
    // role untouched.
    return role && change && clans.updateRole(player, *role, *change);
  });
  addChange(sessionRoutes, "set/clan/delete_role/", [&clans](const Json& body, PlayerId player) {
    const std::optional<long long> role = idField(body, "roleID");
    return role && clans.deleteRole(player, *role);
  });
  addChange(sessionRoutes, "set/clan/change_role/", [&clans](const Json& body, PlayerId player) {
    const std::optional<long long> member = idField(body, "targetID");
    const std::optional<long long> role = idField(body, "roleID");
    // The argument order matters: the acting player, then the member, then the role. All three are
    // numeric ids, so a swap could compile unnoticed.
    return member && role && clans.changeRole(player, *member, *role);
  });
  addChange(sessionRoutes, "set/clan/update_bio", [&clans](const Json& body, PlayerId player) {
    const std::optional<std::string> bio = bioField(body);
    // bio is tested for presence, not content, so an empty text is passed on to updateBio.
    return bio && clans.updateBio(player, *bio);
  });
}

}  // namespace

// Only the reads need the router itself; the other two groups register through sessionRoutes
// alone.
void addClanRoutes(Router& router, SessionRoutes& sessionRoutes, clans::Clans& clans) {
  addReadRoutes(router, sessionRoutes, clans);
  addMembershipRoutes(sessionRoutes, clans);
  addEditingRoutes(sessionRoutes, clans);
}

}  // namespace server::api
