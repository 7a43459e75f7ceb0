#pragma once
// A scripted player: its turn picked from the state it is served.
#include <algorithm>
#include <array>

#include "wire/Json.h"

// The scripted player's turn: each living character uses its first ready skill that it can
// pay for on the first enemy it may target, random costs paid from the kinds held most.
inline wire::Json scriptedTurn(const wire::Json& state, long long player) {
  using wire::Json;
  const int side = state["users_state"][0]["id_user"] == player ? 0 : 1;
  const Json& own = state["users_state"][side];
  std::array<long long, 4> pool{};
  for (int kind = 0; kind < 4; ++kind) pool[kind] = own["chakra_pool"][kind].get<long long>();
  std::array<long long, 4> paid{};
  Json uses = Json::array();
  for (int k = 0; k < 3; ++k) {
    const Json& member = own["team"][k];
    if (member["health"].get<long long>() <= 0) continue;
    for (std::size_t s = 0; s < member["skills"].size(); ++s) {
      const Json& skill = member["skills"][s];
      const long long mask = skill["targetType"].get<long long>();
      if (!skill["canUse"].get<bool>() || skill["current_cooldown"].get<long long>() > 0 || (mask & 56) == 0) continue;
      std::array<long long, 4> after = pool;
      bool affordable = true;
      for (int kind = 0; kind < 4; ++kind) affordable = affordable && (after[kind] -= skill["chakra"][kind].get<long long>()) >= 0;
      std::array<long long, 4> random{};
      for (long long unit = 0; affordable && unit < skill["chakra"][4].get<long long>(); ++unit) {
        const auto most = std::max_element(after.begin(), after.end());
        affordable = *most > 0;
        if (affordable) --*most, ++random[most - after.begin()];
      }
      if (!affordable) continue;
      pool = after;
      for (int kind = 0; kind < 4; ++kind) paid[kind] += random[kind];
      const int bit = mask & 8 ? 0 : mask & 16 ? 1 : 2;
      uses.push_back(Json{{"use_skill", {{"who", side * 3 + k}, {"what", s}, {"to", (1 - side) * 3 + bit}}}});
      break;
    }
  }
  Json actions = Json::array({Json{{"chakra_debt", {{"0", paid[0]}, {"1", paid[1]}, {"2", paid[2]}, {"3", paid[3]}}}}});
  for (const Json& use : uses) actions.push_back(use);
  return actions;
}
