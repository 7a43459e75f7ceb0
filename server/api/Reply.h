#pragma once
// What a handler answers: the client reads only the body, so refusals are texts in a 200.
#include <string>

namespace server::api {

struct Reply {
  int status = 200;
  std::string contentType = "text/plain; charset=utf-8";
  std::string body;
};

// What a look-up by name answers when no record has that name: a JSON text holding {}.
inline constexpr const char* kNothingByThatName = "\"{}\"";

inline Reply textReply(std::string text) { return Reply{200, "text/plain; charset=utf-8", std::move(text)}; }
inline Reply jsonReply(std::string compactJson) { return Reply{200, "application/json", std::move(compactJson)}; }
inline Reply notFoundReply() { return Reply{404, "text/plain; charset=utf-8", "not found"}; }

}  // namespace server::api
