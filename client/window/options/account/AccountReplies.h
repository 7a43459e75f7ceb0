#pragma once
// The server's reply to an account request as the Account tab shows it inside its markup:
// escaped, so it shows exactly as sent, and never an empty line when the request failed.
#include <QString>

namespace account_replies {

inline constexpr char kNoReply[] = "THE GAME SERVER COULD NOT BE REACHED. PLEASE TRY AGAIN";

QString shown(const QString& reply);

}  // namespace account_replies
