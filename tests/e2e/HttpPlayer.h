/*
 * Sends JSON by POST and blocks until the answer is there, so a test can write a player's moves
 * one after another. The requests all go through post(), which returns the raw text; some methods
 * hand that on, others parse it. baseUrl and version have to be set before registerAs(), which
 * fills id and sk; the calls made on the player's behalf then send these two as the session.
 */
#pragma once
// A player of the end-to-end tests over plain HTTP, beside the client under test: its
// session, its team, matchmaking, the battle and the profile paths.
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStringList>
#include <QTimer>

#include <ctime>

#include "wire/CompactJson.h"
#include "wire/FieldCode.h"
#include "wire/Proof.h"

class HttpPlayer {
 public:
  static constexpr int kRequestWait = 15000;  // ms; the bound on one request
  // Bounds both the decoding of the unlocked field and the search through it: ids 1 to 2048 are
  // tried.
  static constexpr std::size_t kCatalogBound = 2048;

  // Joined to the path by plain concatenation, so it has to end in a slash for paths such as
  // "rgzst/".
  QString baseUrl;
  QString version;
  qint64 id = 0;
  std::string sk;

  QString post(const QString& path, const wire::Json& body) {
    QNetworkRequest request(QUrl(baseUrl + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/html"));
    QNetworkReply* reply = _manager.post(request, QByteArray::fromStdString(wire::compact(body)));
    // The nested loop keeps the thread's events running, so a client in the same process goes on
    // working while this call waits. It ends on the reply or on the timer, whichever comes first.
    QEventLoop loop;
    QTimer::singleShot(kRequestWait, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) loop.exec();
    // A refused connection also finishes the reply and gives its empty body; "(no reply)" stands
    // for the time limit alone.
    const QString text = reply->isFinished() ? QString::fromUtf8(reply->readAll()) : QStringLiteral("(no reply)");
    reply->abort();
    reply->deleteLater();
    return text;
  }

  // Registers (the reply is the session) and answers whether it was taken.
  bool registerAs(const QString& name, const QString& password) {
    // Read once, because the digest and the z field must speak of the same moment.
    const long long now = std::time(nullptr);
    const std::string dateText = wire::proofDateText(version.toStdString(), now);
    const QString reply = post("rgzst/", {{"username", name.toStdString()},
                                          {"phash", password.toStdString()},
                                          {"scc", wire::proofDateDigest(dateText)},
                                          {"z", now}});
    if (!reply.contains('|')) return false;
    // "12|abc" gives id 12 and sk "abc"; a first part that is no number becomes 0 and counts as a
    // failure.
    id = reply.section('|', 0, 0).toLongLong();
    sk = reply.section('|', 1, 1).toStdString();
    return id > 0;
  }

  // Three of the player's unlocked characters, saved as its team; the team string.
  QString saveTeamOfThree() {
    const wire::Json progress =
        wire::parse(post("/get/user/charsnmissions", {{"userID", id}, {"sk", sk}}).toStdString());
    if (!progress.is_object() || !progress.contains("c") || !progress["c"].is_string()) return {};
    const std::string bits = wire::parseFieldCode(progress["c"].get<std::string>(), kCatalogBound);
    // Lowest ids first: with 2, 5, 9 and 11 unlocked the loop stops at three and the text is
    // "2|5|9".
    QStringList team;
    for (long long character = 1; character <= static_cast<long long>(kCatalogBound) && team.size() < 3;
         ++character) {
      if (wire::fieldCodeHas(bits, character)) team << QString::number(character);
    }
    const QString text = team.join('|');
    const QString saved = post("set/team/", {{"userID", std::to_string(id)}, {"team", text.toStdString()}, {"sk", sk}});
    return team.size() == 3 && saved != QLatin1String("F") ? text : QString();
  }

  QString enter(const QString& kind, qint64 enemyId) {
    wire::Json body{{"userID", std::to_string(id)}, {"sk", sk}};
    // enemyId matters for "private" alone; the other kinds send a level, and "ranked" adds cid, as
    // a number where the ids are strings.
    if (kind == QLatin1String("private")) {
      body["enemyID"] = std::to_string(enemyId);
    } else {
      body["userLevel"] = "1";
      if (kind == QLatin1String("ranked")) body["cid"] = 0;
    }
    return post("battle/matchmaking/" + kind + "/enter/", body);
  }

  QString exit(const QString& kind) {
    wire::Json body{{"userID", std::to_string(id)}, {"sk", sk}};
    if (kind != QLatin1String("private")) body["userLevel"] = "1";
    return post("battle/matchmaking/" + kind + "/exit/", body);
  }

  QString isSearching() {
    return post("battle/matchmaking/is_searching/", {{"userID", std::to_string(id)}, {"sk", sk}});
  }

  wire::Json matchState() {
    return wire::parse(
        post("battle/classes/match_state/", {{"userID", std::to_string(id)}, {"sk", sk}}).toStdString());
  }

  QString surrender(qint64 enemyId) {
    return post("battle/classes/surrender/", {{"userIDSurrender", std::to_string(id)},
                                              {"enemyIDSurrender", std::to_string(enemyId)},
                                              {"sk", sk}});
  }

  wire::Json lastMatches(qint64 userId) {
    return wire::parse(post("get/last_matches/", {{"userID", userId}}).toStdString());
  }

  wire::Json userNamed(const QString& name) {
    return wire::parse(post("get/user/", {{"username", name.toStdString()}, {"sk", sk}}).toStdString());
  }

 private:
  // Owns the replies until deleteLater() takes them, and makes the class non-copyable.
  QNetworkAccessManager _manager;
};
