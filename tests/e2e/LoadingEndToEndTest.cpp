// The client's start-up against the real triad-server on its content pack: a first start
// fills the cache, a second asks for the digest table alone, and a pack with one record
// changed makes the next start fetch that record and nothing else.
#include <httplib.h>

#include <QDir>
#include <QDirIterator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "TestServices.h"
#include "ingame/loading/LoadingProgressBar.h"
#include "ingame/loading/Main.h"
#include "LocalServer.h"
#include "data/characters/Characters.h"
#include "platform/FrameClock.h"
#include "singletons/FileManager.h"
#include "singletons/GlobalServices.h"
#include "singletons/Requests.h"
#include "wire/CompactJson.h"
#include "wire/Digest.h"
#include "wire/RecordHash.h"

namespace {

constexpr int kWait = 60000;  // ms; a bound on waiting, never a measure

// Pairs a key of the digest table with the getter of the cached file whose MD5 must equal the
// table's value for that key.
const std::pair<const char*, QString (FileManager::*)() const> kPictures[] = {
    {"facepics", &FileManager::getFacepicPath},
    {"renderpics", &FileManager::getRenderpicPath},
    {"trfacepics", &FileManager::getTRFacepicPath},
    {"trrenderpics", &FileManager::getTRRenderpicPath},
    {"renderbackgroundpics", &FileManager::getRenderBackgroundpicPath},
    {"skillpics", &FileManager::getSkillpicPath},
    {"effectpics", &FileManager::getEffectpicPath},
    {"rankpics", &FileManager::getRankpicPath},
    {"default_userpic", &FileManager::getUserpicPath},
    {"default_clanpic", &FileManager::getClanpicPath},
};

// The folder under dataDir() that holds a kind's records. The switch has no default, so a compiler
// that checks enum switches can point out a kind added later; an unlisted value gives an empty
// name.
QString cacheDirectory(wire::RecordKind kind) {
  switch (kind) {
    case wire::RecordKind::Character: return "characters";
    case wire::RecordKind::Skill: return "skills";
    case wire::RecordKind::Rank: return "ranks";
    case wire::RecordKind::Title: return "titles";
    case wire::RecordKind::Tag: return "tags";
    case wire::RecordKind::Class: return "classes";
    case wire::RecordKind::ManualItem: return "manual";
    case wire::RecordKind::RenderBackground: return "renderbackgrounds";
    case wire::RecordKind::Mission: return "missions";
  }
  return {};
}

// One start of the client, as main() makes it, stopped at the hand-over.
struct ClientStart {
  // The order matters: the request spy is attached before the screen exists, and the clock starts
  // last, so neither an early request nor the hand-over can slip by unrecorded.
  explicit ClientStart(const QString& baseUrl) {
    ClientSettings settings = TestServices::settingsFor(baseUrl);
    services = std::make_unique<GlobalServices>(
        settings, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    started = std::make_unique<QSignalSpy>(&services->requests(), &Requests::started);
    screen = std::make_unique<Main>();
    handedOver = std::make_unique<QSignalSpy>(screen.get(), &Main::loginScreenRequested);
    services->frameClock().start();
  }
  // The clock stops first so that no frame reaches a half-dismantled client; then each spy goes
  // before the object it watches, and the services go last.
  ~ClientStart() {
    services->frameClock().stop();
    handedOver.reset();
    screen.reset();
    started.reset();
    services.reset();
  }
  // The URL is the second argument of Requests::started. The list keeps the order of sending, so
  // comparing it checks the sequence as well as the set.
  QStringList urls() const {
    QStringList urls;
    for (const auto& call : *started) urls << call.at(1).toString();
    return urls;
  }

  std::unique_ptr<GlobalServices> services;
  std::unique_ptr<QSignalSpy> started;
  std::unique_ptr<Main> screen;
  std::unique_ptr<QSignalSpy> handedOver;
};

// Asks the server directly, past the client, so the expected digests do not depend on the code
// under test. A failed connection gives a null value, which the caller's is_object() check
// catches.
wire::Json digestTable(const ServerProcess& server) {
  httplib::Client client(server.host().toStdString(), server.port());
  const auto reply = client.Post("/get/hashtable/", R"({"getHashtable":true})", "text/html");
  return reply ? wire::parse(reply->body) : wire::Json();
}

// from must have no trailing slash: with from "/p", the file "/p/catalog/characters.json" leaves
// "/catalog/characters.json" to append to to. Empty folders are not copied, and QFile::copy
// refuses to overwrite, so an existing target ends the copy with false.
bool copyTree(const QString& from, const QString& to) {
  QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString source = it.next();
    const QString target = to + source.mid(from.size());
    if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target)) return false;
  }
  return true;
}

}  // namespace

// The slots run in the order declared and depend on it: they share one data folder, the first
// fills it, and the other two expect to find it filled. The last one replaces the server's pack
// and stops the server, so a slot added after it would have none running.
class LoadingEndToEndTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void firstStartFillsTheCache();
  void secondStartSendsOnlyTheDigestTable();
  void changedRecordIsTheOnlyOneFetched();

 private:
  LocalServer _world;
};

void LoadingEndToEndTest::initTestCase() {
  const QString problem = _world.start();
  QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void LoadingEndToEndTest::firstStartFillsTheCache() {
  const wire::Json table = digestTable(_world.server);
  QVERIFY(table.is_object());
  ClientStart client(_world.server.baseUrl());
  // Runs the event loop while it waits, which is what lets the client load at all; the hand-over
  // must come exactly once.
  QTRY_COMPARE_WITH_TIMEOUT(client.handedOver->count(), 1, kWait);
  FileManager& files = client.services->fileManager();
  QVERIFY(client.services->loadProblems().all().isEmpty());
  QCOMPARE(files.filesLoaded(), files.totalFiles());
  QCOMPARE(client.screen->findChild<LoadingProgressBar*>("ProgressBar")->labelText(), QStringLiteral("100.00"));

  for (const auto& kind : wire::kRecordKinds) {
    const wire::Json& hashes = table[std::string(kind.digestKey)];
    for (std::size_t k = 0; k < hashes.size(); ++k) {
      // The table lists hashes by position, without ids: with a firstId of 1, the hash at k = 4
      // belongs to record 5.
      const qint64 id = kind.firstId + static_cast<qint64>(k);
      const auto text = files.readDataFile(kind.kind, id);
      QVERIFY2(text, qPrintable(QStringLiteral("%1 %2 is not cached").arg(kind.digestKey.data()).arg(id)));
      const wire::Json record = wire::parse(text->toStdString());
      QVERIFY(wire::recordHashMatches(kind.kind, record, hashes[k].get<std::string>()));
      // Encrypted: the file does not hold the record's text.
      QFile raw(files.dataDir() + "/" + cacheDirectory(kind.kind) + "/" +
                QString::fromStdString(wire::md5Hex(std::to_string(id))));
      QVERIFY(raw.open(QIODevice::ReadOnly));
      // The first 24 characters of the record's compact JSON serve as the probe; finding them in
      // the raw bytes would mean the text was stored as it is.
      QVERIFY(!raw.readAll().contains(QByteArray::fromStdString(wire::compact(record).substr(0, 24))));
      // A mission without hasImage counts as 0 and is skipped, so pichash is read only where a
      // picture is declared.
      if (kind.kind == wire::RecordKind::Mission && record.value("hasImage", 0) == 1) {
        QCOMPARE(files.readMissionMissionpicHash(id), QString::fromStdString(record["pichash"].get<std::string>()));
      }
    }
  }
  for (const auto& [key, path] : kPictures) {
    QCOMPARE(FileManager::md5OfFile((files.*path)()), QString::fromStdString(table[key].get<std::string>()));
  }
  // Unlike the pictures above, whose keys map straight to a hash, assets and audios are nested
  // objects with the hash in a field of each entry.
  for (const auto& [name, entry] : table["assets"].items()) {
    QCOMPARE(files.getAssetMD5(QString::fromStdString(name)), QString::fromStdString(entry["hash"].get<std::string>()));
  }
  for (const auto& [name, entry] : table["audios"].items()) {
    QCOMPARE(files.getAudioMD5(QString::fromStdString(name)), QString::fromStdString(entry["hash"].get<std::string>()));
  }
}

void LoadingEndToEndTest::secondStartSendsOnlyTheDigestTable() {
  ClientStart client(_world.server.baseUrl());
  QTRY_COMPARE_WITH_TIMEOUT(client.handedOver->count(), 1, kWait);
  QCOMPARE(client.urls(), QStringList{_world.server.baseUrl() + "get/hashtable/"});
  // Records taken from the cache count as loaded too, so the total is reached although nothing but
  // the table was requested.
  QCOMPARE(client.services->fileManager().filesLoaded(), client.services->fileManager().totalFiles());
}

void LoadingEndToEndTest::changedRecordIsTheOnlyOneFetched() {
  QTemporaryDir pack;
  QVERIFY(copyTree(TRIAD_CONTENT_PACK, pack.path()));
  QFile catalog(pack.path() + "/catalog/characters.json");
  QVERIFY(catalog.open(QIODevice::ReadOnly));
  wire::Json characters = wire::parse(catalog.readAll().toStdString());
  catalog.close();
  QVERIFY(characters.is_array() && !characters.empty());
  // Appending to the old name makes sure the record differs from the cached one, whatever the pack
  // calls the character.
  const std::string renamed = characters[0]["name"].get<std::string>() + " the Returned";
  characters[0]["name"] = renamed;
  QVERIFY(catalog.open(QIODevice::WriteOnly | QIODevice::Truncate));
  catalog.write(QByteArray::fromStdString(characters.dump(2)));
  // Closing flushes the new text to disk before the restarted server is pointed at the pack.
  catalog.close();
  _world.server.stop();
  // The pack is handed over at start, hence the stop before it. The server keeps its data folder,
  // and the client its cache, so the pack is the one thing that changed.
  QVERIFY2(_world.server.start(TRIAD_SERVER_BINARY, pack.path(), _world.serverData.path()), qPrintable(_world.server.error()));

  // baseUrl() is read again after the restart, so the test does not rely on the address staying
  // the same.
  ClientStart client(_world.server.baseUrl());
  QTRY_COMPARE_WITH_TIMEOUT(client.handedOver->count(), 1, kWait);
  // Exactly one request follows the table; a kind whose digests still match the cache must send
  // none.
  QCOMPARE(client.urls(), (QStringList{_world.server.baseUrl() + "get/hashtable/", _world.server.baseUrl() + "get/characters/"}));
  // The edited entry is the first of the catalog, looked up here as character 1; the new name
  // shows that the fetched record replaced the cached one.
  QCOMPARE(client.services->characters().getCharacter(1)->getName(), QString::fromStdString(renamed));
  QCOMPARE(client.services->fileManager().filesLoaded(), client.services->fileManager().totalFiles());
  // Stopped here, while the temporary pack it was started on still exists; the folder is removed
  // when the function returns.
  _world.server.stop();
}

QTEST_MAIN(LoadingEndToEndTest)
#include "LoadingEndToEndTest.moc"
