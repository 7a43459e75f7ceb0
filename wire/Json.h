#pragma once
// The one JSON type of the project: objects keep the order of their members.
#include <nlohmann/json.hpp>

namespace wire {
using Json = nlohmann::ordered_json;
}
