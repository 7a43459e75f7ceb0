/*
 * Drives a FileManager against a throwaway data directory and checks where it puts each file, how
 * it encrypts records and what it answers when a file is missing or damaged. Every test gets a new
 * directory and manager, so files and loading counts never carry over. Expected paths and
 * passwords are worked out here or given as literals, and several tests go round the manager to
 * read, copy or damage the raw files it wrote. The later tests cover plain pictures and sounds,
 * batched digest checks, temporary videos and the counters behind the loading percentage.
 */
#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

#include "platform/ClientSettings.h"
#include "platform/EncryptedFile.h"
#include "singletons/FileManager.h"
#include "TestFiles.h"
#include "wire/CompactJson.h"

// Lets a record kind travel through QVariant, which carries the columns of the data-driven tests.
Q_DECLARE_METATYPE(wire::RecordKind)

namespace {

// Lower-case hex digest of the UTF-8 bytes. It is computed here rather than asked of FileManager,
// so an expected path cannot be wrong in the same way as the path under test.
QString md5(const QString& text) {
  return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}



// Comparing the compact text instead of the values also pins key order and the way numbers are
// written.
QString text(const wire::Json& value) { return QString::fromStdString(wire::compact(value)); }

using PathOf = std::function<QString(const FileManager&)>;

}  // namespace

// The macro specialises a Qt template, so it has to stand at global scope, after the unnamed
// namespace that declares the alias.
Q_DECLARE_METATYPE(PathOf)

class FileManagerTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt appends the application name to the data location, so this must run before the first init()
  // asks for that path. It is where the "triad" directory comes from.
  void initTestCase() { QCoreApplication::setApplicationName("triad"); }
  // Runs before each test, and before each row of a data-driven one, so rows cannot see each
  // other's files.
  void init() {
    _home = std::make_unique<QTemporaryDir>();
    // Has to be set before the next statement: the standard location is looked up from the
    // environment at that moment, and without this the tests would write into the user's real data
    // directory.
    qputenv("XDG_DATA_HOME", _home->path().toUtf8());
    _files = std::make_unique<FileManager>(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                                           ClientSettings::defaults().cacheWords);
    _dir = QDir(_files->dataDir());
  }
  void cleanup() {
    // The manager goes first, while its directory still exists; resetting the QTemporaryDir then
    // deletes the whole tree.
    _files.reset();
    _home.reset();
  }

  void theDataDirectoryFollowsXdgDataHome() { QCOMPARE(_files->dataDir(), _home->filePath("triad")); }

  // Pins the directory name of each kind listed here. The id 0 row shows that zero is an ordinary
  // id and not a sign for "none".
  void aRecordLiesInItsKindsDirectoryUnderTheDigestOfItsId_data() {
    QTest::addColumn<wire::RecordKind>("kind");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("directory");
    QTest::newRow("character 12") << wire::RecordKind::Character << qint64{12} << "characters";
    QTest::newRow("title 0") << wire::RecordKind::Title << qint64{0} << "titles";
    QTest::newRow("skill 7") << wire::RecordKind::Skill << qint64{7} << "skills";
    QTest::newRow("rank 3") << wire::RecordKind::Rank << qint64{3} << "ranks";
    QTest::newRow("tag 5") << wire::RecordKind::Tag << qint64{5} << "tags";
    QTest::newRow("class 2") << wire::RecordKind::Class << qint64{2} << "classes";
    QTest::newRow("manual item 23") << wire::RecordKind::ManualItem << qint64{23} << "manual";
    QTest::newRow("render background 1") << wire::RecordKind::RenderBackground << qint64{1} << "renderbackgrounds";
    QTest::newRow("mission 40") << wire::RecordKind::Mission << qint64{40} << "missions";
  }
  void aRecordLiesInItsKindsDirectoryUnderTheDigestOfItsId() {
    QFETCH(wire::RecordKind, kind);
    QFETCH(qint64, id);
    QFETCH(QString, directory);
    // The non-ASCII letter makes the round trip fail if the text is not turned into bytes and back
    // with the same encoding.
    const QString json = QStringLiteral(R"({"id":%1,"name":"Ülla"})").arg(id);
    // A record that was never saved reads as nullopt, not as empty text, and its directory exists
    // by then even though nothing was written.
    QCOMPARE(_files->readDataFile(kind, id), std::nullopt);
    QVERIFY(_dir.exists(directory));

    QVERIFY(_files->saveDataFile(kind, id, json));
    QVERIFY(QFile::exists(_dir.filePath(directory + "/" + md5(QString::number(id)))));
    QCOMPARE(_files->readDataFile(kind, id), std::optional<QString>(json));
    // The field name must not appear in the raw bytes, which shows that the JSON is not stored as
    // plain text.
    QVERIFY(!fileBytes(_dir.filePath(directory + "/" + md5(QString::number(id)))).contains("name"));
  }

  // A known vector: with the cache word "hero", character 12 lies in "characters/" under the
  // MD5 hex of "12", and its password is the MD5 hex of "hero" followed by that name. The
  // stored records' word gives both their file name and the start of their password.
  void theRecordFilePasswordIsTheDigestOfTheWordAndTheFileName() {
    // A copy, so two words can be replaced by fixed ones. The digests below are literals for those
    // words and must be recomputed if either word, the id or the naming scheme changes.
    CacheWords words = ClientSettings::defaults().cacheWords;
    words.character = "hero";
    words.options = "opts";
    // A second manager on the same directory that differs only in its words, so _dir still finds
    // its files.
    FileManager files(_files->dataDir(), words);
    QVERIFY(files.saveDataFile(wire::RecordKind::Character, 12, R"({"id_character":12})"));
    QVERIFY(files.saveOptions(wire::parse(R"({"MasterSlider":0.9})")));

    const QString record = _dir.filePath("characters/c20ad4d76fe97759aa27a0c99bff6710");
    // Read through EncryptedFile directly, with the password spelled out. Reading back through the
    // manager would pass even if writing and reading shared the same wrong password.
    QCOMPARE(EncryptedFile::read(record, "6ed2f2f4bbc8d9426df7332437c0a0a4"),
             std::optional<QByteArray>(R"({"id_character":12})"));
    // The digest of the word alone must not open the file: the file name is part of the password.
    QCOMPARE(EncryptedFile::read(record, md5("hero")), std::nullopt);
    QCOMPARE(EncryptedFile::read(_dir.filePath("eb4112b6a6b76c8a84808a40baa94769"), "e1766e8ee716179d5f9f8d60f6d467b6"),
             std::optional<QByteArray>(R"({"MasterSlider":0.9})"));
  }

  void aRecordDoesNotReadUnderAnotherKindsPassword() {
    QVERIFY(_files->saveDataFile(wire::RecordKind::Character, 5, R"({"id":5})"));
    const QString name = md5("5");
    // Nothing has been saved for this skill yet, so this miss is due to the absent file. The one
    // after the copy is due to the password, as the file is then there under the right name.
    QCOMPARE(_files->readDataFile(wire::RecordKind::Skill, 5), std::nullopt);
    // QFile::copy neither creates directories nor overwrites, so "skills" must exist already and
    // must not yet hold this name.
    QVERIFY(QFile::copy(_dir.filePath("characters/" + name), _dir.filePath("skills/" + name)));
    QCOMPARE(_files->readDataFile(wire::RecordKind::Skill, 5), std::nullopt);
    QCOMPARE(_files->readDataFile(wire::RecordKind::Character, 5), std::optional<QString>(R"({"id":5})"));
  }

  // Each row names a kind of damage that the loop in the test applies to one record file and all
  // three stored records.
  void aDamagedFileReadsAsMissing_data() {
    QTest::addColumn<QByteArray>("damage");
    QTest::newRow("last byte cut off") << QByteArray("cut");
    QTest::newRow("one byte altered") << QByteArray("flip");
    QTest::newRow("not an encrypted file") << QByteArray("junk");
    QTest::newRow("empty") << QByteArray("empty");
    QTest::newRow("written under another key") << QByteArray("otherKey");
  }
  void aDamagedFileReadsAsMissing() {
    QFETCH(QByteArray, damage);
    const CacheWords& words = ClientSettings::defaults().cacheWords;
    // Pairs each path with the plain text saved there. The text is needed again for the rows that
    // write it back unencrypted or under another password.
    const QList<std::pair<QString, QByteArray>> files{
        {_dir.filePath("characters/" + md5("12")), R"({"id":12})"},
        {_dir.filePath(md5(words.options)), R"({"MasterSlider":0.9})"},
        {_dir.filePath(md5(words.remember)), R"({"u":"someone","p":"digest"})"},
        {_dir.filePath(md5(words.groupTeams)), "[1,2]"},
    };
    QVERIFY(_files->saveDataFile(wire::RecordKind::Character, 12, R"({"id":12})"));
    QVERIFY(_files->saveOptions(wire::parse(R"({"MasterSlider":0.9})")));
    QVERIFY(_files->saveRemember(wire::parse(R"({"u":"someone","p":"digest"})")));
    QVERIFY(_files->saveGroupTeams(wire::parse("[1,2]")));

    for (const auto& [path, plain] : files) {
      QByteArray bytes = fileBytes(path);
      // Guards the premise: if a path were wrong there would be nothing to damage, and the reads
      // below would give their defaults for the wrong reason.
      QVERIFY(!bytes.isEmpty());
      if (damage == "cut") bytes.chop(1);
      // Flips the lowest bit of the middle byte, for instance byte 20 of 40. The length stays the
      // same, so only a check of the content can notice it.
      if (damage == "flip") bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x01);
      // The right JSON in plain form: a file that was not encrypted must be turned down even
      // though its text would parse.
      if (damage == "junk") bytes = plain;
      if (damage == "empty") bytes.clear();
      QVERIFY(writeBytes(path, bytes));
      // A well-formed encrypted file with the right content but another password. It replaces the
      // unchanged bytes written just above.
      if (damage == "otherKey") QVERIFY(EncryptedFile::write(path, plain, md5("another word")));
    }

    // A record has no default and reads as nullopt, so the caller can tell that it is missing. The
    // three stored records fall back to usable values instead.
    QCOMPARE(_files->readDataFile(wire::RecordKind::Character, 12), std::nullopt);
    QCOMPARE(text(_files->readOptions()), text(FileManager::default_options()));
    QCOMPARE(text(_files->readRemember()), QStringLiteral(R"({"u":"","p":""})"));
    QCOMPARE(text(_files->readGroupTeams()), QStringLiteral("[]"));
  }

  void storedRecordsWithoutAFileReadAsTheirDefaults() {
    // Written out in full rather than taken from default_options(), so a changed default, key
    // order or number format shows up here. A slider of one is written as 1, without a decimal
    // point.
    QCOMPARE(text(_files->readOptions()),
             QStringLiteral(R"({"MasterSlider":0.3,"MusicSlider":0.5,"SfxSlider":1,"oldFacepics":false,)"
                            R"("titlesColor":"ffffff","subtitlesColor":"ffffff","descriptionsColor":"ffffff",)"
                            R"("windowsColor":"00203c","progressColor":"ab1e2c","skillBGColor":"e600203c",)"
                            R"("battleWindowColor":"e600203c","animations":true})"));
    QCOMPARE(text(_files->readRemember()), QStringLiteral(R"({"u":"","p":""})"));
    QCOMPARE(text(_files->readGroupTeams()), QStringLiteral("[]"));
  }

  void storedRecordsRoundTripUnderTheirWordsDigest() {
    const CacheWords& words = ClientSettings::defaults().cacheWords;
    // Only three of the option keys, in another order than the defaults. Reading must give back
    // exactly this, so neither merging in defaults nor sorting the keys would pass.
    const wire::Json options{{"windowsColor", "112233"}, {"MasterSlider", 0.25}, {"animations", false}};
    const wire::Json remember{{"u", "player"}, {"p", "0cc175b9c0f1b6a831c399e269772661"}};
    const wire::Json groups = wire::Json::array({wire::Json{{"name", "first"}, {"teams", {"1,2,3"}}}});
    QVERIFY(_files->saveOptions(options));
    QVERIFY(_files->saveRemember(remember));
    QVERIFY(_files->saveGroupTeams(groups));
    // The file name depends on the word alone, and the word is printed on failure to show which
    // record is missing.
    for (const QString& word : {words.options, words.remember, words.groupTeams}) {
      QVERIFY2(QFile::exists(_dir.filePath(md5(word))), qPrintable(word));
    }
    QCOMPARE(text(_files->readOptions()), text(options));
    QCOMPARE(text(_files->readRemember()), text(remember));
    QCOMPARE(text(_files->readGroupTeams()), text(groups));
  }

  // These files decrypt and parse without error but hold the wrong JSON type: an array for the
  // options, a string for the remembered login and an object for the team groups. Each must still
  // read as its default.
  void aStoredRecordOfTheWrongTypeReadsAsItsDefault() {
    QVERIFY(_files->saveOptions(wire::Json::array({1, 2})));
    QVERIFY(_files->saveRemember(wire::Json("text")));
    QVERIFY(_files->saveGroupTeams(wire::Json::object()));
    QCOMPARE(text(_files->readOptions()), text(FileManager::default_options()));
    QCOMPARE(text(_files->readRemember()), QStringLiteral(R"({"u":"","p":""})"));
    QCOMPARE(text(_files->readGroupTeams()), QStringLiteral("[]"));
  }

  // Getters without arguments fit PathOf as member pointers; those that take an id or name are
  // wrapped in a lambda. The atlas rows show that several pictures share the "characters"
  // directory, and the audio rows that the sound's name decides the extension, which is added
  // after the digest.
  void plainFilesLieUnderTheDigestOfTheirName_data() {
    QTest::addColumn<PathOf>("pathOf");
    QTest::addColumn<QString>("expected");
    QTest::newRow("face atlas") << PathOf(&FileManager::getFacepicPath) << "characters/" + md5("facepics");
    QTest::newRow("render atlas") << PathOf(&FileManager::getRenderpicPath) << "characters/" + md5("renderpics");
    QTest::newRow("tr face atlas") << PathOf(&FileManager::getTRFacepicPath) << "characters/" + md5("tr_facepics");
    QTest::newRow("tr render atlas") << PathOf(&FileManager::getTRRenderpicPath)
                                     << "characters/" + md5("tr_renderpics");
    QTest::newRow("render background atlas") << PathOf(&FileManager::getRenderBackgroundpicPath)
                                             << "characters/" + md5("render_backgroundpics");
    QTest::newRow("skill atlas") << PathOf(&FileManager::getSkillpicPath) << "skills/" + md5("skillpics");
    QTest::newRow("effect atlas") << PathOf(&FileManager::getEffectpicPath) << "skills/" + md5("effectpics");
    QTest::newRow("rank atlas") << PathOf(&FileManager::getRankpicPath) << "ranks/" + md5("rankpics");
    QTest::newRow("default user picture") << PathOf(&FileManager::getUserpicPath) << "user/" + md5("default_userpic");
    QTest::newRow("default clan picture") << PathOf(&FileManager::getClanpicPath) << "clan/" + md5("default_clanpic");
    QTest::newRow("mission picture 7") << PathOf([](const FileManager& files) { return files.getMissionpicPath(7); })
                                       << "missions/pics/" + md5("mission7");
    QTest::newRow("client picture") << PathOf([](const FileManager& files) { return files.getAssetPath("eye"); })
                                    << "assets/" + md5("eye");
    QTest::newRow("sfx sound is a wav") << PathOf([](const FileManager& files) { return files.getAudioPath("sfx_win"); })
                                        << "audios/" + md5("sfx_win") + ".wav";
    QTest::newRow("other sound is an ogg")
        << PathOf([](const FileManager& files) { return files.getAudioPath("main_theme"); })
        << "audios/" + md5("main_theme") + ".ogg";
  }
  void plainFilesLieUnderTheDigestOfTheirName() {
    QFETCH(PathOf, pathOf);
    QFETCH(QString, expected);
    const QString path = pathOf(*_files);
    QCOMPARE(path, _dir.filePath(expected));
    // The directory must be there before any file is, or the plain write further down would fail.
    QVERIFY(QFileInfo(path).dir().exists());
    // A missing file has an empty digest, which cannot be mistaken for the digest of real content:
    // even an empty file has 32 hex digits.
    QCOMPARE(FileManager::md5OfFile(path), QString());
    QVERIFY(writeBytes(path, "abc"));
    // The well-known MD5 of "abc", given as a literal so that it does not depend on the helper
    // above.
    QCOMPARE(FileManager::md5OfFile(path), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
    QVERIFY(FileManager::fileExists(path));
  }

  // While checks are held, checkDigest only collects them. One path is asked for twice with a
  // missing one in between, so merging equal paths or answering by file instead of by request
  // would change the result.
  void heldDigestChecksAreAnsweredTogetherInTheOrderAsked() {
    const QString first = _files->getAssetPath("first");
    const QString missing = _files->getAssetPath("missing");
    QVERIFY(writeBytes(first, "abc"));
    QStringList answers;
    auto answer = [&answers](const QString& tag) {
      // The tag is captured by value because the returned function outlives the parameter; the
      // list is captured by reference so all answers land in one place.
      return [&answers, tag](const QString& digest) { answers << tag + '=' + digest; };
    };
    _files->holdDigestChecks();
    _files->checkDigest(first, answer("a"));
    _files->checkDigest(missing, answer("b"));
    _files->checkDigest(first, answer("c"));
    QVERIFY(answers.isEmpty());
    // All held answers have arrived when this returns, since the comparison below does not run the
    // event loop.
    _files->runDigestChecks();
    const QString abc = QStringLiteral("900150983cd24fb0d6963f7d28e17f72");
    QCOMPARE(answers, (QStringList{"a=" + abc, "b=", "c=" + abc}));
    _files->checkDigest(missing, answer("d"));  // nothing held now: answered at once
    QCOMPARE(answers.last(), QStringLiteral("d="));
  }

  void recordFilesReadTogetherMatchThoseReadOneByOne() {
    QVERIFY(_files->saveDataFile(wire::RecordKind::Skill, 3, R"({"id_skill":3})"));
    QVERIFY(_files->saveDataFile(wire::RecordKind::Skill, 5, R"({"id_skill":5})"));
    // The arguments are the first id and a count: 3 and 4 cover ids 3 to 6. The result keeps a
    // slot for each id, so id 5 is at index 2 and the missing id 4 leaves nullopt at index 1.
    const std::vector<std::optional<QString>> read = _files->readDataFiles(wire::RecordKind::Skill, 3, 4);
    QCOMPARE(read.size(), size_t{4});
    for (qint64 id = 3; id < 7; ++id)
      QCOMPARE(read[static_cast<size_t>(id - 3)], _files->readDataFile(wire::RecordKind::Skill, id));
    QCOMPARE(read[0], std::optional<QString>(R"({"id_skill":3})"));
    QCOMPARE(read[1], std::nullopt);
    // A count of zero gives an empty list.
    QVERIFY(_files->readDataFiles(wire::RecordKind::Skill, 1, 0).empty());
  }

  void aTempFileSavedTwiceHoldsTheSecondBytes() {
    const std::optional<QString> first = _files->saveTempFile("42", "first video");
    // Shorter than the first content on purpose: if the file were overwritten without being cut to
    // length, the tail of "first video" would remain.
    const std::optional<QString> second = _files->saveTempFile("42", "second");
    // Named by the MD5 hex of "42".
    QCOMPARE(first, std::optional<QString>(_dir.filePath("tempo/a1d0c6e83f027327d8461063f4ac58a6")));
    QCOMPARE(second, first);
    QCOMPARE(fileBytes(*second), QByteArray("second"));
    // Hidden files are counted too, so a helper file left over from writing would be noticed.
    QCOMPARE(QDir(_dir.filePath("tempo")).entryList(QDir::Files | QDir::Hidden).size(), 1);
  }

  // Ids that would leave the directory, name a subdirectory, be hidden or be empty if they were
  // used as file names.
  void aTempFileOfAnyIdLiesInsideTempo_data() {
    QTest::addColumn<QString>("id");
    QTest::newRow("clan id") << "c_7";
    QTest::newRow("parent step") << "../escaped";
    QTest::newRow("subdirectory") << "c_1/x";
    QTest::newRow("backslash") << "c_1\\x";
    QTest::newRow("hidden") << ".hidden";
    QTest::newRow("empty") << "";
  }
  void aTempFileOfAnyIdLiesInsideTempo() {
    QFETCH(QString, id);
    // The name is the digest of the id, so no separator or dot from the id reaches the path. The
    // empty id is hashed like the others.
    QCOMPARE(_files->saveTempFile(id, "bytes"), std::optional<QString>(_dir.filePath("tempo/" + md5(id))));
    // Where "../escaped" would end up if it were joined to "tempo" unhashed.
    QVERIFY(!QFile::exists(_dir.filePath("escaped")));
    QCOMPARE(QDir(_dir.filePath("tempo")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{md5(id)});
  }

  // Constructing the manager does not create "tempo"; the first removal does, and the directory is
  // there as soon as the call returns.
  void removingTempFilesCreatesTheDirectory() {
    QVERIFY(!_dir.exists("tempo"));
    _files->startRemoveTemp();
    QVERIFY(_dir.exists("tempo"));
    QVERIFY(QDir(_dir.filePath("tempo")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
  }

  void removingTempFilesKeepsHiddenEntries() {
    QVERIFY(_files->saveTempFile("7", "video"));
    QVERIFY(_files->saveTempFile("c_3", "clan video"));
    // A subdirectory with a file in it, which can only go if the removal is recursive.
    QVERIFY(QDir().mkpath(_dir.filePath("tempo/leftover")));
    QVERIFY(writeBytes(_dir.filePath("tempo/leftover/inner"), "x"));
    QVERIFY(writeBytes(_dir.filePath("tempo/.keep"), "x"));
    _files->startRemoveTemp();
    QCOMPARE(QDir(_dir.filePath("tempo")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{".keep"});
  }

  void removingTempFilesKeepsTheVideosInUse() {
    const std::optional<QString> inUse = _files->saveTempFile("c_3", "clan video");
    const std::optional<QString> gone = _files->saveTempFile("7", "video");
    QVERIFY(inUse && gone);
    // Files to keep are named by the full path that saveTempFile returned, not by id.
    _files->startRemoveTemp({*inUse});
    QVERIFY(QFile::exists(*inUse));
    QVERIFY(!QFile::exists(*gone));
  }

  // Three outcomes are kept apart: nullopt when there is no file, a null image when the file
  // exists but is not a PNG, and the decoded picture otherwise.
  void aTextureLoadsOnlyFromAPng() {
    QImage picture(5, 3, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    QVERIFY(writeBytes(_files->getAssetPath("eye"), png));
    QVERIFY(writeBytes(_files->getAssetPath("mute"), "GIF89a not a png"));

    QCOMPARE(_files->loadTextureAsset("unmute"), std::nullopt);
    const std::optional<QImage> text = _files->loadTextureAsset("mute");
    QVERIFY(text.has_value());
    QVERIFY(text->isNull());
    const std::optional<QImage> eye = _files->loadTextureAsset("eye");
    QVERIFY(eye.has_value());
    QCOMPARE(eye->size(), QSize(5, 3));
  }

  // Halves go up: 995 of 1000 is 99.5 and gives 100, while 994 is 99.4 and gives 99. The row for
  // 12.5 also rules out rounding halves to even, which would give 12. A total of zero gives 0
  // instead of dividing, and a share above 100 is not capped.
  void theLoadedShareRoundsHalvesUp_data() {
    QTest::addColumn<int>("loaded");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("percent");
    QTest::newRow("nothing announced") << 0 << 0 << 0;
    QTest::newRow("loaded before any announcement") << 4 << 0 << 0;
    QTest::newRow("995 of 1000") << 995 << 1000 << 100;
    QTest::newRow("994 of 1000") << 994 << 1000 << 99;
    QTest::newRow("1 of 8 is 12.5") << 1 << 8 << 13;
    QTest::newRow("3 of 8 is 37.5") << 3 << 8 << 38;
    QTest::newRow("1 of 3") << 1 << 3 << 33;
    QTest::newRow("all") << 20 << 20 << 100;
    QTest::newRow("stale records counted twice") << 23 << 20 << 115;
  }
  void theLoadedShareRoundsHalvesUp() {
    QFETCH(int, loaded);
    QFETCH(int, total);
    QFETCH(int, percent);
    _files->setTotalFiles(total);
    _files->set_filesLoaded(loaded);
    QCOMPARE(_files->loadedPercent(), percent);
  }

  // The signal carries the new count, not the step: the second emission says 2, and setting the
  // count to 10 is signalled just like adding one.
  void everyCountChangeIsSignalled() {
    QSignalSpy changed(_files.get(), &FileManager::filesLoadedChanged);
    _files->addFileLoaded();
    _files->addFileLoaded();
    _files->set_filesLoaded(10);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(changed.at(1).first().toInt(), 2);
    QCOMPARE(changed.at(2).first().toInt(), 10);
    QCOMPARE(_files->filesLoaded(), 10);
  }

  // The total is raised to 0, so the share stays 0 and loading cannot count as done however many
  // files have arrived.
  void aNegativeAnnouncementCountsAsNone() {
    _files->setTotalFiles(-5);
    QCOMPARE(_files->totalFiles(), 0);
    _files->set_filesLoaded(3);
    QCOMPARE(_files->loadedPercent(), 0);
    QVERIFY(!_files->doneLoading());
  }

  // The test uses the rounded share, so the 995th of 1000 files is enough. Asking also changes
  // state: true is given once, and the caller must act on that answer because the next one is
  // false again.
  void theDoneTestPassesOnceTheShareReaches100() {
    QVERIFY(!_files->doneLoading());  // nothing announced yet
    _files->setTotalFiles(1000);
    _files->set_filesLoaded(994);
    QVERIFY(!_files->doneLoading());
    _files->addFileLoaded();
    QVERIFY(_files->doneLoading());
    QVERIFY(!_files->doneLoading());  // already leaving
  }

 private:
  // Declared before the manager, so that even without cleanup() the manager is destroyed before
  // its directory is.
  std::unique_ptr<QTemporaryDir> _home;
  std::unique_ptr<FileManager> _files;
  QDir _dir;
};

// Needs no display: QImage encodes and decodes PNG without a GUI application.
QTEST_GUILESS_MAIN(FileManagerTest)
#include "FileManagerTest.moc"
