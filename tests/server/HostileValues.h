#pragma once
// What hostile request tests send: member values no request may be taken for, and bodies
// that are no usable object at all.
#include <functional>
#include <string>
#include <vector>

#include "wire/CompactJson.h"
#include "wire/Json.h"

inline std::vector<wire::Json> hostileValues() {
  using wire::Json;
  return {
      Json(true),
      Json(),
      Json::object(),
      Json::array({1}),
      Json(1.5),
      Json(-1),
      Json(0),
      Json(1e300),
      Json(""),
      Json(std::string(600 * 1024, 'x')),
      Json("1; DROP TABLE users"),
      Json("' OR 1=1 --"),
      Json("../../etc/passwd"),
      Json("..%2F..%2Fsecret.key"),
      Json("1|2|3\n"),
  };
}

inline std::vector<std::string> unusableBodies() {
  return {"",   "not json", "[]", "12", "\"x\"", "null", "{\"sk\":", std::string(100000, '['),
          "{\"username\":\"\xff\xfe\",\"infoID\":\"\xff\",\"clanname\":\"\xff\"}"};
}

struct HostileBody {
  std::string trace;  // which member was changed, and how
  std::string text;
};

// The bodies made from good by giving one member one of values or leaving it out; a member
// named freeText keeps any short text, which is good for it.
inline std::vector<HostileBody> hostileBodies(const wire::Json& good, const std::string& freeText = "",
                                              const std::vector<wire::Json>& values = hostileValues()) {
  std::vector<HostileBody> bodies;
  for (const auto& member : good.items()) {
    for (const wire::Json& value : values) {
      if (member.key() == freeText && value.is_string() && value.get<std::string>().size() < 200) continue;
      wire::Json body = good;
      body[member.key()] = value;
      bodies.push_back({member.key() + "=" + value.dump().substr(0, 30), wire::compact(body)});
    }
    wire::Json without = good;
    without.erase(member.key());
    bodies.push_back({"without " + member.key(), wire::compact(without)});
  }
  return bodies;
}
