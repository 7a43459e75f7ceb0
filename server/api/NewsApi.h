#pragma once
// "get/news/": {} the latest item, {"newsID": id} that item, {"latestNews": true} the
// latest-news list. An item that is not there is answered with kNoNews, which is no JSON.
#include "server/api/Router.h"
#include "server/core/news/News.h"

namespace server::api {

inline constexpr const char* kNoNews = "no such news";

// news must outlive router.
void addNewsRoutes(Router& router, news::News& news);

}  // namespace server::api
