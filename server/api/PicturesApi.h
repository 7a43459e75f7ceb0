#pragma once
// The pictures of users and clans: "/get/user/pics/" and "/get/clan/pics/" followed by the
// id and ".png" (the still picture) or ".ogv" (the video).
#include "server/api/Router.h"
#include "server/core/pictures/Pictures.h"

namespace server::api {

// pictures must outlive the router.
void addPictureRoutes(Router& router, pictures::Pictures& pictures);

}  // namespace server::api
