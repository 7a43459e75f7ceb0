/*
 * Sends the two server requests behind a mission's picture and hands each reply back to the
 * mission that asked. A mission calls fetchMissionpicHash() first, and downloadMissionpic() when
 * its cached file does not match the digest received.
 */
#include "data/missions/Missions.h"

#include "data/CacheFiles.h"
#include "data/RequestSender.h"

Missions::Missions(ServiceContext& context, Characters& characters, Ranks& ranks, QObject* parent)
    : CatalogStore(context, wire::RecordKind::Mission, parent), _characters(characters), _ranks(ranks) {}

Missions::~Missions() = default;

void Missions::fetchMissionpicHash(Mission& mission) {
  context().requests.server_request(context().url(QStringLiteral("/get/missions/pics")),
                                    wire::Json{{"id", std::to_string(mission.position())}}, &mission,
                                    [&mission](const QString& reply) { mission._request_missionpic_hash(reply); });
}

void Missions::downloadMissionpic(Mission& mission, const QString& digest) {
  const qint64 id = mission.position();
  // The id names both ends: mission 12 comes from /get/missions/pics/12.png and goes to the cache
  // path for 12.
  context().requests.server_download(context().url(QStringLiteral("/get/missions/pics/%1.png").arg(id)),
                                     context().files.getMissionpicPath(id), digest, &mission,
                                     [&mission](bool committed) { mission._missionpic_downloaded(committed); });
}
