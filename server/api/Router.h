#pragma once
// Exact routes by method and path. Paths are compared after collapsing repeated slashes,
// since the client writes some endpoints with a leading slash after a base URL ending in one.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "server/api/Reply.h"
#include "wire/Json.h"

namespace server::api {

std::string collapseSlashes(std::string_view path);

class Router {
 public:
  using PostHandler = std::function<Reply(const wire::Json& body)>;  // body is always a JSON object
  // peer: the client's address, for the routes that judge who asks.
  using PostFromHandler = std::function<Reply(const wire::Json& body, std::string_view peer)>;
  using GetHandler = std::function<Reply()>;
  using GetUnderHandler = std::function<Reply(std::string_view rest)>;  // rest: the path after the prefix

  // refusal: the text answered to a body that is not a usable JSON object.
  void post(std::string_view path, std::string refusal, PostHandler handler);
  void postFrom(std::string_view path, std::string refusal, PostFromHandler handler);
  void get(std::string_view path, GetHandler handler);
  // Every path that begins with prefix and is no exact route; the handler judges the rest.
  void getUnder(std::string_view prefix, GetUnderHandler handler);

  // body: nothing when it could not be read whole (too large, cut short). Any content
  // type: the text is read as JSON.
  Reply handlePost(std::string_view path, std::optional<std::string_view> body, std::string_view peer = {}) const;
  Reply handleGet(std::string_view path) const;

 private:
  struct PostRoute {
    std::string refusal;
    PostFromHandler handler;
  };
  std::map<std::string, PostRoute, std::less<>> posts_;
  std::map<std::string, GetHandler, std::less<>> gets_;
  std::map<std::string, GetUnderHandler, std::less<>> getsUnder_;
};

}  // namespace server::api
