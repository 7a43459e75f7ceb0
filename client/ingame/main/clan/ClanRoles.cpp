/*
 * Turns the roles and members replies into checked lists and reads single values out of their
 * entries. sortedRoles and members drop malformed entries first, so the accessors below them can
 * work on entries whose ids are whole numbers. The accessors fall back to 0 or an empty text when
 * a value can't be read.
 */
#include "ingame/main/clan/ClanRoles.h"

#include <algorithm>
#include <array>

#include "wire/CompactJson.h"
#include "wire/Fields.h"

namespace {

const std::array<const char*, 5> kBaseNames = {"Trial", "Member", "Captain", "Leader", "Clan Leader"};

bool isRole(const wire::Json& role) {
  if (!role.is_object()) return false;
  const auto base = role.find("id_role_base");
  if (base == role.end() || !wire::toWhole(*base)) return false;
  const auto custom = role.find("id_custom_role");
  return custom == role.end() || wire::toWhole(*custom).has_value();
}

// Unlike isRole, this admits a null "id_custom_role" outright: it marks a member without a custom
// role, and heldRole relies on the same reading.
bool isMember(const wire::Json& member) {
  if (!member.is_object()) return false;
  for (const char* key : {"id_user", "id_role"}) {
    const auto it = member.find(key);
    if (it == member.end() || !wire::toWhole(*it)) return false;
  }
  const auto custom = member.find("id_custom_role");
  return custom == member.end() || custom->is_null() || wire::toWhole(*custom).has_value();
}

}  // namespace

QString ClanRoles::baseRoleName(qint64 base) {
  // Base ids start at 1 and the array at 0: base 1 gives "Trial", base 5 "Clan Leader". The range
  // check keeps the index inside the array.
  return base >= 1 && base <= 5 ? QString::fromLatin1(kBaseNames[base - 1]) : QString();
}

std::optional<QList<wire::Json>> ClanRoles::sortedRoles(const QString& reply) {
  const wire::Json list = wire::parse(reply.toStdString());
  // An empty list is still a valid result, so a caller can tell "no roles" from a reply that is no
  // list.
  if (!list.is_array()) return std::nullopt;
  QList<wire::Json> roles;
  for (const wire::Json& role : list) {
    if (isRole(role)) roles.append(role);
  }
  // The stable sort keeps roles of equal base in reply order: bases 2, 5, 2 become 5, then both 2s
  // as they came.
  std::stable_sort(roles.begin(), roles.end(),
                   [](const wire::Json& a, const wire::Json& b) { return base(a) > base(b); });
  return roles;
}

QList<wire::Json> ClanRoles::members(const QString& reply) {
  const wire::Json list = wire::parse(reply.toStdString());
  QList<wire::Json> found;
  if (!list.is_array()) return found;
  for (const wire::Json& member : list) {
    if (isMember(member)) found.append(member);
  }
  return found;
}

bool ClanRoles::isCustom(const wire::Json& role) { return role.contains("id_custom_role"); }

qint64 ClanRoles::base(const wire::Json& role) { return wire::wholeOr(role, "id_role_base", 0); }

QString ClanRoles::name(const wire::Json& role) {
  return QString::fromStdString(wire::textOr(role, "role_name", ""));
}

// A custom role carries both ids, so the custom one must win: base 2 with custom id 7 gives 7.
qint64 ClanRoles::id(const wire::Json& role) {
  return isCustom(role) ? wire::wholeOr(role, "id_custom_role", 0) : base(role);
}

// A member with "id_role" 2 and custom id 7 holds 7; with a null or absent custom id it holds 2.
qint64 ClanRoles::heldRole(const wire::Json& member) {
  const auto custom = member.find("id_custom_role");
  if (custom != member.end() && !custom->is_null()) return wire::wholeOr(member, "id_custom_role", 0);
  return memberBase(member);
}

qint64 ClanRoles::memberId(const wire::Json& member) { return wire::wholeOr(member, "id_user", 0); }

qint64 ClanRoles::memberBase(const wire::Json& member) { return wire::wholeOr(member, "id_role", 0); }

QString ClanRoles::memberName(const wire::Json& member) {
  return QString::fromStdString(wire::textOr(member, "name", ""));
}
