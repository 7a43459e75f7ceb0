// How a record comes through bad replies and bad cache files: a bounded number of fetches,
// a report, nothing counted twice and nothing written to the cache that does not pass.
#include <QDir>
#include <QtTest>

#include "TestServices.h"
#include "data/characters/Characters.h"
#include "platform/EncryptedFile.h"
#include "singletons/FileManager.h"
#include "wire/CompactJson.h"
#include "wire/Digest.h"

using wire::RecordKind;

namespace {

// Handed to every TestServices here as the limit on fetches of one record. The loops below send
// that many bad replies, so the limit is both reached and shown not to be passed.
constexpr int kAttempts = 3;

// Builds the path FileManager uses for a cached character: the directory characters, then the MD5
// hex of the id in decimal, so id 1 gives the MD5 of the text "1". It has to stay in step with
// FileManager, or the raw files written below would go unread and their rows would pass merely
// because nothing is cached.
QString cachePath(const QString& dataDir, qint64 id) {
  return dataDir + "/characters/" + QString::fromStdString(wire::md5Hex(std::to_string(id)));
}

}  // namespace

// No server takes part: each test lists the expected hashes with loadCharacters, then plays the
// server by calling _request_response on the record itself. The outcome is read from the counts of
// queued requests and loaded files, the updating list, the reported problems and the cache file.
class RecordFetchTest : public QObject {
  Q_OBJECT
 private slots:
  void goodReplyIsSavedAndCountedOnce();
  void badReplyIsFetchedAgainThenReported_data();
  void badReplyIsFetchedAgainThenReported();
  void staleCachedRecordCountsOnce();
  void staleCacheSurvivesFailedFetches();
  void unusableCacheFileReadsAsMissing_data();
  void unusableCacheFileReadsAsMissing();
};

void RecordFetchTest::goodReplyIsSavedAndCountedOnce() {
  TestServices services(TestServices::kNeverReached, kAttempts);
  const wire::Json record = characterRecord(1);
  Characters& characters = services->characters();
  // The position in the list gives the id, so this one hash is what character 1 must match. The
  // cache is empty, hence the single request.
  characters.loadCharacters(wire::Json::array({hashOf(RecordKind::Character, record).toStdString()}));
  QCOMPARE(characters.updating().size(), 1);
  QCOMPARE(services.queuedRequests(), 1);

  characters.getCharacter(1)->_request_response(textOf(withHash(RecordKind::Character, record)));

  QVERIFY(characters.getCharacter(1)->loaded());
  QVERIFY(characters.updating().isEmpty());
  QCOMPARE(services.filesLoaded(), 1);
  // Parsed before comparing, so this checks content and not exact text. A missing file reads as ""
  // and fails.
  QCOMPARE(wire::parse(services->fileManager().readDataFile(wire::RecordKind::Character, 1).value_or("").toStdString()),
           withHash(RecordKind::Character, record));
}

void RecordFetchTest::badReplyIsFetchedAgainThenReported_data() {
  QTest::addColumn<QString>("reply");
  const wire::Json good = withHash(RecordKind::Character, characterRecord(1));
  wire::Json wrongHash = good;
  wrongHash["hash"] = wire::md5Hex("not this record");
  wire::Json numericHash = characterRecord(1);
  numericHash["hash"] = 12;
  wire::Json changed = good;  // its members no longer give its hash
  changed["name"] = "Someone Else";
  wire::Json wrongTypes = good;
  wrongTypes["descriptions"] = wire::Json::array({"en", "pt"});
  QTest::newRow("nothing (no connection, time-out)") << QString();
  QTest::newRow("not JSON") << "<html>502 Bad Gateway</html>";
  QTest::newRow("truncated") << textOf(good).left(30);
  QTest::newRow("an array") << "[1, 2, 3]";
  QTest::newRow("a text") << R"("F")";
  QTest::newRow("a number") << "42";
  QTest::newRow("null") << "null";
  // This reply is consistent in itself, with a hash that fits its members. Only comparing it with
  // the requested record can refuse it.
  QTest::newRow("another record, hash of its own") << textOf(withHash(RecordKind::Character, characterRecord(2)));
  QTest::newRow("own hash not its digest") << textOf(wrongHash);
  QTest::newRow("hash is a number") << textOf(numericHash);
  QTest::newRow("members changed") << textOf(changed);
  QTest::newRow("member of the wrong type") << textOf(wrongTypes);
}

void RecordFetchTest::badReplyIsFetchedAgainThenReported() {
  QFETCH(QString, reply);
  TestServices services(TestServices::kNeverReached, kAttempts);
  Characters& characters = services->characters();
  characters.loadCharacters(wire::Json::array({hashOf(RecordKind::Character, characterRecord(1)).toStdString()}));
  Character* character = characters.getCharacter(1);

  // Loading queued the first fetch, and each bad reply but the last queues another, so the count
  // reads 1, 2 and 3 at the top of the rounds. Until the third reply the record counts as updating
  // and nothing is reported.
  for (int fetch = 1; fetch <= kAttempts; ++fetch) {
    QCOMPARE(services.queuedRequests(), fetch);
    QVERIFY(services->loadProblems().all().isEmpty());
    QCOMPARE(characters.updating().size(), 1);
    character->_request_response(reply);
  }

  QCOMPARE(services.queuedRequests(), kAttempts);  // no fetch beyond the attempts
  QCOMPARE(services->loadProblems().all().size(), 1);
  QVERIFY(services->loadProblems().all().first().contains("character record 1"));
  QVERIFY(characters.updating().isEmpty());  // the loading screen is not left waiting
  QVERIFY(!character->loaded());
  QCOMPARE(services.filesLoaded(), 0);
  QVERIFY(!services->fileManager().readDataFile(wire::RecordKind::Character, 1));
  // One row answers with character 2, which must not be cached under its own id either.
  QVERIFY(!services->fileManager().readDataFile(wire::RecordKind::Character, 2));
}

void RecordFetchTest::staleCachedRecordCountsOnce() {
  TestServices services(TestServices::kNeverReached, kAttempts);
  FileManager& files = services->fileManager();
  // Correct in itself, but the list below names the hash of the renamed record, so this copy is
  // out of date and not damaged.
  const wire::Json stale = withHash(RecordKind::Character, characterRecord(1));
  wire::Json fresh = characterRecord(1);
  fresh["name"] = "Ember Vale, Reforged";
  // Has to be in the cache before loadCharacters, which reads it at once: the fetch is already
  // queued when that call returns.
  files.saveDataFile(wire::RecordKind::Character, 1, textOf(stale));
  Characters& characters = services->characters();
  characters.loadCharacters(wire::Json::array({hashOf(RecordKind::Character, fresh).toStdString()}));
  QCOMPARE(services.filesLoaded(), 0);
  QCOMPARE(services.queuedRequests(), 1);

  characters.getCharacter(1)->_request_response(textOf(withHash(RecordKind::Character, fresh)));

  QCOMPARE(services.filesLoaded(), 1);
  QCOMPARE(characters.getCharacter(1)->getName(), QStringLiteral("Ember Vale, Reforged"));
  QCOMPARE(files.readDataFile(wire::RecordKind::Character, 1).value_or(""),
           textOf(withHash(RecordKind::Character, fresh)));
}

void RecordFetchTest::staleCacheSurvivesFailedFetches() {
  TestServices services(TestServices::kNeverReached, kAttempts);
  FileManager& files = services->fileManager();
  const QString stale = textOf(withHash(RecordKind::Character, characterRecord(1)));
  files.saveDataFile(wire::RecordKind::Character, 1, stale);
  Characters& characters = services->characters();
  // The digest of an unrelated text, so neither the cached copy nor the replies below can match
  // it.
  characters.loadCharacters(wire::Json::array({wire::md5Hex("a newer version")}));

  for (int fetch = 1; fetch <= kAttempts; ++fetch) {
    characters.getCharacter(1)->_request_response(textOf(withHash(RecordKind::Character, characterRecord(2))));
  }

  QCOMPARE(services.queuedRequests(), kAttempts);
  QCOMPARE(services->loadProblems().all().size(), 1);
  // Giving up must leave the old file as it was.
  QCOMPARE(files.readDataFile(wire::RecordKind::Character, 1).value_or(""), stale);
  QVERIFY(!files.readDataFile(wire::RecordKind::Character, 2));
}

void RecordFetchTest::unusableCacheFileReadsAsMissing_data() {
  QTest::addColumn<QByteArray>("plain");     // what the file holds once decrypted
  QTest::addColumn<QString>("password");    // "" writes the bytes as they are
  QTest::addColumn<bool>("viaFileManager"); // written under the right key
  const QByteArray good = textOf(withHash(RecordKind::Character, characterRecord(1))).toUtf8();
  // The length is passed because the first byte is zero and would end a C string. It counts ten
  // bytes and the closing NUL.
  QTest::newRow("random bytes") << QByteArray("\x00\x13garbage\xff", 11) << QString() << false;
  QTest::newRow("plain JSON, never encrypted") << good << QString() << false;
  QTest::newRow("encrypted under another key") << good << QStringLiteral("not the character key") << false;
  // From here on the files decrypt properly and fail later, on parsing or on what they hold.
  QTest::newRow("not JSON") << QByteArray("{\"id_character\": 1, \"na") << QString() << true;
  QTest::newRow("an array") << QByteArray("[1,2]") << QString() << true;
  QTest::newRow("another record") << textOf(withHash(RecordKind::Character, characterRecord(2))).toUtf8()
                                  << QString() << true;
}

void RecordFetchTest::unusableCacheFileReadsAsMissing() {
  QFETCH(QByteArray, plain);
  QFETCH(QString, password);
  QFETCH(bool, viaFileManager);
  TestServices services(TestServices::kNeverReached, kAttempts);
  FileManager& files = services->fileManager();
  const QString path = cachePath(services.dataDir(), 1);
  // QFile::open does not create missing directories.
  QVERIFY(QDir().mkpath(QFileInfo(path).path()));
  if (viaFileManager) {
    files.saveDataFile(wire::RecordKind::Character, 1, QString::fromUtf8(plain));
  } else if (!password.isEmpty()) {
    QVERIFY(EncryptedFile::write(path, plain, password));
  } else {
    // The end of this block closes the file and flushes it before loadCharacters reads it.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(plain);
  }
  const wire::Json record = withHash(RecordKind::Character, characterRecord(1));
  Characters& characters = services->characters();
  characters.loadCharacters(wire::Json::array({record["hash"]}));
  QCOMPARE(services.queuedRequests(), 1);
  QCOMPARE(services.filesLoaded(), 0);

  characters.getCharacter(1)->_request_response(textOf(record));

  QCOMPARE(services.filesLoaded(), 1);
  // The unusable file is overwritten by the fetched record.
  QCOMPARE(files.readDataFile(wire::RecordKind::Character, 1).value_or(""), textOf(record));
}

QTEST_MAIN(RecordFetchTest)
#include "RecordFetchTest.moc"
