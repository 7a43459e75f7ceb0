#include "server/api/PicturesApi.h"

#include <optional>
#include <string_view>

namespace server::api {
namespace {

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

}  // namespace

void addPictureRoutes(Router& router, pictures::Pictures& pictures) {
  addOwnerRoute(router, pictures, "/get/user/pics/", pictures::Owner::User);
  addOwnerRoute(router, pictures, "/get/clan/pics/", pictures::Owner::Clan);
}

}  // namespace server::api
