#pragma once
// The clan requests of the logged-in player: their URLs, their bodies ("userID" first and
// "sk" last, every id a number) and whether a reply says the server stored the change.
#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "wire/Json.h"

class QObject;

namespace ClanRequests {

inline const QString kInvites = QStringLiteral("get/clan/invites/");
inline const QString kRoles = QStringLiteral("get/clan/roles/");
inline const QString kMembers = QStringLiteral("get/clan/members/");
inline const QString kLeave = QStringLiteral("set/clan/leave/");
inline const QString kDisband = QStringLiteral("set/clan/disband/");
inline const QString kLeaveLeader = QStringLiteral("set/clan/leave_leader/");
inline const QString kNewRole = QStringLiteral("set/clan/new_role");
inline const QString kUpdateBio = QStringLiteral("set/clan/update_bio");
inline const QString kRemove = QStringLiteral("set/clan/remove/");
inline const QString kChangeRole = QStringLiteral("set/clan/change_role/");
inline const QString kUpdateRole = QStringLiteral("set/clan/update_role/");
inline const QString kDeleteRole = QStringLiteral("set/clan/delete_role/");
inline const QString kAccept = QStringLiteral("set/clan/invite/accept/");
inline const QString kReject = QStringLiteral("set/clan/invite/reject/");
inline const QString kCancel = QStringLiteral("set/clan/invite/cancel/");
inline const QString kCreate = QStringLiteral("set/createclan/");

using Keys = std::initializer_list<std::pair<std::string, wire::Json>>;

// The player's id, then keys in order, then the session key.
wire::Json playerBody(Keys keys);
// The same with "clanID" = the player's own clan after the player's id.
wire::Json ownClanBody(Keys keys);

// The player's own clan id; nothing without a clan.
std::optional<qint64> ownClanId();
// The same as a body value: 0 without a clan.
qint64 ownClan();

// Posts body to path; done gets the reply text while guard lives.
void post(const QString& path, const wire::Json& body, QObject* guard, std::function<void(const QString&)> done);

// A change was stored: the reply is neither empty (no connection) nor the refusal "F".
bool stored(const QString& reply);

}  // namespace ClanRequests
