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
  postFrom(path, std::move(refusal),
           [handler = std::move(handler)](const wire::Json& body, std::string_view) { return handler(body); });
}

void Router::postFrom(std::string_view path, std::string refusal, PostFromHandler handler) {
  posts_[routeKey(path)] = PostRoute{std::move(refusal), std::move(handler)};
}

void Router::get(std::string_view path, GetHandler handler) { gets_[routeKey(path)] = std::move(handler); }

void Router::getUnder(std::string_view prefix, GetUnderHandler handler) {
  getsUnder_[routeKey(prefix)] = std::move(handler);
}

Reply Router::handlePost(std::string_view path, std::optional<std::string_view> body, std::string_view peer) const {
  auto route = posts_.find(routeKey(path));
  if (route == posts_.end()) return notFoundReply();
  if (!body) return textReply(route->second.refusal);
  const wire::Json parsed = wire::parse(*body);
  if (!parsed.is_object()) return textReply(route->second.refusal);
  return route->second.handler(parsed, peer);
}

Reply Router::handleGet(std::string_view path) const {
  const std::string key = routeKey(path);
  if (auto route = gets_.find(key); route != gets_.end()) return route->second();
  for (const auto& [prefix, handler] : getsUnder_) {
    if (key.size() > prefix.size() && key.compare(0, prefix.size(), prefix) == 0) {
      return handler(std::string_view(key).substr(prefix.size()));
    }
  }
  return notFoundReply();
}

}  // namespace server::api
