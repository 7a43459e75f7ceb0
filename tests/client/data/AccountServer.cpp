/*
 * Runs client services against a local HTTP server whose replies a test sets in advance. Replies
 * are stored, and received requests looked up, under the same cleaned path, so both sides agree on
 * the key. The free functions build sample reply content: a user, a clan and a small picture.
 */
#include "AccountServer.h"

#include <QBuffer>

#include "platform/FrameClock.h"
#include "wire/CompactJson.h"

// The server must be declared ahead of the services in the class, since members are constructed in
// declaration order and its base URL is needed here.
AccountServer::AccountServer() : _services(_http.baseUrl()) {
  _services->frameClock().start();
}

AccountServer::~AccountServer() { _services->frameClock().stop(); }

// The request layer sends "/get/user/" appended to the base URL as a doubled slash, and the
// URL it goes out on has it collapsed again.
std::string AccountServer::serverPath(const QString& path) const {
  // "//get/user/" and "get/user/" both become "/get/user/"; slashes further in are left alone.
  QString collapsed = path;
  while (collapsed.startsWith('/')) collapsed.remove(0, 1);
  return ("/" + collapsed).toStdString();
}

void AccountServer::respond(const QString& path, const std::string& body, int status) {
  _http.respond(serverPath(path), status, body);
}

std::vector<wire::Json> AccountServer::bodiesOf(const QString& path) const {
  std::vector<wire::Json> bodies;
  for (const TestHttpServer::Seen& seen : _http.seen()) {
    if (seen.path == serverPath(path)) bodies.push_back(wire::parse(seen.body));
  }
  return bodies;
}

wire::Json userObject(qint64 id) {
  return {{"id_user", id},       {"name", "Mara Quill"}, {"hasImage", 0},        {"clan", nullptr},
          {"team", "1|2|3"},     {"register_time", 1615107900},                   {"user_level", 12},
          {"user_title", 0},     {"user_titles", "0|2"}, {"xp", 400},            {"rank", 1},
          {"hideTeam", 0},       {"ladder_rank", 0},     {"win", 7},             {"lose", 2},
          {"streak", 0},         {"highest_streak", 4},  {"highest_level", 3},   {"unlocked", "b"},
          {"missions", "3a_"},   {"mission_goals", wire::Json::array({{{"id_mission_goal", 4}, {"amount", 2}}})}};
}

wire::Json clanObject(qint64 id) {
  return {{"id_clan", id}, {"hasImage", 0}, {"name", "Wolves"}, {"abbreviation", "WLV"}, {"bio", nullptr},
          {"created_time", 1615107900},     {"xp", 0},          {"ladder_rank", 0},      {"win", 0}, {"lose", 0}};
}

std::string pngBytes(Qt::GlobalColor colour) {
  QImage image(4, 4, QImage::Format_ARGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The format is named because a buffer has no file extension to infer it from.
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}
