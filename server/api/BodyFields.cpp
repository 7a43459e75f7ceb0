#include "server/api/BodyFields.h"

#include "wire/Fields.h"

namespace server::api {

std::optional<std::string> textField(const wire::Json& body, std::string_view key) {
  const auto member = body.find(key);
  if (member == body.end() || !member->is_string()) return std::nullopt;
  const auto& text = member->get_ref<const std::string&>();
  if (text.size() > kMaxFieldBytes) return std::nullopt;
  return text;
}

std::optional<long long> idField(const wire::Json& body, std::string_view key) {
  const auto member = body.find(key);
  if (member == body.end()) return std::nullopt;
  if (member->is_string() && member->get_ref<const std::string&>().size() > kMaxFieldBytes) return std::nullopt;
  const std::optional<long long> id = wire::toWhole(*member);
  if (!id || *id < 1) return std::nullopt;
  return id;
}

std::optional<long long> wholeField(const wire::Json& body, std::string_view key) {
  const auto member = body.find(key);
  if (member == body.end() || !member->is_number()) return std::nullopt;
  return wire::toWhole(*member);
}

}  // namespace server::api
