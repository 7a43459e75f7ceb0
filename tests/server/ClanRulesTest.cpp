/*
 * Checks who may do what in a clan by running a long table of attempted actions against one fixed
 * cast of players. Each entry of matrix() pairs an action with its expected outcome, and the first
 * test runs it in a newly built ClanWorld, comparing the clan tables before and after. Accepted
 * changes must also leave the tables consistent, as expectClanInvariants defines it. Two further
 * tests follow sequences that a single action can't show: a leader on a custom role, and a
 * handover followed by a new member joining.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AccountWorld.h"
#include "ClanTables.h"
#include "wire/CompactJson.h"

namespace {

using server::clans::BaseChange;
using server::clans::Clans;
using server::clans::FlagChange;
using server::clans::NameChange;
using server::clans::RoleFlag;

// Two clans and two players without one.
// Lantern Watch: Lead (Clan Leader, 5); Cap4 (Leader, 4: manage, invite); Ward4 (custom
// role 9 "Warden" on 4: manage, invite); Stew3 (custom role 6 "Steward" on 3: manage
// only); Cap3 (Captain, 3: invite); Mem2 (custom role 7 "Scout" on 2, no rights); Trial1
// (Trial, 1). Role 8 "Founder" stands on 5 and nobody holds it. Lantern has invited Olin.
// Ember Court: Ember5 (leader), Ember2 (custom role 10 "Ash" on 2).
// Olin and Pell have no clan.
struct ClanWorld : AccountWorld {
  // Everybody is admitted first, because founding, joining and inviting all look up user ids by
  // name. The numbers passed to role() and member() have to stay in step with the cast described
  // above, since the expectations in matrix() are worked out from it.
  ClanWorld() {
    for (const char* name : {"Lead", "Cap4", "Ward4", "Stew3", "Cap3", "Mem2", "Trial1", "Ember5", "Ember2", "Olin",
                             "Pell"}) {
      ids[name] = admit(name).userId;
    }
    // Founding makes the founder the leader, so Lead and Ember5 get no member() call. The result
    // is dereferenced at once: the setup relies on both foundings succeeding.
    lantern = *clans.create(id("Lead"), "Lantern Watch", "LW");
    ember = *clans.create(id("Ember5"), "Ember Court", "EC");
    role(lantern, 6, 3, "Steward", 0, 1, 0, 0);
    role(lantern, 7, 2, "Scout", 0, 0, 0, 0);
    // The four flags are disband, manage, xp and invite. Founder has the disband flag because it
    // stands on base role 5; expectClanInvariants demands that the two go together.
    role(lantern, 8, 5, "Founder", 1, 1, 1, 1);
    role(lantern, 9, 4, "Warden", 0, 1, 1, 1);
    role(ember, 10, 2, "Ash", 0, 0, 0, 0);
    member(lantern, "Cap4", 4);
    member(lantern, "Ward4", 4, 9);
    member(lantern, "Stew3", 3, 6);
    member(lantern, "Cap3", 3);
    member(lantern, "Mem2", 2, 7);
    member(lantern, "Trial1", 1);
    member(ember, "Ember2", 2, 10);
    EXPECT_TRUE(clans.invite(lantern, id("Olin"), id("Lead")));
    // This is the sole invitation in the new store, so the first row is Olin's. Its id is kept
    // because cancel() takes the invitation's id besides the two players.
    olinInvitation = store.query("SELECT id_clan_invite FROM clan_invites").front().integer(0);
  }

  // at() throws on a name missing from the cast, so a misspelt name stops the case instead of
  // passing as an unknown player, which a refusal case would accept.
  long long id(const std::string& name) { return ids.at(name); }

  // Writes the row directly, so that a role can have a chosen number and flags in one step,
  // without an actor whose rights would be checked. Nothing here checks the values: base and
  // disband must agree with the invariants.
  void role(long long clan, int id, int base, const char* name, int disband, int manage, int xp, int invite) {
    store.query(
        "INSERT INTO clan_roles (id_clan, id_role, role_base, role_name, can_disband, can_manage, can_xp, can_invite) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
        {clan, id, base, std::string(name), disband, manage, xp, invite});
  }
  // The base role goes through addMember, the custom role straight into the table. When custom is
  // given, base must equal that role's role_base: Ward4 is added with 4 and 9, and role 9 stands
  // on 4. Without custom the column keeps what addMember stored.
  void member(long long clan, const std::string& name, int base, std::optional<int> custom = std::nullopt) {
    EXPECT_TRUE(clans.addMember(clan, id(name), base));
    if (custom) store.query("UPDATE clan_members SET id_custom_role = ?1 WHERE id_user = ?2", {*custom, id(name)});
  }

  std::map<std::string, long long> ids;
  long long lantern = 0;
  long long ember = 0;
  long long olinInvitation = 0;
};

// One attempted action. The flag stored states two things at once: what act must return, and
// whether the clan tables must differ afterwards.
struct Case {
  std::string what;
  std::function<bool(ClanWorld&)> act;
  bool stored;
};

// Like the builders below, this captures its arguments by value, because the lambda runs long
// after the references have ended. Ids are looked up when the action runs, in the world it is
// given, as no world exists while the table is being built.
Case removes(const std::string& actor, const std::string& member, bool stored) {
  return {actor + " removes " + member, [=](ClanWorld& w) { return w.clans.remove(w.id(actor), w.id(member)); },
          stored};
}
Case gives(const std::string& actor, const std::string& member, long long role, bool stored) {
  return {actor + " gives " + member + " role " + std::to_string(role),
          [=](ClanWorld& w) { return w.clans.changeRole(w.id(actor), w.id(member), role); }, stored};
}
Case leaves(const std::string& actor, bool stored) {
  return {actor + " leaves", [=](ClanWorld& w) { return w.clans.leave(w.id(actor)); }, stored};
}
Case handsOver(const std::string& actor, const std::string& successor, bool stored) {
  return {actor + " hands over to " + successor,
          [=](ClanWorld& w) { return w.clans.leaveAsLeader(w.id(actor), w.id(successor)); }, stored};
}
Case disbands(const std::string& actor, bool stored) {
  return {actor + " disbands", [=](ClanWorld& w) { return w.clans.disband(w.id(actor)); }, stored};
}
Case makesRole(const std::string& actor, bool stored) {
  return {actor + " makes a role", [=](ClanWorld& w) { return w.clans.newRole(w.id(actor)); }, stored};
}
// One call carries one change: a name, a base role or a single flag. The text in how is used for
// the trace alone and has no effect on the outcome.
Case edits(const std::string& actor, long long role, server::clans::RoleChange change, const std::string& how,
           bool stored) {
  return {actor + " edits role " + std::to_string(role) + ": " + how,
          [=](ClanWorld& w) { return w.clans.updateRole(w.id(actor), role, change); }, stored};
}
Case deletes(const std::string& actor, long long role, bool stored) {
  return {actor + " deletes role " + std::to_string(role),
          [=](ClanWorld& w) { return w.clans.deleteRole(w.id(actor), role); }, stored};
}
// The trace shows the first 40 characters, which keeps the bios of 1000 and 1001 characters from
// flooding a failure message.
Case writesBio(const std::string& actor, const std::string& bio, bool stored) {
  return {actor + " writes the bio " + bio.substr(0, 40),
          [=](ClanWorld& w) { return w.clans.updateBio(w.id(actor), bio); }, stored};
}
Case invites(const std::string& actor, const std::string& invited, bool stored) {
  return {actor + " invites " + invited, [=](ClanWorld& w) { return w.clans.inviteBy(w.id(actor), w.id(invited)); },
          stored};
}
// accept() gives an optional, not a bool, so success is read from whether it holds a value. The
// clan is picked through a flag because clan ids exist only once a world is built.
Case accepts(const std::string& actor, bool ofLantern, bool stored) {
  return {actor + (ofLantern ? " accepts Lantern" : " accepts Ember"),
          [=](ClanWorld& w) { return w.clans.accept(w.id(actor), ofLantern ? w.lantern : w.ember).has_value(); },
          stored};
}
Case rejects(const std::string& actor, bool ofLantern, bool stored) {
  return {actor + (ofLantern ? " rejects Lantern" : " rejects Ember"),
          [=](ClanWorld& w) { return w.clans.reject(w.id(actor), ofLantern ? w.lantern : w.ember); }, stored};
}
// The invitation id passed is Olin's whoever is named as invited. "Lead cancels the invitation of
// Pell" therefore pairs a real invitation with the wrong player, and must be refused. Cancelling
// takes both manage and invite: Cap3 has just invite, Stew3 just manage, and both are refused.
Case cancels(const std::string& actor, const std::string& invited, bool stored) {
  return {actor + " cancels the invitation of " + invited,
          [=](ClanWorld& w) { return w.clans.cancel(w.id(actor), w.id(invited), w.olinInvitation); }, stored};
}
Case founds(const std::string& actor, const std::string& name, const std::string& abbreviation, bool stored) {
  return {actor + " founds " + name + " (" + abbreviation + ")",
          [=](ClanWorld& w) { return w.clans.create(w.id(actor), name, abbreviation).has_value(); }, stored};
}

FlagChange on(RoleFlag flag) { return {flag, true}; }
FlagChange off(RoleFlag flag) { return {flag, false}; }

// Most refusals sit beside an accepted case that differs in one point, so a changed rule shows
// which point moved. Cap4 (4) may give role 6, which stands on 3, but not role 9, which stands on
// 4. Stew3 (3) may remove Mem2 (2) but not Cap3 (3). Cap3 may not remove Trial1 although 1 is
// below 3, because it lacks manage.
std::vector<Case> matrix() {
  // Short names keep the outcome column readable. An entry marked yes must really alter a row:
  // switching on the invite flag of role 6 works because it starts at 0, while switching on its
  // manage flag, already 1, would leave the tables equal and fail the test.
  const bool yes = true;
  const bool no = false;
  // Some outcomes depend on who holds a role. Role 8 may drop to base 4 since nobody holds it, but
  // role 6 may not rise to 5, as Stew3 holds it and the clan would have two leaders. Limits are
  // tried on both sides: names of 30 and 31 characters, bios of 1000 and 1001. Olin is refused a
  // second invitation from Lantern, yet Ember may still invite him.
  return {
      // Removing: the leader anybody else; a manager those below its base role.
      removes("Lead", "Cap4", yes), removes("Lead", "Trial1", yes), removes("Lead", "Lead", no),
      removes("Lead", "Ember2", no), removes("Lead", "Olin", no), removes("Cap4", "Cap3", yes),
      removes("Cap4", "Stew3", yes), removes("Cap4", "Ward4", no), removes("Cap4", "Lead", no),
      removes("Ward4", "Cap4", no), removes("Stew3", "Mem2", yes), removes("Stew3", "Cap3", no),
      removes("Cap3", "Trial1", no), removes("Mem2", "Trial1", no), removes("Olin", "Trial1", no),
      removes("Ember5", "Trial1", no),
      // Roles: below the actor's own base role, base role 5 only among the leader's roles.
      gives("Lead", "Trial1", 2, yes), gives("Lead", "Trial1", 6, yes), gives("Lead", "Trial1", 4, yes),
      gives("Lead", "Trial1", 9, yes), gives("Lead", "Trial1", 5, no), gives("Lead", "Trial1", 8, no),
      gives("Lead", "Lead", 8, yes), gives("Lead", "Lead", 4, no), gives("Lead", "Trial1", 10, no),
      gives("Lead", "Trial1", 99, no), gives("Lead", "Ember2", 1, no), gives("Cap4", "Trial1", 3, yes),
      gives("Cap4", "Trial1", 6, yes), gives("Cap4", "Trial1", 4, no), gives("Cap4", "Trial1", 9, no),
      gives("Cap4", "Cap3", 1, yes), gives("Cap4", "Ward4", 1, no), gives("Cap4", "Lead", 1, no),
      gives("Cap4", "Cap4", 9, no), gives("Cap4", "Cap4", 3, yes), gives("Ward4", "Ward4", 4, no),
      gives("Stew3", "Stew3", 3, no), gives("Stew3", "Stew3", 4, no), gives("Stew3", "Stew3", 2, yes),
      gives("Stew3", "Trial1", 2, yes), gives("Stew3", "Trial1", 3, no), gives("Stew3", "Trial1", 6, no),
      gives("Cap3", "Trial1", 2, no), gives("Mem2", "Mem2", 1, no), gives("Ember5", "Trial1", 1, no),
      // Leaving: anybody but the leader, who hands the clan to a member instead.
      leaves("Trial1", yes), leaves("Cap4", yes), leaves("Ward4", yes), leaves("Lead", no), leaves("Olin", no),
      handsOver("Lead", "Cap4", yes), handsOver("Lead", "Trial1", yes), handsOver("Lead", "Lead", no),
      handsOver("Lead", "Ember2", no), handsOver("Lead", "Olin", no), handsOver("Cap4", "Trial1", no),
      handsOver("Ward4", "Cap4", no), handsOver("Ember5", "Ember2", yes),
      disbands("Lead", yes), disbands("Ember5", yes), disbands("Cap4", no), disbands("Ward4", no),
      disbands("Trial1", no), disbands("Olin", no),
      // New roles: anybody with manage.
      makesRole("Lead", yes), makesRole("Cap4", yes), makesRole("Ward4", yes), makesRole("Stew3", yes),
      makesRole("Cap3", no), makesRole("Mem2", no), makesRole("Olin", no),
      // Editing custom roles.
      edits("Lead", 6, NameChange{"Keeper"}, "name", yes), edits("Lead", 8, off(RoleFlag::Xp), "xp off", yes),
      edits("Lead", 8, NameChange{"Elder"}, "name", yes), edits("Lead", 8, off(RoleFlag::Manage), "manage off", no),
      edits("Lead", 8, BaseChange{4}, "base 4", yes), edits("Lead", 6, BaseChange{5}, "base 5 held", no),
      edits("Lead", 7, BaseChange{1}, "base 1", yes), edits("Lead", 9, BaseChange{3}, "base 3", yes),
      edits("Lead", 7, BaseChange{0}, "base 0", no), edits("Lead", 7, BaseChange{6}, "base 6", no),
      edits("Lead", 3, NameChange{"Chief"}, "base role name", no),
      edits("Lead", 3, on(RoleFlag::Manage), "base role manage", no), edits("Lead", 10, NameChange{"X"}, "Ember's", no),
      edits("Lead", 99, NameChange{"X"}, "no role", no), edits("Lead", 7, NameChange{"A|B"}, "bar", no),
      edits("Lead", 7, NameChange{"<b>Scout</b>"}, "markup", no), edits("Lead", 7, NameChange{"[b]S"}, "code", no),
      edits("Lead", 7, NameChange{""}, "empty", no), edits("Lead", 7, NameChange{std::string(31, 'n')}, "31", no),
      edits("Lead", 7, NameChange{std::string(30, 'n')}, "30", yes),
      edits("Lead", 7, NameChange{"Line\nbreak"}, "line break", no),
      edits("Cap4", 6, on(RoleFlag::Invite), "invite on", yes), edits("Cap4", 6, off(RoleFlag::Manage), "off", yes),
      edits("Cap4", 6, BaseChange{2}, "base 2", yes), edits("Cap4", 6, BaseChange{4}, "base 4", no),
      edits("Cap4", 7, BaseChange{5}, "base 5", no), edits("Cap4", 9, NameChange{"Peer"}, "peer role", no),
      edits("Cap4", 8, NameChange{"Mine"}, "leader's role", no), edits("Cap4", 7, on(RoleFlag::Xp), "xp", yes),
      edits("Ward4", 9, on(RoleFlag::Xp), "own role", no), edits("Stew3", 6, on(RoleFlag::Invite), "own role", no),
      edits("Stew3", 7, NameChange{"Runner"}, "name", yes), edits("Stew3", 7, BaseChange{3}, "base 3", no),
      edits("Cap3", 7, NameChange{"Runner"}, "no manage", no), edits("Ember5", 7, NameChange{"X"}, "other", no),
      // Deleting custom roles; on base role 5 only with the disband right.
      deletes("Lead", 8, yes), deletes("Lead", 6, yes), deletes("Lead", 3, no), deletes("Lead", 10, no),
      deletes("Cap4", 6, yes), deletes("Cap4", 9, no), deletes("Cap4", 8, no), deletes("Ward4", 8, no),
      deletes("Stew3", 7, yes), deletes("Stew3", 6, no), deletes("Cap3", 7, no), deletes("Ember5", 7, no),
      // The bio: anybody with manage, links only to the web.
      writesBio("Lead", "We keep the lamps lit.", yes), writesBio("Cap4", "Line one\n\nLine two", yes),
      writesBio("Stew3", "See [url=https://example.org/lw]our hall[/url].", yes), writesBio("Cap3", "Hi", no),
      writesBio("Mem2", "Hi", no), writesBio("Olin", "Hi", no),
      writesBio("Lead", "[url=ftp://example.org]files[/url]", no), writesBio("Lead", "<b>bold</b>", no),
      writesBio("Lead", "[b]bold[/b]", no), writesBio("Lead", "[url=https://a.org]open", no),
      writesBio("Lead", "[url=javascript:alert(1)]x[/url]", no),
      writesBio("Lead", "[url=https://a.org\"onclick]x[/url]", no), writesBio("Lead", std::string(1001, 'b'), no),
      writesBio("Lead", std::string(1000, 'b'), yes),
      // Invitations: by a member with invite, to a player in no clan, once per clan.
      invites("Lead", "Pell", yes), invites("Cap3", "Pell", yes), invites("Ward4", "Pell", yes),
      invites("Stew3", "Pell", no), invites("Mem2", "Pell", no), invites("Lead", "Olin", no),
      invites("Lead", "Ember2", no), invites("Ember5", "Olin", yes), invites("Olin", "Pell", no),
      invites("Pell", "Olin", no), accepts("Olin", true, yes), accepts("Olin", false, no), accepts("Pell", true, no),
      accepts("Trial1", true, no), rejects("Olin", true, yes), rejects("Olin", false, no), rejects("Pell", true, no),
      cancels("Lead", "Olin", yes), cancels("Cap4", "Olin", yes), cancels("Ward4", "Olin", yes),
      cancels("Cap3", "Olin", no), cancels("Stew3", "Olin", no), cancels("Ember5", "Olin", no),
      cancels("Lead", "Pell", no), cancels("Olin", "Olin", no),
      // New clans.
      founds("Olin", "Ashen Vale", "AV", yes), founds("Pell", "lantern WATCH", "LX", no), founds("Lead", "Ashen Vale", "AV", no),
      founds("Olin", "Ash|Vale", "AV", no), founds("Olin", "Ashen Vale", "A|V", no), founds("Olin", "<i>Ash</i>", "AV", no),
      founds("Olin", "", "AV", no), founds("Olin", "Ashen Vale", "", no), founds("Olin", std::string(31, 'a'), "AV", no),
      founds("Olin", std::string(30, 'a'), "ABCDE", yes), founds("Olin", "Ashen Vale", "ABCDEF", no),
  };
}

TEST(ClanRules, EveryActionByEveryKindOfActor) {
  for (const Case& c : matrix()) {
    // Names the case in every failure reported during this pass of the loop, including those
    // raised inside expectClanInvariants.
    SCOPED_TRACE(c.what);
    // A new world for each case keeps the entries independent: a disbanded clan or a removed
    // member can't affect the next one, and entries can be added or reordered freely.
    ClanWorld world;
    const std::string before = clanTables(world.store);
    EXPECT_EQ(c.act(world), c.stored);
    if (c.stored) {
      EXPECT_NE(clanTables(world.store), before) << "an accepted change is stored";
      // The return value and a changed table don't show that the change is complete. When role 9
      // moves to base 3, for example, Ward4's own base role must move from 4 to 3 as well, and
      // when role 8 drops to base 4 it must lose its disband flag.
      expectClanInvariants(world.store);
    } else {
      EXPECT_EQ(clanTables(world.store), before) << "a refused change leaves the store as it was";
    }
  }
}

// Follows the leader on to custom role 8 and off again. As long as the leader holds it, lowering
// its base would leave the clan without a leader, so the same BaseChange{4} that matrix() expects
// to succeed on the unheld role is refused here.
TEST(ClanRules, TheLeadersCustomRoleKeepsBaseRoleFive) {
  ClanWorld world;
  const long long lead = world.id("Lead");
  ASSERT_TRUE(world.clans.changeRole(lead, lead, 8));
  EXPECT_FALSE(world.clans.updateRole(lead, 8, BaseChange{4})) << "the leader would lose base role 5";
  EXPECT_FALSE(world.clans.leave(lead));
  // The leader now gets the rights through role 8, so this shows that a custom role on base 5
  // carries the disband right too.
  EXPECT_EQ((*world.clans.permissions(lead, world.lantern))["can_disband"], 1);
  // Deleting a held role doesn't remove its holder. The leader falls back to plain base role 5,
  // which the next check reads.
  ASSERT_TRUE(world.clans.deleteRole(lead, 8));
  EXPECT_EQ((*world.clans.permissions(lead, world.lantern))["role_base"], 5);
  expectClanInvariants(world.store);
  ASSERT_TRUE(world.clans.updateRole(lead, 7, BaseChange{1}));
  EXPECT_EQ((*world.clans.permissions(world.id("Mem2"), world.lantern))["role_base"], 1) << "holders move along";
  ASSERT_TRUE(world.clans.newRole(lead));
  // Lantern has roles up to 9 at this point, so the new one is 10; the gap left by the deleted
  // role 8 isn't filled. Ember's role 10 doesn't clash, as roles are numbered per clan. Nobody
  // holds the new role, so it may take base role 5.
  ASSERT_TRUE(world.clans.updateRole(lead, 10, BaseChange{5})) << "a new role is numbered after the highest";
  EXPECT_EQ((*world.clans.roles(world.lantern)).back()["can_manage"], 1) << "manage goes with base role 5";
  expectClanInvariants(world.store);
}

// The successor is Ward4 because it starts with a custom role. Role 9 stands on 4, so keeping it
// together with base role 5 would break the rule that a custom role matches its holder's base
// role.
TEST(ClanRules, ASuccessorLeadsWithBaseRoleFiveAlone) {
  ClanWorld world;
  ASSERT_TRUE(world.clans.leaveAsLeader(world.id("Lead"), world.id("Ward4")));
  EXPECT_FALSE(world.clans.clanOf(world.id("Lead")));
  // Comparing the whole text fixes the order of the keys as well as the values. It also shows that
  // the invitation Lead sent to Olin outlives Lead's departure and is now listed for the new
  // leader.
  EXPECT_EQ(wire::compact(*world.clans.permissions(world.id("Ward4"), world.lantern)),
            R"({"role_base":5,"can_disband":1,"can_manage":1,"can_xp":1,"can_invite":1,"invites":[{"id_clan_invite":)" +
                std::to_string(world.olinInvitation) + R"(,"id_user":)" + std::to_string(world.id("Olin")) +
                R"(,"name":"Olin","xp":0}]})");
  expectClanInvariants(world.store);
  EXPECT_TRUE(world.clans.accept(world.id("Olin"), world.lantern));
  // Accepting uses up the invitation, and a player without invitations gets an empty array, not
  // null.
  EXPECT_EQ(world.clans.invitationsOf(world.id("Olin")), wire::Json::array());
  EXPECT_EQ((*world.clans.members(world.lantern)).back()["id_role"], 1) << "a newcomer is on trial";
  expectClanInvariants(world.store);
}

}  // namespace
