#include "server/api/PicturesApi.h"

#include <optional>
#include <string_view>

#include "server/api/BodyFields.h"
#include "server/core/pictures/Base64.h"

namespace server::api {
namespace {

// The side of a clan picture, in pixels.
constexpr int kClanpicSide = 75;

// Ids are small; more digits than this name nobody.
constexpr std::size_t kMaxIdDigits = 18;

struct PictureName {
  long long id;
  bool video;
};

// "12.png" or "12.ogv": a decimal id above 0 without leading zero, then the extension.
std::optional<PictureName> pictureName(std::string_view name) {
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos || dot == 0 || dot > kMaxIdDigits || name[0] == '0') return std::nullopt;
  const std::string_view extension = name.substr(dot);
  if (extension != ".png" && extension != ".ogv") return std::nullopt;
  long long id = 0;
  for (const char c : name.substr(0, dot)) {
    if (c < '0' || c > '9') return std::nullopt;
    id = id * 10 + (c - '0');
  }
  return PictureName{id, extension == ".ogv"};
}

void addOwnerRoute(Router& router, pictures::Pictures& pictures, std::string_view prefix, pictures::Owner owner) {
  router.getUnder(prefix, [&pictures, owner](std::string_view rest) {
    const std::optional<PictureName> name = pictureName(rest);
    if (!name) return notFoundReply();
    const auto file = name->video ? pictures.video(owner, name->id) : pictures.still(owner, name->id);
    if (!file) return notFoundReply();
    return Reply{200, file->contentType, file->bytes};
  });
}

// "png": true or "gif": true, and only one of them.
std::optional<pictures::SentAs> sentAs(const wire::Json& body) {
  const auto flag = [&body](const char* key) {
    const auto member = body.find(key);
    return member != body.end() && member->is_boolean() && member->get<bool>();
  };
  const bool still = flag("png");
  const bool animated = flag("gif");
  if (still == animated) return std::nullopt;
  return still ? pictures::SentAs::Still : pictures::SentAs::Animated;
}

// The picture a body carries, checked and made ready to store.
std::optional<pictures::StoredPicture> sentPicture(const wire::Json& body, const pictures::UploadLimits& limits,
                                                   std::optional<int> side = std::nullopt) {
  const std::optional<pictures::SentAs> sent = sentAs(body);
  const auto data = body.find("pic_data");
  if (!sent || data == body.end() || !data->is_string()) return std::nullopt;
  const std::optional<std::string> bytes = pictures::decodeBase64(data->get_ref<const std::string&>(), limits.maxBytes);
  if (!bytes) return std::nullopt;
  return pictures::preparePicture(*bytes, *sent, limits, side);
}

Reply keptReply(bool kept, const pictures::StoredPicture& picture) {
  return textReply(!kept ? kPictureRefusal : picture.ogv ? "g" : "p");
}

}  // namespace

void addPictureRoutes(Router& router, SessionRoutes& sessionRoutes, pictures::Pictures& pictures,
                      const pictures::UploadLimits& limits) {
  addOwnerRoute(router, pictures, "/get/user/pics/", pictures::Owner::User);
  addOwnerRoute(router, pictures, "/get/clan/pics/", pictures::Owner::Clan);

  sessionRoutes.postOwn("set/userpic/", "id_user", kPictureRefusal,
                        [&pictures, limits](const wire::Json& body, PlayerId player) {
                          const auto picture = sentPicture(body, limits);
                          if (!picture) return textReply(kPictureRefusal);
                          return keptReply(pictures.keep(pictures::Owner::User, player, picture->png, picture->ogv),
                                           *picture);
                        });
  sessionRoutes.postOwn("set/clanpic/", "id_user", kPictureRefusal,
                        [&pictures, limits](const wire::Json& body, PlayerId player) {
                          const std::optional<long long> clan = idField(body, "id_clan");
                          // Asked before the work of decoding, and again where the picture is kept.
                          if (!clan || !pictures.mayChangeClanpic(player, *clan)) return textReply(kPictureRefusal);
                          const auto picture = sentPicture(body, limits, kClanpicSide);
                          if (!picture) return textReply(kPictureRefusal);
                          const bool kept = pictures.keep(pictures::Owner::Clan, *clan, picture->png, picture->ogv,
                                                          [&] { return pictures.mayChangeClanpic(player, *clan); });
                          return keptReply(kept, *picture);
                        });
}

}  // namespace server::api
