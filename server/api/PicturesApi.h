#pragma once
// The pictures of users and clans: "/get/user/pics/" and "/get/clan/pics/" followed by the
// id and ".png" (the still picture) or ".ogv" (the video); and their uploads, "set/userpic/"
// and "set/clanpic/", answered "p" for a still picture, "g" for an animated one and "F"
// when refused.
#include "server/api/Router.h"
#include "server/api/SessionRoutes.h"
#include "server/core/pictures/PictureUpload.h"
#include "server/core/pictures/Pictures.h"

namespace server::api {

inline constexpr const char* kPictureRefusal = "F";

// pictures must outlive the router.
void addPictureRoutes(Router& router, SessionRoutes& sessionRoutes, pictures::Pictures& pictures,
                      const pictures::UploadLimits& limits);

}  // namespace server::api
