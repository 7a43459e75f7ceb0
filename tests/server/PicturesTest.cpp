/*
 * Tests the picture store directly, without a server or image decoding: short texts stand in for
 * the files. Each test builds a fresh world, admits a user and in some cases a clan, and then
 * compares what keep was given with what still and video return. The hasImage value of the user or
 * clan is checked alongside, because the record and the files have to change together.
 */
#include "server/core/pictures/Pictures.h"

#include <gtest/gtest.h>

#include "AccountWorld.h"

namespace {

using server::pictures::Owner;

// The base class is built first, so the store and the directory exist when pictures is made from
// them, and they outlive it. The two defaults differ so that a test can tell which one came back.
struct PictureWorld : AccountWorld {
  server::pictures::Pictures pictures{store, dir.path(), "default user", "default clan"};
};

TEST(Pictures, AnOwnerWithoutPictureHasTheDefaultOne) {
  PictureWorld world;
  const long long user = world.admit("Mira").userId;
  const long long clan = *world.clans.create(user, "Lantern Watch", "LW");
  EXPECT_EQ(world.pictures.still(Owner::User, user)->bytes, "default user");
  EXPECT_EQ(world.pictures.still(Owner::Clan, clan)->bytes, "default clan");
  EXPECT_EQ(world.pictures.still(Owner::User, user)->contentType, "image/png");
  EXPECT_FALSE(world.pictures.video(Owner::User, user));
  // An id that does not exist gets nothing, not the default picture.
  EXPECT_FALSE(world.pictures.still(Owner::User, user + 1));
  EXPECT_FALSE(world.pictures.still(Owner::Clan, clan + 1));
}

TEST(Pictures, AStillPictureAndAVideoAreKeptByOwner) {
  PictureWorld world;
  const long long user = world.admit("Mira").userId;
  const long long clan = *world.clans.create(user, "Lantern Watch", "LW");

  ASSERT_TRUE(world.pictures.keep(Owner::User, user, "user png", std::nullopt));
  EXPECT_EQ((*world.users.user(user, server::users::Viewer::Other))["hasImage"], 1);
  EXPECT_EQ(world.pictures.still(Owner::User, user)->bytes, "user png");
  EXPECT_FALSE(world.pictures.video(Owner::User, user));

  // Giving a video raises hasImage to 2; without one it is 1.
  ASSERT_TRUE(world.pictures.keep(Owner::Clan, clan, "clan png", std::string("clan ogv")));
  EXPECT_EQ((*world.clans.clan(clan))["hasImage"], 2);
  EXPECT_EQ(world.pictures.still(Owner::Clan, clan)->bytes, "clan png");
  EXPECT_EQ(world.pictures.video(Owner::Clan, clan)->bytes, "clan ogv");
  EXPECT_EQ(world.pictures.video(Owner::Clan, clan)->contentType, "video/ogg");
  EXPECT_EQ(world.pictures.still(Owner::User, user)->bytes, "user png") << "users and clans keep apart";

  // A new still picture without a video must also remove the old video, or it would play beside
  // the wrong picture.
  ASSERT_TRUE(world.pictures.keep(Owner::Clan, clan, "clan png 2", std::nullopt));
  EXPECT_FALSE(world.pictures.video(Owner::Clan, clan));
  EXPECT_FALSE(world.pictures.keep(Owner::User, user + 1, "png", std::nullopt));
}

TEST(Pictures, AMissingFileGivesTheDefaultPicture) {
  PictureWorld world;
  const long long user = world.admit("Mira").userId;
  // Sets the record by hand so that it promises a picture and a video with no files on the disk.
  // The still picture falls back to the default, but a video has no default.
  world.store.query("UPDATE users SET has_image = 2 WHERE id_user = ?1", {user});
  EXPECT_EQ(world.pictures.still(Owner::User, user)->bytes, "default user");
  EXPECT_FALSE(world.pictures.video(Owner::User, user));
}

TEST(Pictures, APictureRefusedInItsTransactionChangesNothing) {
  PictureWorld world;
  const long long user = world.admit("Mira").userId;
  ASSERT_TRUE(world.pictures.keep(Owner::User, user, "first png", std::string("first ogv")));
  // The last argument is a check that can still refuse the change; here it says no, so record,
  // picture and video must all stay as the first keep left them.
  EXPECT_FALSE(world.pictures.keep(Owner::User, user, "second png", std::nullopt, [] { return false; }));
  EXPECT_EQ((*world.users.user(user, server::users::Viewer::Other))["hasImage"], 2);
  EXPECT_EQ(world.pictures.still(Owner::User, user)->bytes, "first png");
  EXPECT_EQ(world.pictures.video(Owner::User, user)->bytes, "first ogv");
  // A file with any other ending would be a leftover of the refused upload. The folder exists
  // because the first keep succeeded.
  for (const auto& entry : std::filesystem::directory_iterator(world.dir.path() / "pictures" / "users")) {
    EXPECT_EQ(entry.path().extension() == ".png" || entry.path().extension() == ".ogv", true)
        << "no unplaced file is left: " << entry.path();
  }
}

}  // namespace
