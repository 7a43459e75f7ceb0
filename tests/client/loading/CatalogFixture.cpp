/*
 * Seeds a small catalog of records, pictures and sounds, then answers HTTP requests from it while
 * a test changes it. Each request enters handle, which counts it, waits while its path is held,
 * then sends either a fixed reply or what serve finds in the maps. Digests are worked out afresh
 * from the stored records and files, so a change made by setRecord or setFile shows in the next
 * table. One non-recursive mutex guards the maps: the public methods that touch them take it,
 * while serve, served and tableOf run with it already held.
 */
#include "CatalogFixture.h"

#include <QBuffer>
#include <QColor>
#include <QImage>

#include "data/DigestTable.h"
#include "wire/CompactJson.h"
#include "wire/Digest.h"
#include "wire/Fields.h"
#include "wire/RecordHash.h"

using wire::Json;
using wire::RecordKind;

namespace {

QByteArray png(int width, int height, QColor colour) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return bytes;
}

// Turns each run of slashes into one: "//get//ranks" becomes "/get/ranks". Request paths and
// record endpoints go through here, but the paths given to hold, answer, hits and setFile do not,
// so they must be spelled with single slashes to match.
std::string collapsed(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (c == '/' && !out.empty() && out.back() == '/') continue;
    out += c;
  }
  return out;
}

Json names(const std::string& en, const std::string& pt) { return {{"en", en}, {"pt", pt}}; }

Json skill(qint64 id, qint64 owner, qint64 substitute, Json replaceTo, Json replaceBack) {
  return {{"id_skill", id},          {"name", "Skill " + std::to_string(id)},
          {"descriptions", names("A skill.", "Uma habilidade.")},
          {"character_owner", owner}, {"tags", "1"},
          {"chakra", "1|0|0|0|0"},   {"cooldown", 0},
          {"classes", "1|0|0|0|0"},  {"substitute", substitute},
          {"replace_to", replaceTo}, {"replace_back", replaceBack},
          {"targetType", 1},         {"targetMultiple", 0},
          {"canUse", 1}};
}

// The pictures the digest table names by key, and where they are downloaded from.
const std::pair<const char*, const char*> kPictures[] = {
    {"facepics", "/get/characters/facepics.png"},
    {"renderpics", "/get/characters/renderpics.png"},
    {"trfacepics", "/get/characters/tr_facepics.png"},
    {"trrenderpics", "/get/characters/tr_renderpics.png"},
    {"renderbackgroundpics", "/get/characters/renderpic_background.png"},
    {"skillpics", "/get/skills/skillpics.png"},
    {"effectpics", "/get/skills/effectpics.png"},
    {"rankpics", "/get/ranks/rankpics.png"},
    {"default_userpic", "/get/user/default_userpic.png"},
    {"default_clanpic", "/get/clan/default_clanpic.png"},
};

const struct {
  const char* name;
  int requireCheck;
} kAssets[] = {{"main_background", 1}, {"eye", 0}}, kAudios[] = {{"sfx_click", 1}, {"main_theme", 0}};

std::string assetPath(const std::string& name) { return "/get/client_assets/" + name + ".png"; }
// Only a name that begins with "sfx_" gets .wav: "sfx_click" ends in .wav, "main_theme" in .ogg.
std::string audioPath(const std::string& name) {
  return "/get/client_audio/" + name + (name.rfind("sfx_", 0) == 0 ? ".wav" : ".ogg");
}

}  // namespace

CatalogFixture::CatalogFixture()
    : _loopback([this](const httplib::Request& request, httplib::Response& response) { handle(request, response); }) {
  for (qint64 id : {1, 2}) {
    setRecord(RecordKind::Character, id,
              {{"id_character", id},
               {"name", "Fighter " + std::to_string(id)},
               {"descriptions", names("A fighter.", "Um lutador.")},
               {"tags", "1"},
               {"position", id},
               {"public", 1},
               {"default_renderbg", 1}});
  }
  setRecord(RecordKind::Skill, 1, skill(1, 1, 0, nullptr, nullptr));
  // Skills 2 and 3 form a pair: 2 has replace_to 3, and 3 has replace_back 2. Changing either id
  // means changing the other record too.
  setRecord(RecordKind::Skill, 2, skill(2, 2, 0, 3, nullptr));
  setRecord(RecordKind::Skill, 3, skill(3, 2, 1, nullptr, 2));
  for (qint64 id : {1, 2, 3}) {
    setRecord(RecordKind::Rank, id, {{"id_rank", id}, {"names", names("Rank " + std::to_string(id), "Posto")}});
  }
  for (qint64 id : {0, 1}) {
    setRecord(RecordKind::Title, id, {{"id_title", id}, {"names", names("Title " + std::to_string(id), "Título")}});
  }
  setRecord(RecordKind::Tag, 1, {{"id_tag", 1}, {"names", names("Harbour", "Porto")}, {"type", 2}});
  setRecord(RecordKind::Class, 1, {{"id_class", 1}, {"names", names("Melee", "Corpo a corpo")}});
  setRecord(RecordKind::ManualItem, 1, {{"id_manual_item", 1}, {"description", "Welcome."}});
  for (qint64 id : {1, 2}) {
    setRecord(RecordKind::RenderBackground, id, {{"id_render_background", id}, {"public", true}});
  }
  Json first{{"id_mission", 1},
             {"names", names("First Steps", "Primeiros Passos")},
             {"descriptions", names("Win a match.", "Vença uma partida.")},
             {"location", 1},
             {"era", 1},
             {"required_mission", ""},
             {"required_level", 1},
             {"hasImage", 1},
             {"goals", Json::array({{{"id_mission_goal", 1},
                                     {"description_en", "Win"},
                                     {"description_pt", "Vença"},
                                     {"amount", 1}}})},
             {"rewards", Json::array({{{"reward_type", 0}, {"reward_id", 2}}})}};
  setRecord(RecordKind::Mission, 1, first);
  // setRecord took its own copy of first, so the second mission can start from the same fields. It
  // covers the other cases: it requires mission 1, has no picture, and holds null where the first
  // has lists.
  Json second = first;
  second["id_mission"] = 2;
  second["hasImage"] = 0;
  second["required_mission"] = "1";
  second["goals"] = nullptr;
  second["rewards"] = nullptr;
  setRecord(RecordKind::Mission, 2, second);

  int shade = 0;
  // The hue steps before each use, giving 30, 60 and so on up to 300 for the ten pictures, so
  // their bytes differ and so do their digests.
  for (const auto& [key, path] : kPictures) setFile(path, png(24, 16, QColor::fromHsv((shade += 30) % 360, 160, 200)));
  setFile("/get/missions/pics/1.png", png(32, 20, Qt::darkYellow));
  for (const auto& asset : kAssets) setFile(assetPath(asset.name), png(12, 12, Qt::darkBlue));
  for (const auto& audio : kAudios) setFile(audioPath(audio.name), QByteArray("sound ") + audio.name);
}

CatalogFixture::~CatalogFixture() {
  {
    // The flag changes under the lock so that a handler cannot test it and then miss the
    // notification. Held requests are woken before the server is stopped, since nothing would wake
    // them afterwards.
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _released.notify_all();
  _loopback.stop();
}

QString CatalogFixture::baseUrl() const { return _loopback.baseUrl(); }

void CatalogFixture::setRecord(RecordKind kind, qint64 id, Json record) {
  std::lock_guard lock(_mutex);
  _records[kind][id] = std::move(record);
}

// Returns a copy, which stays valid once the lock is let go. An unknown kind or id throws
// std::out_of_range, as an unknown path does in file().
Json CatalogFixture::record(RecordKind kind, qint64 id) const {
  std::lock_guard lock(_mutex);
  return _records.at(kind).at(id);
}

void CatalogFixture::setFile(const std::string& path, QByteArray bytes) {
  std::lock_guard lock(_mutex);
  _files[path] = std::move(bytes);
}

QByteArray CatalogFixture::file(const std::string& path) const {
  std::lock_guard lock(_mutex);
  return _files.at(path);
}

Json CatalogFixture::served(RecordKind kind, const Json& record) const {
  Json out = record;
  if (kind == RecordKind::Mission) {
    for (const char* list : {"goals", "rewards"}) {
      if (!out[list].is_array()) continue;
      // The right side is evaluated before the key is added, so the digest covers the element
      // without its own hash.
      for (Json& element : out[list]) element["hash"] = wire::md5Hex(wire::compact(element));
    }
    const bool pictured = wire::wholeOr(out, "hasImage", 0) == 1;
    const std::string path = "/get/missions/pics/" + std::to_string(out["id_mission"].get<qint64>()) + ".png";
    // The flag alone is not enough: a mission with hasImage 1 but no stored file also gets an
    // empty pichash.
    out["pichash"] = pictured && _files.count(path) ? wire::md5Hex(_files.at(path).toStdString()) : "";
  }
  // Taken last, when the element hashes and pichash are already in the record passed to
  // recordHash.
  out["hash"] = wire::recordHash(kind, out);
  return out;
}

Json CatalogFixture::table() const {
  std::lock_guard lock(_mutex);
  return tableOf();
}

// Files are looked up with at(), which throws for a missing path. The constructor stores every
// path the three arrays name and no method removes one, so a new entry there needs its file too.
Json CatalogFixture::tableOf() const {
  Json table{{"assets", Json::object()}, {"audios", Json::object()}};
  for (const auto& asset : kAssets) {
    table["assets"][asset.name] = {{"hash", wire::md5Hex(_files.at(assetPath(asset.name)).toStdString())},
                                   {"requireCheck", asset.requireCheck}};
  }
  for (const auto& audio : kAudios) {
    table["audios"][audio.name] = {{"hash", wire::md5Hex(_files.at(audioPath(audio.name)).toStdString())},
                                   {"requireCheck", audio.requireCheck}};
  }
  for (const auto& [key, path] : kPictures) table[key] = wire::md5Hex(_files.at(path).toStdString());
  for (const auto& kind : wire::kRecordKinds) {
    // A kind without records still gets its key, with an empty array. The map is ordered, so the
    // hashes come in ascending id order however the records were added.
    Json hashes = Json::array();
    auto records = _records.find(kind.kind);
    if (records != _records.end()) {
      for (const auto& [id, record] : records->second) hashes.push_back(served(kind.kind, record)["hash"]);
    }
    table[std::string(kind.digestKey)] = hashes;
  }
  return table;
}

int CatalogFixture::announcedFiles() const { return DigestTable::countAnnouncedFiles(table()); }

void CatalogFixture::answer(const std::string& path, int status, std::string body) {
  std::lock_guard lock(_mutex);
  _answers[path] = {status, std::move(body)};
}

void CatalogFixture::stopAnswering(const std::string& path) {
  std::lock_guard lock(_mutex);
  _answers.erase(path);
}

void CatalogFixture::hold(const std::string& path) {
  std::lock_guard lock(_mutex);
  _held.insert(path);
}

void CatalogFixture::release(const std::string& path) {
  {
    std::lock_guard lock(_mutex);
    _held.erase(path);
  }
  // Requests held on different paths share one condition variable, so all are woken and each
  // checks its own path again.
  _released.notify_all();
}

int CatalogFixture::hits(const std::string& path) const {
  std::lock_guard lock(_mutex);
  auto it = _hits.find(path);
  return it == _hits.end() ? 0 : it->second;
}

int CatalogFixture::totalHits() const {
  std::lock_guard lock(_mutex);
  int total = 0;
  for (const auto& [path, count] : _hits) total += count;
  return total;
}

void CatalogFixture::clearHits() {
  std::lock_guard lock(_mutex);
  _hits.clear();
}

void CatalogFixture::handle(const httplib::Request& request, httplib::Response& response) {
  const std::string path = collapsed(request.path);
  std::unique_lock lock(_mutex);
  // Counted before the wait, so a test can see through hits that a held request has arrived.
  ++_hits[path];
  // Waiting lets go of the mutex, so the test can still call release or change the catalog. The
  // reply is chosen after waking: one set by answer during the hold is the one sent.
  _released.wait(lock, [&] { return _stopping || !_held.count(path); });
  if (auto fixed = _answers.find(path); fixed != _answers.end()) {
    response.status = fixed->second.first;
    response.set_content(fixed->second.second, "text/html");
    return;
  }
  serve(request.method, path, request.body, response);
}

void CatalogFixture::serve(const std::string& method, const std::string& path, const std::string& body,
                           httplib::Response& response) const {
  // GET reaches stored files alone, and an unknown path gives 404. Other methods go on to the
  // table, picture digests and records, where an unmatched request gets an empty body instead.
  if (method == "GET") {
    auto file = _files.find(path);
    if (file == _files.end()) {
      response.status = 404;
      return;
    }
    response.set_content(file->second.toStdString(), "application/octet-stream");
    return;
  }
  if (path == "/get/hashtable/") {
    response.set_content(wire::compact(tableOf()), "text/html");
    return;
  }
  const Json request = wire::parse(body);
  const auto id = wire::toWhole(request.is_object() && request.contains("id") ? request["id"] : Json());
  if (path == "/get/missions/pics" && id) {
    auto file = _files.find("/get/missions/pics/" + std::to_string(*id) + ".png");
    response.set_content(file == _files.end() ? "\"\"" : "\"" + wire::md5Hex(file->second.toStdString()) + "\"",
                         "text/html");
    return;
  }
  for (const auto& kind : wire::kRecordKinds) {
    // The added slash and the collapse let an endpoint match with or without a leading slash:
    // "a/b" and "/a/b" both become "/a/b".
    if (collapsed("/" + std::string(kind.endpoint)) != path || !id) continue;
    auto records = _records.find(kind.kind);
    // The endpoint matched but the record is not there, so leave the loop for the empty reply at
    // the end.
    if (records == _records.end() || !records->second.count(*id)) break;
    response.set_content(wire::compact(served(kind.kind, records->second.at(*id))), "text/html");
    return;
  }
  response.set_content("", "text/html");
}
