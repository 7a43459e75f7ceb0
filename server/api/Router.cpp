#include "server/api/Router.h"

#include "wire/CompactJson.h"

namespace server::api {

std::string collapseSlashes(std::string_view path) {
  std::string collapsed;
  collapsed.reserve(path.size());
  for (char c : path) {
    if (c == '/' && !collapsed.empty() && collapsed.back() == '/') continue;
    collapsed += c;
  }
  return collapsed;
}

namespace {

// The form both registered and requested paths are compared in: one leading slash, no doubles.
std::string routeKey(std::string_view path) { return collapseSlashes("/" + std::string(path)); }

}  // namespace

void Router::post(std::string_view path, std::string refusal, PostHandler handler) {
  posts_[routeKey(path)] = PostRoute{std::move(refusal), std::move(handler)};
}

void Router::get(std::string_view path, GetHandler handler) { gets_[routeKey(path)] = std::move(handler); }

Reply Router::handlePost(std::string_view path, std::optional<std::string_view> body) const {
  auto route = posts_.find(routeKey(path));
  if (route == posts_.end()) return notFoundReply();
  if (!body) return textReply(route->second.refusal);
  const wire::Json parsed = wire::parse(*body);
  if (!parsed.is_object()) return textReply(route->second.refusal);
  return route->second.handler(parsed);
}

Reply Router::handleGet(std::string_view path) const {
  auto route = gets_.find(routeKey(path));
  if (route == gets_.end()) return notFoundReply();
  return route->second();
}

}  // namespace server::api
