/*
 * Fills a set of services with a small, fixed world of tags, characters, skills, classes, ranks,
 * one mission and the manual's texts, and can log a player in. Local builders turn short arguments
 * into JSON records, and load() hands them, kind by kind, to the loader of the matching service.
 * The mission is tied to its character at the end, so both must be loaded by then. Tests compare
 * against these names, ids and texts, so a changed record usually means a changed expectation.
 */
#include "ManualCatalog.h"

#include "TestRecords.h"
#include "data/characters/Characters.h"
#include "data/classes/Classes.h"
#include "data/manual/ManualItems.h"
#include "data/missions/Missions.h"
#include "data/ranks/Ranks.h"
#include "data/skills/Skills.h"
#include "data/tags/Tags.h"
#include "data/users/User.h"
#include "data/users/Users.h"
#include "singletons/LoggedUser.h"
#include "wire/FieldCode.h"

namespace ManualCatalog {

namespace {

// Both languages get the same name, so the expected texts don't depend on the language in use.
wire::Json named(const char* idKey, qint64 id, const std::string& name) {
  return {{idKey, id}, {"names", {{"en", name}, {"pt", name}}}};
}

// The type decides which filter box offers the tag: 1 era, 2 location, 3 rank, 4 team, 6 clan.
wire::Json tag(qint64 id, const std::string& name, int type) {
  wire::Json record = named("id_tag", id, name);
  record["type"] = type;
  return record;
}

// Starts from the shared test record and overwrites what the manual shows. The tags are ids joined
// by bars, and position sets the place in the roster.
wire::Json character(qint64 id, const std::string& name, const std::string& tags, int position,
                     const std::string& description) {
  wire::Json record = characterRecord(id);
  record["name"] = name;
  record["tags"] = tags;
  record["position"] = position;
  record["descriptions"] = {{"en", description}, {"pt", description}};
  return record;
}

// The owner is a character id, or null for a skill that belongs to nobody. Classes and chakra are
// five fields joined by bars, where 0 means none.
wire::Json skill(qint64 id, const wire::Json& owner, const std::string& name, const std::string& classes,
                 const std::string& chakra, int cooldown, const std::string& description) {
  wire::Json record = skillRecord(id, owner);
  record["name"] = name;
  record["classes"] = classes;
  record["chakra"] = chakra;
  record["cooldown"] = cooldown;
  record["descriptions"] = {{"en", description}, {"pt", description}};
  return record;
}

}  // namespace

// Follows the position field, not the order of loading: Moss Warden has 1, Ember Vale and Quiet
// Reed share 2 with Ember Vale first, and Tag:Keeper has 3.
const QStringList& rosterInOrder() {
  static const QStringList names = {"Moss Warden", "Ember Vale", "Quiet Reed", "Tag:Keeper"};
  return names;
}

QString manualText(qint64 item) {
  // Item 23 is no text but the JSON table of link colours. k2 is left out of it, so that a link
  // without a colour can be tested.
  if (item == 23) return QStringLiteral(R"({"s":"#e0b050","t":"#7fc8f8","c":"#f0a080","k1":"#ff7a5c","k3":"#c77dff"})");
  // Long enough that the pages and the terminology scroll.
  const QString lines = QStringLiteral("\nA line of the text.").repeated(30);
  // Item 26 becomes "Concept 1" with a link to k1. Items 20 to 25, apart from 23, get past both
  // conditions and stay empty.
  if (item >= 26) return QStringLiteral("[url=k%1][b]Concept %1[/b][/url]").arg(item - 25) + lines;
  if (item <= 19) return QStringLiteral("Manual text %1").arg(item) + lines;
  return QString();
}

void load(GlobalServices& services) {
  using wire::RecordKind;
  loadCached(services, services.tags(), RecordKind::Tag,
             {tag(kAshAge, "Age of Ash", 1), tag(kHarbor, "Harbor", 2), tag(kCaptain, "Captain", 3),
              tag(kTidewatch, "Tidewatch", 4), tag(kHouseBrine, "House Brine", 6), tag(kMoonmarked, "Moonmarked", 7),
              tag(kAlive, "Alive", 5), tag(kUnknown, "Unknown", 5), tag(kStonePass, "Stone Pass", 2),
              tag(kExile, "Exile", 7)},
             &Tags::loadTags);
  // The descriptions hold the links that the character page tests click by number, so their order
  // matters. Tag:Keeper's tag list has an empty part on purpose of coverage: the loader has to
  // cope with it.
  loadCached(services, services.characters(), RecordKind::Character,
             {character(kEmber, "Ember Vale", "7|1|2|4", 2,
                        "Ember of the [url=t2]Harbor[/url] throws [url=s1]Fireball[/url] beside [url=c2]Moss[/url]."),
              character(kMoss, "Moss Warden", "3|9|5|6", 1, "Moss guards the [url=t9|3]pass[/url]."),
              character(kKeeper, "Tag:Keeper", "6|8||99", 3, "Keeps the [url=k3]third concept[/url]."),
              character(kReed, "Quiet Reed", "10", 2, "See [url=1]the mission[/url] and [url=y2]battles[/url].")},
             &Characters::loadCharacters);
  // The alternate of Fireball: no owner, and replace_back leads to Fireball, whose replace_to
  // leads here. The arrows of the skill page need both directions.
  wire::Json unbound = skill(kUnbound, nullptr, "Fireball Unbound", "2|3|0|1|1", "0|1|0|0|0", 0, "Burns on.");
  unbound["substitute"] = 1;
  unbound["replace_back"] = kFireball;
  wire::Json fireball = skill(kFireball, kEmber, "Fireball", "2|1|0|0|3", "1|0|0|0|2", 0,
                              "Deals 20 [url=k1]damage[/url]; see [url=s2]Thorn Lash[/url].");
  fireball["replace_to"] = kUnbound;
  loadCached(services, services.skills(), RecordKind::Skill,
             {fireball,
              skill(kThornLash, kMoss, "Thorn Lash", "1|1|1|1|1", "0|0|0|0|0", 3, "Lashes one enemy."),
              skill(kQuietStep, kKeeper, "Quiet Step", "1|2|0|0|0", "0|0|1|1|0", 1, "Steps aside."),
              skill(kReedSong, kReed, "Reed Song", "2|1|0|0|0", "0|0|0|0|1", 2, "Sings."), unbound},
             &Skills::loadSkills);
  std::vector<wire::Json> classes;
  const char* const classNames[] = {"Physical", "Energy",  "Melee",  "Ranged",  "Mental",  "Affliction", "Unique",
                                    "Instant",  "Action",  "Control", "Harmful", "Helpful", "Strategic"};
  // Ids start at 1 and the array at 0, so id 3 is classNames[2], "Melee", the name that link l3
  // stands for.
  for (qint64 id = 1; id <= 13; ++id) classes.push_back(named("id_class", id, classNames[id - 1]));
  loadCached(services, services.classes(), RecordKind::Class, classes, &Classes::loadClasses);
  std::vector<wire::Json> ranks;
  // Stops before kMissingRank, which leaves that rank without a record.
  for (qint64 id = 1; id < kMissingRank; ++id) ranks.push_back(rankRecord(id));
  loadCached(services, services.ranks(), RecordKind::Rank, ranks, &Ranks::loadRanks);
  wire::Json mission = missionRecord(kMission);
  mission["rewards"] = wire::Json::array({{{"reward_type", 0}, {"reward_id", kEmber}, {"hash", "r1"}}});
  loadCached(services, services.missions(), RecordKind::Mission, {mission}, &Missions::loadMissions);
  // The character is given its unlock mission by hand, as a pointer from the mission service, so
  // this must come after both loads.
  services.characters().getCharacter(kEmber)->setUnlockMission(services.missions().getMission(kMission));
  std::vector<wire::Json> manual;
  for (qint64 id = 1; id <= kManualItems; ++id) {
    manual.push_back({{"id_manual_item", id}, {"description", manualText(id).toStdString()}});
  }
  loadCached(services, services.manualItems(), RecordKind::ManualItem, manual, &ManualItems::loadManual);
}

// Makes a player with the given unlocked characters and completed missions the current user. The
// id 12 in the record and in the call below must stay the same.
void logIn(GlobalServices& services, const std::vector<long long>& unlocked,
           const std::vector<long long>& completedMissions) {
  const wire::Json player = {{"id_user", 12},       {"name", "Vela"},      {"hasImage", 0},
                             {"clan", nullptr},     {"team", "0|0|0"},     {"user_level", 1},
                             {"xp", 0},             {"rank", 1},           {"ladder_rank", 1},
                             {"win", 0},            {"lose", 0},           {"streak", 0},
                             {"unlocked", wire::encodeFieldCode(unlocked)},
                             {"missions", wire::encodeFieldCode(completedMissions)}};
  services.loggedUser().current_user =
      services.users().getUserWithData<QObject>(12, nullptr, nullptr, player);
}

}  // namespace ManualCatalog
