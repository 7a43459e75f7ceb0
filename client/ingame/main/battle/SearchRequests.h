#pragma once
// The bodies and URLs of the matchmaking requests, built from the logged-in session: the
// user id and the found opponent's id as decimal text, the level by the level formula, the
// clan id as a number (0 without a clan) and the session key.
#include <QString>

#include "wire/Json.h"

namespace SearchRequests {

QString url(const QString& path);

wire::Json sessionBody();                         // "battle/matchmaking/is_searching/", "battle/classes/match_state/"
wire::Json enterBody(int kind, qint64 enemyId);  // enemyId is read for the private kind only
wire::Json updateBody(int kind);
wire::Json exitBody(int kind);

inline const QString kIsSearchingPath = QStringLiteral("battle/matchmaking/is_searching/");
inline const QString kMatchStatePath = QStringLiteral("battle/classes/match_state/");

}  // namespace SearchRequests
