/*
 * Sends picture uploads to a running GameServer over its routes and checks the reply, the stored
 * kind and the files it then serves. The upload tables run in order against one account or clan,
 * so each row starts from the state the row before it left. Refused uploads are expected to leave
 * that state as it was. The remaining checks cover who may change whose picture.
 */
#include <gtest/gtest.h>

#include <QByteArray>

#include <optional>
#include <string>

#include "GameServer.h"
#include "PictureFiles.h"

namespace {

using server::pictures::Owner;
using wire::Json;
namespace files = picture_files;

std::string base64(const std::string& bytes) { return QByteArray::fromStdString(bytes).toBase64().toStdString(); }

// The body the client sends for a user picture: "png" for a .png or .jpg file, "gif" for a .gif.
Json userpicBody(const Player& player, const std::string& file, const char* flag) {
  // The flag's name is itself the key, so a test picks the claimed kind apart from the bytes it
  // sends.
  return Json{{"id_user", player.id}, {"pic_data", base64(file)}, {"sk", player.key}, {flag, true}};
}

// The uploader and the clan are separate arguments, which lets a test pair a player with a clan
// they may not change.
Json clanpicBody(const Player& player, long long clan, const std::string& file, const char* flag) {
  return Json{{"id_user", player.id}, {"id_clan", clan}, {"pic_data", base64(file)}, {"sk", player.key}, {flag, true}};
}

// Reads back what an upload left behind. The kind is 0 without a picture, 1 for a still picture
// and 2 for one with a video. Both kind methods dereference the lookup's result, so the id must
// exist.
struct PictureServer : GameServer {
  long long userKind(long long id) {
    return (*services().users.user(id, server::users::Viewer::Other))["hasImage"].get<long long>();
  }
  long long clanKind(long long id) { return (*services().clans.clan(id))["hasImage"].get<long long>(); }
  bool stillIsPng(const std::string& path) {
    const Answer answer = get(path);
    // rfind from position 0 matches only at the start, so this compares the eight signature bytes
    // and does not decode the picture.
    return answer.status == 200 && answer.body.rfind("\x89PNG\r\n\x1a\n", 0) == 0;
  }
};

TEST(PicturesApi, UserPictureUploads) {
  PictureServer server;
  const Player mira = server.registerPlayer("Mira");
  const std::string stillPath = "/get/user/pics/" + std::to_string(mira.id) + ".png";
  const std::string videoPath = "/get/user/pics/" + std::to_string(mira.id) + ".ogv";
  const std::string gif = files::gif(75, 75, {{{255, 0, 0}, 20}, {{0, 0, 255}, 20}});
  // "p" and "g" confirm a still and an animated upload, "F" is a refusal. The first three rows
  // take the kind from 1 to 2 and back to 1, so the JPEG must also take the GIF's video away. From
  // then on each row is refused and the kind stays 1.
  const struct {
    const char* name;
    Json body;
    std::string reply;
    long long kind;  // after the upload, which follows the ones above it
  } cases[] = {
      {"a png", userpicBody(mira, files::png(40, 30), "png"), "p", 1},
      {"a gif", userpicBody(mira, gif, "gif"), "g", 2},
      {"a jpeg sent as png", userpicBody(mira, files::jpeg(200, 200), "png"), "p", 1},
      {"a gif sent as png", userpicBody(mira, gif, "png"), "F", 1},
      {"a png sent as gif", userpicBody(mira, files::png(40, 30), "gif"), "F", 1},
      {"no picture", userpicBody(mira, "some words", "png"), "F", 1},
      {"over the byte limit", userpicBody(mira, files::noisePng(370, 370), "png"), "F", 1},
      {"over the pixel limit", userpicBody(mira, files::png(4097, 4096), "png"), "F", 1},
      {"a decompression bomb", userpicBody(mira, files::pngBomb(12000), "png"), "F", 1},
      {"Base64 with line breaks", Json{{"id_user", mira.id}, {"pic_data", base64(gif).insert(8, "\n")},
                                       {"sk", mira.key}, {"gif", true}}, "F", 1},
      {"both flags", Json{{"id_user", mira.id}, {"pic_data", base64(gif)}, {"sk", mira.key}, {"gif", true},
                          {"png", true}}, "F", 1},
      {"no flag", Json{{"id_user", mira.id}, {"pic_data", base64(gif)}, {"sk", mira.key}}, "F", 1},
      {"no session", Json{{"id_user", mira.id}, {"pic_data", base64(gif)}, {"sk", "nope"}, {"gif", true}}, "F", 1},
  };
  // These two keep the byte limit case honest. 370 × 370 × 4 is 547,600 bytes of noise, above
  // 524,288, and Base64 makes about 730,000 characters of it, below 1,048,576. The picture's own
  // limit must therefore refuse it, not the size of the request.
  ASSERT_GT(files::noisePng(370, 370).size(), 512u * 1024) << "the default byte limit";
  ASSERT_LT(base64(files::noisePng(370, 370)).size(), 1024u * 1024) << "within the default request body";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(server.post("set/userpic/", c.body).body, c.reply);
    EXPECT_EQ(server.userKind(mira.id), c.kind);
    // Holds after the refused rows too, since the first row already stored a picture.
    EXPECT_TRUE(server.stillIsPng(stillPath));
    // The video is served exactly while the kind is 2.
    EXPECT_EQ(server.get(videoPath).status == 200, c.kind == 2);
  }
}

TEST(PicturesApi, AnotherPlayersPictureIsNotChanged) {
  PictureServer server;
  const Player mira = server.registerPlayer("Mira");
  const Player oren = server.registerPlayer("Oren");
  // A body that is valid for Mira; only the id is changed below, so the key and the id no longer
  // belong together.
  Json body = userpicBody(mira, files::png(40, 30), "png");
  body["id_user"] = oren.id;
  EXPECT_EQ(server.post("set/userpic/", body).body, "F");
  // The same id as text, so that neither way of writing it gets past the check.
  body["id_user"] = std::to_string(oren.id);
  EXPECT_EQ(server.post("set/userpic/", body).body, "F");
  EXPECT_EQ(server.userKind(oren.id), 0);
  EXPECT_EQ(server.userKind(mira.id), 0);
  // Looks on the disk as well, because a kind of 0 alone would not show a file left behind.
  EXPECT_FALSE(std::filesystem::exists(server.settings().dataDir / "pictures" / "users" /
                                       (std::to_string(oren.id) + ".png")));
}

TEST(PicturesApi, ClanPictureUploadsNeedTheManageRight) {
  PictureServer server;
  const Player mira = server.registerPlayer("Mira");
  const Player oren = server.registerPlayer("Oren");
  const Player sela = server.registerPlayer("Sela");
  const Player tarn = server.registerPlayer("Tarn");
  auto& clans = server.services().clans;
  const long long clan = *clans.create(mira.id, "Lantern Watch", "LW");
  const long long other = *clans.create(tarn.id, "Ember Court", "EC");
  // Both join as plain members. Only Sela is given a role below, so Oren stands for a member
  // without the right.
  for (const Player& member : {oren, sela}) {
    ASSERT_TRUE(clans.inviteBy(mira.id, member.id));
    ASSERT_TRUE(clans.accept(member.id, clan));
  }
  ASSERT_TRUE(clans.changeRole(mira.id, sela.id, 4)) << "a leader's role manages the clan";

  const std::string square = files::png(75, 75);
  const std::string squareGif = files::gif(75, 75, {{{255, 0, 0}, 20}, {{0, 0, 255}, 20}});
  // The first two rows store a PNG and then a GIF, so the refused rows must all leave kind 2. The
  // closing JPEG shows that the clan's picture can still be replaced and brings the kind back to
  // 1.
  const struct {
    const char* name;
    Json body;
    std::string reply;
    long long kind;
  } cases[] = {
      {"a 75 x 75 png by the clan leader", clanpicBody(mira, clan, square, "png"), "p", 1},
      {"a 75 x 75 gif by a member with the manage right", clanpicBody(sela, clan, squareGif, "gif"), "g", 2},
      {"a 76 x 75 png", clanpicBody(mira, clan, files::png(76, 75), "png"), "F", 2},
      {"a 75 x 76 png", clanpicBody(mira, clan, files::png(75, 76), "png"), "F", 2},
      {"a 74 x 74 gif", clanpicBody(mira, clan, files::gif(74, 74, {{{255, 0, 0}, 20}}), "gif"), "F", 2},
      {"a member without the manage right", clanpicBody(oren, clan, square, "png"), "F", 2},
      {"a leader of another clan", clanpicBody(tarn, clan, square, "png"), "F", 2},
      {"the id of another clan", clanpicBody(mira, other, square, "png"), "F", 2},
      {"a decompression bomb", clanpicBody(mira, clan, files::pngBomb(12000), "png"), "F", 2},
      {"a 75 x 75 jpeg sent as png", clanpicBody(mira, clan, files::jpeg(75, 75), "png"), "p", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(server.post("set/clanpic/", c.body).body, c.reply);
    EXPECT_EQ(server.clanKind(clan), c.kind);
    // The other clan never gets a picture, not even from the row that names its id with Mira's
    // key.
    EXPECT_EQ(server.clanKind(other), 0);
    EXPECT_TRUE(server.stillIsPng("/get/clan/pics/" + std::to_string(clan) + ".png"));
  }
  // Sela may manage this clan, so the refusal can only come from her id not matching Mira's key.
  Json otherUser = clanpicBody(mira, clan, square, "png");
  otherUser["id_user"] = sela.id;
  EXPECT_EQ(server.post("set/clanpic/", otherUser).body, "F") << "another player's id with one's own key";
}

}  // namespace
