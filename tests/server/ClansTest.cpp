/*
 * Tests the clan service directly, without HTTP: what founding a clan stores, and which rights a
 * member is given. Every test builds its own AccountWorld, admits players and founds a clan with
 * the first of them as leader. The rights are then read through permissions(), once for plain base
 * roles and once for a custom role written straight into the tables.
 */
#include <gtest/gtest.h>

#include "AccountWorld.h"
#include "wire/CompactJson.h"

namespace {

using server::users::Viewer;

TEST(Clans, AClanHasItsRecordItsBaseRolesAndItsLeader) {
  AccountWorld world;
  const long long leader = world.admit("Mira").userId;
  const auto clan = world.clans.create(leader, "Lantern Watch", "LW");
  ASSERT_TRUE(clan);
  const auto record = world.clans.clan(*clan);
  ASSERT_TRUE(record);
  // A new clan has a null bio, not an empty one, and its creation time must equal kStart.
  EXPECT_EQ(wire::compact(*record),
            R"({"id_clan":)" + std::to_string(*clan) +
                R"(,"hasImage":0,"name":"Lantern Watch","abbreviation":"LW","bio":null,"created_time":)" +
                std::to_string(kStart) + R"(,"xp":0,"ladder_rank":0,"win":0,"lose":0})");
  EXPECT_EQ(world.clans.idByName("lantern WATCH"), clan);
  EXPECT_EQ(world.store.query("SELECT count(*) FROM clan_roles WHERE id_clan = ?1", {*clan}).front().integer(0), 5);
  EXPECT_EQ((*world.users.user(leader, Viewer::Other))["clan"], *clan);

  // Oren has no clan, so the name is the one possible obstacle, and it differs from the first just
  // in case. The next check turns this round with a free name and a founder who already has a
  // clan.
  EXPECT_FALSE(world.clans.create(world.admit("Oren").userId, "LANTERN watch", "LX")) << "the name is taken";
  EXPECT_FALSE(world.clans.create(leader, "Second Clan", "SC")) << "the leader has a clan";
  EXPECT_FALSE(world.clans.clan(*clan + 1));
}

TEST(Clans, PermissionsFollowTheMembersRole) {
  AccountWorld world;
  const long long leader = world.admit("Mira").userId;
  const long long trial = world.admit("Oren").userId;
  const long long outsider = world.admit("Tamsin").userId;
  const long long clan = *world.clans.create(leader, "Lantern Watch", "LW");
  ASSERT_TRUE(world.clans.addMember(clan, trial, 1));
  EXPECT_FALSE(world.clans.addMember(clan, trial, 2)) << "one clan, one role";
  ASSERT_TRUE(world.clans.invite(clan, outsider, leader));

  const auto leading = world.clans.permissions(leader, clan);
  ASSERT_TRUE(leading);
  EXPECT_EQ((*leading)["role_base"], 5);
  EXPECT_EQ((*leading)["can_disband"], 1);
  EXPECT_EQ((*leading)["can_manage"], 1);
  EXPECT_EQ((*leading)["can_invite"], 1);
  // Stops the test if the list isn't exactly one long, before its first entry is read.
  ASSERT_EQ((*leading)["invites"].size(), 1u);
  EXPECT_EQ((*leading)["invites"][0]["id_user"], outsider);
  EXPECT_EQ((*leading)["invites"][0]["name"], "Tamsin");

  const auto trying = world.clans.permissions(trial, clan);
  ASSERT_TRUE(trying);
  // Without the invite right the list is null, which differs from the empty array given to a
  // member who has the right but sees no invitations.
  EXPECT_EQ(wire::compact(*trying),
            R"({"role_base":1,"can_disband":0,"can_manage":0,"can_xp":0,"can_invite":0,"invites":null})");

  // Being invited gives no rights yet: an outsider gets no value at all, and so does a leader
  // asking about another clan id.
  EXPECT_FALSE(world.clans.permissions(outsider, clan));
  EXPECT_FALSE(world.clans.permissions(leader, clan + 1));
}

TEST(Clans, AMembersCustomRoleGivesItsPermissions) {
  AccountWorld world;
  const long long leader = world.admit("Mira").userId;
  const long long member = world.admit("Oren").userId;
  const long long clan = *world.clans.create(leader, "Lantern Watch", "LW");
  world.clans.addMember(clan, member, 2);
  // Number 6 is free because a new clan has just its five base roles. Its base of 2 matches the
  // role Oren was added with.
  world.store.query(
      "INSERT INTO clan_roles (id_clan, id_role, role_base, role_name, can_invite) VALUES (?1, 6, 2, 'Scout', 1)",
      {clan});
  world.store.query("UPDATE clan_members SET id_custom_role = 6 WHERE id_user = ?1", {member});
  const auto permissions = world.clans.permissions(member, clan);
  ASSERT_TRUE(permissions);
  EXPECT_EQ((*permissions)["role_base"], 2);
  EXPECT_EQ((*permissions)["can_invite"], 1);
  EXPECT_TRUE((*permissions)["invites"].is_array());
}

}  // namespace
