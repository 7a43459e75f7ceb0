/*
 * Sends the clan requests that need no template: the default picture's load and the fetch that
 * fills a clan record.
 */
#include "data/clans/Clans.h"

#include "data/CacheFiles.h"
#include "wire/CompactJson.h"

Clans::Clans(ServiceContext& context, QObject* parent)
    : AccountService(context, QStringLiteral("/get/clan/pics/"), parent) {}

void Clans::loadClanpics(const QString& digest) {
  loadDefaultPicture({"/get/clan/default_clanpic.png", context().files.getClanpicPath(), "default clan picture"},
                     digest);
}

void Clans::fetch(Clan& clan, qint64 id) {
  // The clan is also the guard of the request, so the reply never reaches the captured reference
  // after the clan is destroyed. The id goes out as text: 5 is sent as "5".
  context().requests.server_request(context().url(QStringLiteral("/get/clan/")),
                                    wire::Json{{"infoID", std::to_string(id)}}, &clan,
                                    [&clan](const QString& reply) { clan.load(wire::parse(reply.toStdString())); });
}
