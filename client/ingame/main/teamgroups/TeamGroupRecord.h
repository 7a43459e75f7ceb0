#pragma once
// The team groups record: an array of groups {"group_name", "teams"}, each team entry
// {"team_name", "team": three character ids}. Stored as it is, exported one group at a time.
#include <QString>

#include <array>
#include <optional>

#include "wire/Json.h"

namespace TeamGroupRecord {

using TeamIds = std::array<qint64, 3>;

wire::Json newGroup();
wire::Json newTeam(const TeamIds& ids);

// The group with only its known members, each id as a whole number; nothing unless value is an
// object with a text "group_name" and a list "teams" whose entries each hold a text
// "team_name" and exactly three whole numbers from 0 up in "team".
std::optional<wire::Json> checkedGroup(const wire::Json& value);
// The well-formed groups of a stored array, in order.
wire::Json checkedGroups(const wire::Json& stored);

TeamIds teamIds(const wire::Json& entry);
// Whether the group already holds these three ids in this order.
bool hasTeam(const wire::Json& group, const TeamIds& ids);

QString text(const wire::Json& value, const char* key);

}  // namespace TeamGroupRecord
