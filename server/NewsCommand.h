#pragma once
// The operator's command that publishes a news item:
//   triad-server news add --title TEXT --author TEXT --file CONTENT_FILE [--time UNIX_SECONDS]
//                         [the server's store flags: --data, --store, --config ...]
// The item goes into the store the server with those flags uses; its time is now unless given.
#include <string>
#include <vector>

#include "server/Settings.h"

namespace server {

// args: what follows "news". Answers the process's exit status.
int runNewsCommand(const std::vector<std::string>& args, const Environment& environment);

std::string newsUsageText();

}  // namespace server
