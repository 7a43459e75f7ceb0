/*
 * Keeps one account's JSON object and answers the getters from it. A first load checks the object,
 * keeps it, waits for the clan if there is one, and only then loads the pictures. Refreshes and
 * local setters copy the object, change the copy and keep it whole. Requests go out through Users,
 * which hands each reply back to a response method here. The clan has two pointers: _clan is the
 * one being loaded, and clan is what the getters see once _request_clan_info accepts it.
 */
#include "data/users/User.h"

#include "data/MemberForms.h"
#include "data/characters/Characters.h"
#include "data/clans/Clans.h"
#include "data/missions/Missions.h"
#include "data/ranks/Ranks.h"
#include "data/titles/Titles.h"
#include "data/users/Session.h"
#include "data/users/Users.h"
#include "wire/CompactJson.h"
#include "wire/DateText.h"
#include "wire/FieldCode.h"
#include "wire/Fields.h"

namespace {

// Both load and _update_data_response pass through this check before anything is kept, so a reply
// of another shape leaves the record as it was.
bool isUserObject(const wire::Json& object) {
  return hasForms(object, {{"id_user", Form::Whole, true},
                           {"name", Form::Text, true},
                           {"hasImage", Form::Whole},
                           {"clan", Form::WholeOrNull},
                           {"team", Form::Text},
                           {"register_time", Form::Whole},
                           {"user_level", Form::Whole},
                           {"user_title", Form::Whole},
                           {"user_titles", Form::TextOrWhole},
                           {"xp", Form::Whole},
                           {"rank", Form::Whole},
                           {"hideTeam", Form::WholeOrTruth},
                           {"ladder_rank", Form::Whole},
                           {"win", Form::Whole},
                           {"lose", Form::Whole},
                           {"streak", Form::Whole},
                           {"highest_streak", Form::Whole},
                           {"highest_level", Form::Whole},
                           {"unlocked", Form::Text},
                           {"missions", Form::Text},
                           {"mission_goals", Form::Array}});
}

bool isCharsAndMissions(const wire::Json& object) {
  return hasForms(object, {{"c", Form::Text}, {"m", Form::Text}, {"g", Form::Array}});
}

// What a refresh copies, in this order; the logged-in player's private members come between.
constexpr std::string_view kRefreshed[] = {"xp",     "rank", "user_level", "user_title", "highest_level", "highest_streak",
                                           "streak", "win",  "lose",       "clan",       "ladder_rank"};
constexpr std::string_view kRefreshedPrivate[] = {"unlocked", "missions", "user_titles", "mission_goals"};

// A key absent from the source leaves the old value standing, while a key present with null
// overwrites it. That is how a null "clan" in a refresh can clear the old id.
void copyMember(wire::Json& to, const wire::Json& from, std::string_view key) {
  const auto it = from.find(key);
  if (it != from.end()) to[std::string(key)] = *it;
}

}  // namespace

User::User(Users& users, qint64 id)
    : AccountRecord(users), _users(users), _id(id) {}

User::~User() = default;

// The choice follows hasImage, not whether a picture has arrived: above 0 the player's own picture
// is returned even while it is still null.
QImage User::getUserpic() const { return getHasImageType() > 0 ? _userpic : _users.default_userpic(); }

// Only image type 2 has a video, so a path kept from an earlier type is not handed out.
std::optional<QString> User::getUserpicOgv() const {
  return getHasImageType() == 2 ? _userpicogv : std::nullopt;
}

QString User::getRegisterTime() const {
  return QString::fromStdString(wire::dateTimeText(data, "register_time"));
}

// Absent and 0 are different answers here. The object test comes first because data may still be
// null before a load.
std::optional<qint64> User::getUserLevel() const {
  const auto it = data.is_object() ? data.find("user_level") : data.end();
  if (it == data.end()) return std::nullopt;
  return wire::toWhole(*it);
}

QString User::getUserLevelText() const {
  const std::optional<qint64> level = getUserLevel();
  return level ? QString::number(*level) : QStringLiteral("User");
}

// The member may arrive as text or as a whole number, and toText brings both to one string.
std::optional<QString> User::getUserTitles() const {
  const auto it = data.is_object() ? data.find("user_titles") : data.end();
  if (it == data.end()) return std::nullopt;
  const std::optional<std::string> titles = wire::toText(*it);
  return titles ? std::optional(QString::fromStdString(*titles)) : std::nullopt;
}

QString User::getUserTitlesText() const { return getUserTitles().value_or(QStringLiteral("User")); }

// The result can still be null when title 0 itself is not in the catalog, which is why
// getUserTitleName tests it again.
const Title* User::getUserTitle() const {
  const Titles& titles = _users.links().titles;
  const Title* chosen = titles.getTitle(whole("user_title", 0));
  return chosen != nullptr ? chosen : titles.getTitle(0);
}

QString User::getUserTitleName(const QString& language) const {
  const Title* title = getUserTitle();
  return title != nullptr ? title->getName(language) : QString();
}

QString User::getRankName(const QString& language) const {
  const Rank* rank = _users.links().ranks.getRank(getRank());
  return rank != nullptr ? rank->getName(language) : QString();
}

qint64 User::getClanRoleBase() const { return wire::wholeOr(_clanRolePermissions, "role_base", 0); }

// The caller gets a copy, so changing it leaves the record alone; removeClanInvite edits the kept
// array.
wire::Json User::getUserClanInvites() const {
  const wire::Json& permissions = _clanRolePermissions;
  const auto it = permissions.is_object() ? permissions.find("invites") : permissions.end();
  return it != permissions.end() && it->is_array() ? *it : wire::Json::array();
}

// Permissions count only with an accepted clan, and a kind not named below is refused.
bool User::getClanPermission(const QString& kind) const {
  if (clan == nullptr) return false;
  if (kind == "disband") return truthIn(_clanRolePermissions, "can_disband");
  if (kind == "manage") return truthIn(_clanRolePermissions, "can_manage");
  if (kind == "xp") return truthIn(_clanRolePermissions, "can_xp");
  if (kind == "invite") return truthIn(_clanRolePermissions, "can_invite");
  return false;
}

// Seven wins and two losses give 700 / 9, about 77.8. Without the zero test a new player would get
// 0 / 0, which is not a number.
double User::getWinPercentage() const {
  const qint64 games = getWins() + getLoses();
  return games == 0 ? 0.0 : static_cast<double>(getWins()) * 100.0 / static_cast<double>(games);
}

// Only the plus sign has to be added, as a negative number prints its own: 3 wins, 5 losses and a
// streak of -2 read "3-5 (-2)".
QString User::getRatio() const {
  const qint64 streak = whole("streak");
  return QStringLiteral("%1-%2 (%3%4)").arg(getWins()).arg(getLoses()).arg(streak >= 0 ? "+" : "").arg(streak);
}

QString User::parseFieldCode(const QString& code) const {
  return QString::fromStdString(
      wire::parseFieldCode(code.toStdString(), _users.links().characters._characters().size()));
}

// The code is expanded afresh on each call, against the current size of the catalog, so a loop
// over many ids repeats that work for every id.
std::string User::fieldCodeBits(std::string_view key, std::size_t catalogSize) const {
  return wire::parseFieldCode(wire::textOr(data, key, ""), catalogSize);
}

bool User::isCharUnlocked(qint64 id) const {
  return wire::fieldCodeHas(fieldCodeBits("unlocked", _users.links().characters._characters().size()), id);
}

bool User::isMissionComplete(qint64 id) const {
  return wire::fieldCodeHas(fieldCodeBits("missions", _users.links().missions.records().size()), id);
}

// The pointer leads into data and is good only until the next keep. The first matching entry wins,
// and one without an id counts as -1.
const wire::Json* User::missionGoal(qint64 goal) const {
  const auto goals = data.is_object() ? data.find("mission_goals") : data.end();
  if (goals == data.end() || !goals->is_array()) return nullptr;
  for (const wire::Json& entry : *goals) {
    if (entry.is_object() && wire::wholeOr(entry, "id_mission_goal", -1) == goal) return &entry;
  }
  return nullptr;
}

bool User::hasMissionGoalProgress(qint64 goal) const { return missionGoal(goal) != nullptr; }

// 0 covers both no entry and an entry with no amount; hasMissionGoalProgress tells these apart.
qint64 User::getMissionGoalProgress(qint64 goal) const {
  const wire::Json* entry = missionGoal(goal);
  return entry != nullptr ? wire::wholeOr(*entry, "amount", 0) : 0;
}

// Compares addresses, not ids: another record made for the same account does not count as the
// logged-in one.
bool User::isLoggedUser() const { return _users.links().session.loggedUser() == this; }

// The signal goes out on a rejected object too, so a caller waiting for it is not left hanging;
// valid_user tells the outcome.
void User::load(const wire::Json& object) {
  if (!isUserObject(object)) {
    emit finished_loading();
    return;
  }
  _validUser = true;
  initialise(object);
}

// The object is kept first because the clan id is read back from it. A repeated load, as after a
// stored team, keeps the clan already accepted and goes straight to the pictures.
void User::initialise(const wire::Json& object) {
  keep(object);
  const qint64 clanId = whole("clan");
  if (clan == nullptr && clanId != 0) {
    // Raised before the clan is asked for, so that a clan reporting back at once still finds it
    // set and the pictures follow.
    _updatingClan = true;
    loadClan(clanId);
  } else {
    loadPictures();
  }
}

void User::loadPictures() {
  const QString id = QString::number(_id);
  AccountRecord::loadPictures(id, id);
}

void User::loadClan(qint64 clanId) { _clan = _users.links().clans.getClan(clanId, this, &User::_request_clan_info); }

// Runs as a slot or as a direct call; sender() is null in a direct call, which then skips the
// stale-clan test.
void User::_request_clan_info() {
  // A clan that a refresh has replaced since is no longer this user's.
  if (sender() != nullptr && sender() != _clan.get()) return;
  // One report is enough: if the same clan finishes loading again later, this must not run a
  // second time.
  if (_clan != nullptr) disconnect(_clan.get(), &Clan::finished_loading, this, &User::_request_clan_info);
  // A clan that did not load is no clan: its getters would read nothing.
  if (_clan != nullptr && _clan->data.is_null()) _clan = nullptr;
  clan = _clan;
  if (clan == nullptr) {
    _clanRolePermissions = nullptr;
  } else {
    // Earlier permissions stay in place until an object arrives to replace them, so a refresh does
    // not blank them in between.
    _users.fetchClanPermissions(*this, *clan);
  }
  // Only a first load has held its pictures back; refresh has already started its own by this
  // point.
  if (_updatingClan) {
    _updatingClan = false;
    loadPictures();
  }
}

void User::forgetClan() {
  if (_clan != nullptr) disconnect(_clan.get(), &Clan::finished_loading, this, &User::_request_clan_info);
  _clan = nullptr;
  clan = nullptr;
  _clanRolePermissions = nullptr;
}

void User::removeClanInvite(qint64 inviteId) {
  if (!_clanRolePermissions.is_object()) return;
  const auto invites = _clanRolePermissions.find("invites");
  if (invites == _clanRolePermissions.end() || !invites->is_array()) return;
  for (auto it = invites->begin(); it != invites->end(); ++it) {
    if (wire::wholeOr(*it, "id_clan_invite", 0) == inviteId) {
      // Erasing invalidates the iterator, so the loop has to end here. With ids 4, 9, 9, removing
      // 9 leaves 4, 9.
      invites->erase(it);
      return;
    }
  }
}

// A reply that is no object leaves the permissions as they were.
void User::_permissions_response(const QString& reply) {
  const wire::Json permissions = wire::parse(reply.toStdString());
  if (permissions.is_object()) _clanRolePermissions = permissions;
}

void User::_update_data() { _users.refresh(*this); }

// The signal does not wait for the pictures or the clan that refresh starts, so those may still be
// on their way.
void User::_update_data_response(const QString& reply) {
  const wire::Json fresh = wire::parse(reply.toStdString());
  if (isUserObject(fresh)) refresh(fresh);
  emit data_updated();
}

// Merges onto a copy of the old object. Members outside the lists, such as name, team and
// register_time, keep their old values.
void User::refresh(const wire::Json& fresh) {
  wire::Json updated = data.is_object() ? data : wire::Json::object();
  copyMember(updated, fresh, "hasImage");
  for (std::string_view key : kRefreshed) copyMember(updated, fresh, key);
  // Another player's record keeps its old private members even when the reply carries them.
  if (isLoggedUser()) {
    for (std::string_view key : kRefreshedPrivate) copyMember(updated, fresh, key);
  }
  copyMember(updated, fresh, "hideTeam");
  keep(updated);
  loadPictures();

  // Read from the merged object, so a reply without "clan" reloads the clan already known.
  const qint64 clanId = whole("clan");
  if (clanId != 0) {
    // Until the new load reports, clan goes on pointing at the earlier one.
    loadClan(clanId);
  } else {
    // The old clan is not disconnected here, but a late signal from it fails the sender test in
    // _request_clan_info, as _clan is now null.
    _clan = nullptr;
    clan = nullptr;
    _clanRolePermissions = nullptr;
  }
}

void User::_update_chars_missions() { _users.refreshCharsAndMissions(*this); }

// An empty or misshapen reply, or a record not yet loaded, ends without cnmupdated, so callers
// cannot count on the signal.
void User::_chars_missions_response(const QString& reply) {
  if (reply.isEmpty()) return;
  const wire::Json fresh = wire::parse(reply.toStdString());
  if (!isCharsAndMissions(fresh) || !data.is_object()) return;
  wire::Json updated = data;
  // Each part is optional: a reply with only "m" changes the missions and leaves the other two.
  if (fresh.contains("c")) updated["unlocked"] = fresh["c"];
  if (fresh.contains("m")) updated["missions"] = fresh["m"];
  if (fresh.contains("g")) updated["mission_goals"] = fresh["g"];
  keep(updated);
  emit cnmupdated();
}

void User::setTeamText(const QString& team) { setMember("team", team.toStdString()); }

void User::setUserTitle(qint64 title) { setMember("user_title", title); }

void User::setHideTeam(bool hide) { setMember("hideTeam", hide ? 1 : 0); }

// Before an object has been kept there is nothing to change, and the value is dropped.
void User::setMember(const char* key, wire::Json value) {
  if (!data.is_object()) return;
  wire::Json updated = data;
  updated[key] = std::move(value);
  keep(updated);
}

void User::saveTeam(const QString& team) { _users.saveTeam(*this, team); }

// "F" is a refusal and an empty reply a save that never reached the server; only another
// answer means the team was stored.
void User::_team_response(const QString& reply) {
  if (!reply.isEmpty() && reply != "F") {
    // Set before team_updated, so that the slot can read it. The signal does not wait for the
    // fetch, so the record may still hold the old team then.
    _teamUpdatedSuccess = true;
    _users.fetch(*this);
  }
  emit team_updated();
}
