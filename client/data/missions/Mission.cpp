/*
 * Reads a mission's fields from its JSON record and, when linked, ties the mission to the
 * characters it unlocks and brings in its picture. makeLinks() starts loadMissionpic(), which
 * takes the cached file if its digest matches. Otherwise the server is asked for the digest, and
 * _request_missionpic_hash() either accepts the cached file after all or starts a download that
 * ends in _missionpic_downloaded(). Each waiting step holds one pending element and gives it back
 * when it ends.
 */
#include "data/missions/Mission.h"

#include <cmath>

#include "data/CacheFiles.h"
#include "data/LoadProblems.h"
#include "data/characters/Characters.h"
#include "data/missions/Missions.h"
#include "data/ranks/Ranks.h"
#include "wire/CompactJson.h"
#include "wire/Fields.h"

Mission::Mission(Missions& missions, qint64 position) : CatalogRecord(missions, position), _missions(missions) {}

QString Mission::getName(const QString& language) const { return textIn("names", language.toStdString()); }

QString Mission::getDescription(const QString& language) const {
  return textIn("descriptions", language.toStdString());
}

wire::Json Mission::getGoals() const {
  auto it = data.is_object() ? data.find("goals") : data.end();
  return it != data.end() && it->is_array() ? *it : wire::Json::array();
}

wire::Json Mission::getRewards() const {
  auto it = data.is_object() ? data.find("rewards") : data.end();
  return it != data.end() && it->is_array() ? *it : wire::Json::array();
}

QString Mission::getGoalDescription(const wire::Json& goal, const QString& language) {
  // The language is part of the key: "en" reads "description_en".
  return QString::fromStdString(wire::textOr(goal, "description_" + language.toStdString(), ""));
}

qint64 Mission::getGoalAmount(const wire::Json& goal) { return wire::wholeOr(goal, "amount", 0); }

QStringList Mission::getRequiredMissions() const { return parts("required_mission"); }

qint64 Mission::getLocation() const { return whole("location"); }

qint64 Mission::getRequiredLevel() const { return whole("required_level"); }

QString Mission::getRequiredRank(const QString& language) const {
  // A rank spans five levels after the first three: level 8 gives 7 / 5.0 = 1.4, rounded to 1, so
  // rank 2; level 9 gives 1.6, rounded to 2, so rank 3.
  const auto rankId = static_cast<qint64>(std::round((getRequiredLevel() - 1) / 5.0)) + 1;
  const Rank* rank = _missions.ranks().getRank(rankId);
  return rank ? rank->getName(language) : QString();
}

qint64 Mission::getPosition() const { return whole("position", getID()); }

bool Mission::hasImage() const { return whole("hasImage") == 1 && !missionpic.isNull(); }

void Mission::makeLinks() {
  loadMissionpic(text("pichash"));
  for (const wire::Json& reward : getRewards()) {
    // The fallback -1 keeps a reward without a type from passing as type 0, the one whose
    // reward_id names a character.
    if (wire::wholeOr(reward, "reward_type", -1) != 0) continue;
    auto rewardId = reward.find("reward_id");
    if (rewardId == reward.end()) continue;
    if (Character* character = _missions.characters().getCharacter(*rewardId)) character->setUnlockMission(this);
  }
}

QString Mission::missionpicPath() const { return files().getMissionpicPath(position()); }

// A mission without a picture still counts its picture's share, as the digest table
// announces one for every mission.
void Mission::loadMissionpic(const QString& pichash) {
  if (whole("hasImage") != 1) {
    files().addFileLoaded();
    return;
  }
  // A second link run must neither fetch the picture nor count it again.
  if (!missionpic.isNull()) return;
  // The element stays for the digest request when the cached picture does not match.
  pending().add();
  files().checkDigest(missionpicPath(), [this, pichash](const QString& cached) {
    _cachedDigest = cached;
    if (cached.isEmpty() || cached != pichash) {
      _missions.fetchMissionpicHash(*this);
      return;
    }
    missionpicArrived();
    pending().remove();
  });
}

void Mission::_request_missionpic_hash(const QString& reply) {
  const wire::Json hash = wire::parse(reply.toStdString());
  ServiceContext& context = _missions.context();
  if (!hash.is_string()) {
    context.problems.report(QStringLiteral("The picture of mission %1 could not be fetched.").arg(position()));
  } else if (const QString digest = QString::fromStdString(hash.get<std::string>());
             !_cachedDigest.isEmpty() && _cachedDigest == digest) {
    // The cached file differs from the record's pichash but equals the digest the server gives
    // now, so no download is needed.
    missionpicArrived();
  } else {
    // The download's element is added before the hash request's own is removed below, so the count
    // does not drop to zero in between.
    pending().add();
    _missions.downloadMissionpic(*this, digest);
  }
  pending().remove();
}

void Mission::_missionpic_downloaded(bool committed) {
  if (committed) {
    missionpicArrived();
  } else {
    _missions.context().problems.report(
        QStringLiteral("The picture of mission %1 could not be downloaded.").arg(position()));
  }
  pending().remove();
}

// Shared end of the three ways to a usable picture: cached match, match after the hash reply, and
// finished download.
void Mission::missionpicArrived() {
  missionpic.setFile(missionpicPath());
  files().addFileLoaded();
}
