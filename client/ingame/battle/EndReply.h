#pragma once
// A reply that ends the match: "ENEMY LOST" or "USER LOST", then "$$$", then the end payload.
#include <QString>

#include <optional>

namespace end_reply {

// The end payload of such a reply; nothing for any other reply.
std::optional<QString> payload(const QString& reply);

}  // namespace end_reply
