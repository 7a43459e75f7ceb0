#pragma once
// Roles and members as the clan's replies give them: base roles 1 to 5 with their names,
// custom roles (ids above 5) made on top of a base role, and the role each member holds.
#include <QList>
#include <QString>

#include <optional>

#include "wire/Json.h"

namespace ClanRoles {

inline constexpr qint64 kLeaderBase = 5;

// "Trial", "Member", "Captain", "Leader", "Clan Leader"; "" outside 1 to 5.
QString baseRoleName(qint64 base);

// The role objects of a roles reply, highest base role first; nothing when the reply is no
// list. Entries that are not role objects are left out.
std::optional<QList<wire::Json>> sortedRoles(const QString& reply);
// The member objects of a members reply in reply order; entries that are not members are left out.
QList<wire::Json> members(const QString& reply);

bool isCustom(const wire::Json& role);
qint64 base(const wire::Json& role);
QString name(const wire::Json& role);
// "id_custom_role" of a custom role, "id_role_base" of a base role.
qint64 id(const wire::Json& role);
// The role a member holds: its custom role when it has one, else its base role.
qint64 heldRole(const wire::Json& member);

qint64 memberId(const wire::Json& member);
qint64 memberBase(const wire::Json& member);
QString memberName(const wire::Json& member);

}  // namespace ClanRoles
