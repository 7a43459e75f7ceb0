#pragma once
// The domains of the running server over one store and the catalog, and their routes.
#include <string>

#include "server/Settings.h"
#include "server/api/Router.h"
#include "server/core/Clock.h"
#include "server/core/accounts/AccountReset.h"
#include "server/core/accounts/Accounts.h"
#include "server/core/accounts/Sealer.h"
#include "server/core/accounts/Sessions.h"
#include "server/core/battle/Battles.h"
#include "server/core/battle/SkillBook.h"
#include "server/core/catalog/Catalog.h"
#include "server/core/catalog/Roster.h"
#include "server/core/catalog/Loadouts.h"
#include "server/core/clans/Clans.h"
#include "server/core/history/MatchHistory.h"
#include "server/core/matchmaking/Matchmaking.h"
#include "server/core/news/News.h"
#include "server/core/pictures/PictureUpload.h"
#include "server/core/pictures/Pictures.h"
#include "server/core/rankings/Rankings.h"
#include "server/core/users/Users.h"
#include "server/store/Store.h"

namespace server {

class Services {
 public:
  // secretKey: the 32 bytes of the server's secret key. store and catalog must outlive this.
  Services(store::Store& store, const catalog::Catalog& catalog, const Settings& settings, std::string secretKey,
           Clock clock = systemUnixSeconds);

  // Every route of the server; they use this object, which must outlive the router.
  void addRoutes(api::Router& router);

 private:
  const catalog::Catalog& catalog_;
  const catalog::Roster roster_;
  const catalog::Loadouts loadouts_;
  const battle::SkillBook skillBook_;
  const battle::MissionBook missionBook_;
  const accounts::Sealer sealer_;
  const pictures::UploadLimits pictureLimits_;
  // The clock of matchmaking and the matches.
  const Clock matchClock_;

 public:
  accounts::Sessions sessions;
  accounts::Accounts accounts;
  accounts::AccountReset accountReset;
  users::Users users;
  clans::Clans clans;
  history::MatchHistory history;
  pictures::Pictures pictures;
  matchmaking::Matchmaking matchmaking;
  battle::Battles battles;
  rankings::Rankings rankings;
  news::News news;
};

}  // namespace server
