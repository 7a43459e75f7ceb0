/*
 * Builds, checks and reads the JSON of team groups. Data from the store or a file passes through
 * checkedGroups or checkedGroup, which copy the known members into fresh objects instead of
 * editing the input. teamIds, hasTeam and text rely on that shape and use at, which throws when a
 * member is absent, so they belong after the checks.
 */
#include "ingame/main/teamgroups/TeamGroupRecord.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace TeamGroupRecord {
namespace {

// Ids beyond this are no character of any catalog; it also keeps a double's conversion exact.
constexpr double kLargestId = std::numeric_limits<int>::max();

std::optional<qint64> wholeId(const wire::Json& value) {
  if (value.is_number_integer()) {
    // Unsigned values are compared as unsigned: read as signed, 18446744073709551615 would turn
    // into -1.
    if (value.is_number_unsigned()) {
      const auto id = value.get<std::uint64_t>();
      return id <= static_cast<std::uint64_t>(kLargestId) ? std::optional<qint64>(static_cast<qint64>(id)) : std::nullopt;
    }
    const auto id = value.get<std::int64_t>();
    return id >= 0 && id <= static_cast<std::int64_t>(kLargestId) ? std::optional<qint64>(id) : std::nullopt;
  }
  if (value.is_number_float()) {
    const double id = value.get<double>();
    // A number written with a fraction part passes only if it is whole: 12.0 gives 12, while 12.5
    // differs from its floor and is refused. The range is tested before the cast, which is
    // undefined for a double that does not fit.
    if (std::isfinite(id) && id >= 0 && id <= kLargestId && std::floor(id) == id) return static_cast<qint64>(id);
  }
  return std::nullopt;
}

std::optional<wire::Json> checkedTeam(const wire::Json& entry) {
  if (!entry.is_object()) return std::nullopt;
  const auto name = entry.find("team_name");
  const auto team = entry.find("team");
  if (name == entry.end() || !name->is_string() || team == entry.end() || !team->is_array() || team->size() != 3) {
    return std::nullopt;
  }
  TeamIds ids{};
  for (std::size_t slot = 0; slot < ids.size(); ++slot) {
    const std::optional<qint64> id = wholeId((*team)[slot]);
    if (!id) return std::nullopt;
    ids[slot] = *id;
  }
  // Starting from newTeam leaves unknown members behind and stores each id as an integer, even
  // where the input had 12.0.
  wire::Json checked = newTeam(ids);
  checked["team_name"] = *name;
  return checked;
}

}  // namespace

wire::Json newGroup() { return {{"group_name", "My Teams"}, {"teams", wire::Json::array()}}; }

// A braced list becomes an object when each element is a pair that starts with a string; the three
// bare ids make an array instead.
wire::Json newTeam(const TeamIds& ids) { return {{"team_name", "My Team"}, {"team", {ids[0], ids[1], ids[2]}}}; }

std::optional<wire::Json> checkedGroup(const wire::Json& value) {
  if (!value.is_object()) return std::nullopt;
  const auto name = value.find("group_name");
  const auto teams = value.find("teams");
  if (name == value.end() || !name->is_string() || teams == value.end() || !teams->is_array()) return std::nullopt;
  wire::Json checked = newGroup();
  checked["group_name"] = *name;
  for (const wire::Json& entry : *teams) {
    std::optional<wire::Json> team = checkedTeam(entry);
    // One malformed team refuses the whole group, so an import is never taken in part.
    if (!team) return std::nullopt;
    checked["teams"].push_back(std::move(*team));
  }
  return checked;
}

wire::Json checkedGroups(const wire::Json& stored) {
  wire::Json groups = wire::Json::array();
  if (!stored.is_array()) return groups;
  for (const wire::Json& value : stored) {
    // Here a malformed group is skipped and the others are kept. A stored value that is no array
    // gives an empty list.
    if (std::optional<wire::Json> group = checkedGroup(value)) groups.push_back(std::move(*group));
  }
  return groups;
}

TeamIds teamIds(const wire::Json& entry) {
  const wire::Json& team = entry.at("team");
  return {team.at(0).get<qint64>(), team.at(1).get<qint64>(), team.at(2).get<qint64>()};
}

bool hasTeam(const wire::Json& group, const TeamIds& ids) {
  for (const wire::Json& entry : group.at("teams")) {
    if (teamIds(entry) == ids) return true;
  }
  return false;
}

QString text(const wire::Json& value, const char* key) {
  return QString::fromStdString(value.at(key).get<std::string>());
}

}  // namespace TeamGroupRecord
