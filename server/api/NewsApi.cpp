#include "server/api/NewsApi.h"

#include "server/api/BodyFields.h"
#include "wire/CompactJson.h"

namespace server::api {

void addNewsRoutes(Router& router, news::News& news) {
  router.post("get/news/", kNoNews, [&news](const wire::Json& body) {
    const auto latestNews = body.find("latestNews");
    if (latestNews != body.end() && latestNews->is_boolean() && latestNews->get<bool>()) {
      return jsonReply(wire::compact(news.latestList()));
    }
    std::optional<wire::Json> item;
    if (body.contains("newsID")) {
      if (const std::optional<long long> id = idField(body, "newsID")) item = news.item(*id);
    } else {
      item = news.latest();
    }
    return item ? jsonReply(wire::compact(*item)) : textReply(kNoNews);
  });
}

}  // namespace server::api
