/*
 * Plays one user against a running server: every request goes as JSON through post(), which blocks
 * in a local event loop until the reply comes or the time limit passes. useServer() has to come
 * first, because it sets the base address and the version that registerAs() puts into its proof.
 * registerAs() then fills id and sk, which the team, matchmaking and match calls send along.
 * Replies are handed back as raw text or parsed; text that is no JSON, such as "(no reply)",
 * parses to a discarded value.
 */
#include "HttpPlayer.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QStringList>
#include <QTimer>

#include <ctime>

#include "TestServices.h"
#include "wire/CompactJson.h"
#include "wire/FieldCode.h"
#include "wire/Proof.h"

void HttpPlayer::useServer(const QString& url) {
  baseUrl = url;
  version = TestServices::settingsFor(url).version;
}

QString HttpPlayer::post(const QString& path, const wire::Json& body) {
  QNetworkRequest request(QUrl(baseUrl + path));
  request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/html"));
  QNetworkReply* reply = _manager.post(request, QByteArray::fromStdString(wire::compact(body)));
  QEventLoop loop;
  // The loop is the timer's context object, so a timer that is still pending when post() returns
  // dies with the loop.
  QTimer::singleShot(kRequestWait, &loop, &QEventLoop::quit);
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  // A reply that has already finished will not signal again, and entering the loop would then last
  // the whole kRequestWait.
  if (!reply->isFinished()) loop.exec();
  const QString text = reply->isFinished() ? QString::fromUtf8(reply->readAll()) : QStringLiteral("(no reply)");
  // Ends a request that ran out of time; on a finished reply it does nothing.
  reply->abort();
  reply->deleteLater();
  return text;
}

bool HttpPlayer::registerAs(const QString& name) {
  // One clock reading serves both the digest and "z", so the two cannot disagree across a second
  // boundary.
  const long long now = std::time(nullptr);
  const std::string dateText = wire::proofDateText(version.toStdString(), now);
  const QString reply = post("rgzst/", {{"username", name.toStdString()},
                                        {"phash", kPassword.toStdString()},
                                        {"scc", wire::proofDateDigest(dateText)},
                                        {"z", now}});
  // A session reply holds its fields between bars: "42|abc" gives id 42 and sk "abc". Text without
  // a bar, the time-out text included, leaves id and sk as they were.
  if (!reply.contains('|')) return false;
  id = reply.section('|', 0, 0).toLongLong();
  sk = reply.section('|', 1, 1).toStdString();
  return id > 0;
}

QString HttpPlayer::saveTeamOfThree() {
  const wire::Json progress =
      wire::parse(post("/get/user/charsnmissions", {{"userID", id}, {"sk", sk}}).toStdString());
  if (!progress.is_object() || !progress.contains("c") || !progress["c"].is_string()) return {};
  const std::string bits = wire::parseFieldCode(progress["c"].get<std::string>(), kCatalogBound);
  QStringList team;
  // Walks the ids upwards and stops at the third hit, so with 1, 4, 9 and 12 unlocked the team is
  // "1|4|9".
  for (long long character = 1; character <= static_cast<long long>(kCatalogBound) && team.size() < 3;
       ++character) {
    if (wire::fieldCodeHas(bits, character)) team << QString::number(character);
  }
  const QString text = team.join('|');
  const QString saved = post("set/team/", {{"userID", std::to_string(id)}, {"team", text.toStdString()}, {"sk", sk}});
  // The condition covers both tests: fewer than three characters or the reply "F" gives an empty
  // string.
  return team.size() == 3 && saved != QLatin1String("F") ? text : QString();
}

QString HttpPlayer::enter(const QString& kind, qint64 enemyId) {
  wire::Json body{{"userID", std::to_string(id)}, {"sk", sk}};
  // Only a private match names an opponent; for the other kinds enemyId is ignored and a level is
  // sent, with "cid" added for ranked.
  if (kind == QLatin1String("private")) {
    body["enemyID"] = std::to_string(enemyId);
  } else {
    body["userLevel"] = "1";
    if (kind == QLatin1String("ranked")) body["cid"] = 0;
  }
  return post("battle/matchmaking/" + kind + "/enter/", body);
}

QString HttpPlayer::exit(const QString& kind) {
  wire::Json body{{"userID", std::to_string(id)}, {"sk", sk}};
  if (kind != QLatin1String("private")) body["userLevel"] = "1";
  return post("battle/matchmaking/" + kind + "/exit/", body);
}

QString HttpPlayer::isSearching() {
  return post("battle/matchmaking/is_searching/", {{"userID", std::to_string(id)}, {"sk", sk}});
}

wire::Json HttpPlayer::matchState() {
  return wire::parse(
      post("battle/classes/match_state/", {{"userID", std::to_string(id)}, {"sk", sk}}).toStdString());
}

QString HttpPlayer::surrender(long long match) {
  return post("battle/classes/surrender/", {{"userIDSurrender", std::to_string(id)}, {"match_id", match},
                                            {"match_type", 1}, {"enemyIDSurrender", 0}, {"sk", sk}});
}

wire::Json HttpPlayer::userNamed(const QString& name) {
  return wire::parse(post("get/user/", {{"username", name.toStdString()}, {"sk", sk}}).toStdString());
}

wire::Json HttpPlayer::lastMatches(qint64 userId) {
  return wire::parse(post("get/last_matches/", {{"userID", userId}}).toStdString());
}
