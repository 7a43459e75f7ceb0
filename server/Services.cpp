#include "server/Services.h"

#include "server/api/AccountsApi.h"
#include "server/api/BattleApi.h"
#include "server/api/CatalogApi.h"
#include "server/api/ClansApi.h"
#include "server/api/HistoryApi.h"
#include "server/api/MatchmakingApi.h"
#include "server/api/NewsApi.h"
#include "server/api/PicturesApi.h"
#include "server/api/RankingsApi.h"
#include "server/api/UsersApi.h"
#include "server/core/catalog/PackLayout.h"

namespace server {
namespace {

std::string packPicture(const catalog::Catalog& catalog, std::string_view digestKey) {
  for (const catalog::PackPicture& picture : catalog::kPackPictures) {
    if (picture.digestKey != digestKey) continue;
    const auto download = catalog.downloads.find(std::string(picture.url));
    if (download != catalog.downloads.end()) return download->second.bytes;
  }
  return "";
}

}  // namespace

Services::Services(store::Store& store, const catalog::Catalog& catalog, const Settings& settings,
                   std::string secretKey, Clock clock)
    : catalog_(catalog),
      roster_(catalog::rosterOf(catalog)),
      loadouts_(catalog::loadoutsOf(catalog)),
      skillBook_(catalog.skillSources),
      missionBook_(catalog),
      sealer_(std::move(secretKey)),
      pictureLimits_(settings.pictureUploads),
      matchClock_(scaledClock(clock, settings.battleClockRate)),
      sessions(store, clock, settings.sessionLifetimeSeconds),
      accounts(store, sessions, sealer_, roster_, {settings.clientVersion, settings.proofWindowSeconds}, clock),
      accountReset(store, roster_, {settings.resetProofText, settings.proofWindowSeconds}, clock),
      users(store, roster_),
      clans(store, clock),
      history(store),
      pictures(store, settings.dataDir, packPicture(catalog, "default_userpic"), packPicture(catalog, "default_clanpic")),
      matchmaking(store, users, loadouts_, matchClock_),
      battles(store, skillBook_, missionBook_, matchClock_),
      rankings(store),
      news(store) {}

void Services::addRoutes(api::Router& router) {
  api::addCatalogRoutes(router, catalog_);
  api::addAccountRoutes(router, accounts);
  api::SessionRoutes sessionRoutes(router, sessions);
  api::addAccountChangeRoutes(sessionRoutes, accounts, accountReset);
  api::addUserRoutes(sessionRoutes, users);
  api::addClanRoutes(router, sessionRoutes, clans);
  api::addHistoryRoutes(router, history);
  api::addPictureRoutes(router, sessionRoutes, pictures, pictureLimits_);
  api::addMatchmakingRoutes(sessionRoutes, matchmaking);
  api::addBattleRoutes(sessionRoutes, battles);
  api::addRankingRoutes(router, rankings);
  api::addNewsRoutes(router, news);
}

}  // namespace server
