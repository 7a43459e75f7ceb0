#pragma once
// A player of an end-to-end test over plain HTTP against the real server: its session, its
// team, the matchmaking paths and the match state.
#include <QNetworkAccessManager>
#include <QString>

#include <string>

#include "wire/Json.h"

class HttpPlayer {
 public:
  static inline const QString kPassword = QStringLiteral("three moons");
  static constexpr int kRequestWait = 15000;  // ms; the bound on one request
  static constexpr std::size_t kCatalogBound = 2048;

  QString baseUrl;
  QString version;
  qint64 id = 0;
  std::string sk;

  // Speaks to the server at url as the client of this build does.
  void useServer(const QString& url);

  QString post(const QString& path, const wire::Json& body);

  // Registers (the reply is the session) and answers whether it was taken.
  bool registerAs(const QString& name);

  // Three of the player's unlocked characters, saved as its team; the team string.
  QString saveTeamOfThree();

  QString enter(const QString& kind, qint64 enemyId);

  QString exit(const QString& kind);

  QString isSearching();

  QString surrender(long long match);

  wire::Json matchState();

  // The match history the server answers for that player.
  wire::Json lastMatches(qint64 userId);

  // The player record the server answers for that name.
  wire::Json userNamed(const QString& name);

 private:
  QNetworkAccessManager _manager;
};
