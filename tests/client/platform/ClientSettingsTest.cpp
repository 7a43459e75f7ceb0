/*
 * Checks how ClientSettings::load combines the settings file, the command line and the built-in
 * defaults, and what it writes back to disk. Each test, and each data row, gets an empty temporary
 * folder as its configuration home, so files never pass from one to the next. A test writes a file
 * if it needs one, announces the warning it expects and then loads. Any warning not announced
 * fails the test, so rows without one also prove that the value was accepted quietly.
 */
#include "platform/ClientSettings.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Creates the parent folder when needed and replaces an existing file entirely. The text is on
// disk when the function returns, as the local QFile closes itself.
void writeText(const QString& path, const QString& text) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(text.toUtf8());
}

}  // namespace

class ClientSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  // Set once, before any load. The folder and the file in defaultPath bear the same name, so
  // change them together.
  void initTestCase() { QCoreApplication::setApplicationName("triad"); }
  void init() {
    // QTest calls init before every data row too, so each row starts with no settings file. The
    // environment variable has to be set before load looks up its folder.
    _home = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", _home->path().toUtf8());
    // Turns every unexpected warning into a failure. Messages announced with ignoreMessage are
    // exempt.
    QTest::failOnWarning(QRegularExpression(".*"));
  }
  void cleanup() { _home.reset(); }

  // A null file text means that no file is written. The warning column holds a piece of the
  // expected message, and an empty one means that no warning may appear. In most rows a single
  // setting departs from the defaults, so the other columns show that nothing else moved.
  void readsTheFileAndTheCommandLine_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("viaSettingsArgument");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("baseUrl");
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<int>("attempts");
    const QString base = "http://127.0.0.1:8470/";
    QTest::newRow("no file") << QString() << false << QStringList() << "" << base << "1.0.0" << 30 << 3;
    QTest::newRow("a base URL gets its slash") << "[Server]\nbaseUrl=http://127.0.0.2:9000\n" << false
                                               << QStringList() << "" << "http://127.0.0.2:9000/" << "1.0.0" << 30 << 3;
    QTest::newRow("a base URL with a path") << "[Server]\nbaseUrl=https://127.0.0.2/game/\n" << false << QStringList()
                                            << "" << "https://127.0.0.2/game/" << "1.0.0" << 30 << 3;
    QTest::newRow("an empty base URL") << "[Server]\nbaseUrl=\n" << false << QStringList() << "Server/baseUrl" << base
                                       << "1.0.0" << 30 << 3;
    QTest::newRow("a five-character version") << "[Server]\nversion=2.4.1\n" << false << QStringList() << "" << base
                                              << "2.4.1" << 30 << 3;
    // A version must be exactly five characters: "1.0" has three and "1.0.00" has six, so both
    // fall back to "1.0.0" with a warning.
    QTest::newRow("a short version") << "[Server]\nversion=1.0\n" << false << QStringList() << "Server/version" << base
                                     << "1.0.0" << 30 << 3;
    QTest::newRow("a long version") << "[Server]\nversion=1.0.00\n" << false << QStringList() << "Server/version"
                                    << base << "1.0.0" << 30 << 3;
    QTest::newRow("a time-out") << "[Requests]\ntimeoutSeconds=5\n" << false << QStringList() << "" << base << "1.0.0"
                                << 5 << 3;
    QTest::newRow("a zero time-out") << "[Requests]\ntimeoutSeconds=0\n" << false << QStringList()
                                     << "Requests/timeoutSeconds" << base << "1.0.0" << 30 << 3;
    QTest::newRow("a time-out that is not a number") << "[Requests]\ntimeoutSeconds=soon\n" << false << QStringList()
                                                     << "Requests/timeoutSeconds" << base << "1.0.0" << 30 << 3;
    QTest::newRow("fetch attempts") << "[Catalog]\nrecordFetchAttempts=7\n" << false << QStringList() << "" << base
                                    << "1.0.0" << 30 << 7;
    QTest::newRow("negative fetch attempts") << "[Catalog]\nrecordFetchAttempts=-1\n" << false << QStringList()
                                             << "Catalog/recordFetchAttempts" << base << "1.0.0" << 30 << 3;
    // The address from the command line replaces the file's and gets its closing slash in the same
    // way.
    QTest::newRow("--base-url wins over the file")
        << "[Server]\nbaseUrl=http://127.0.0.2:9000/\n" << false
        << QStringList{"triad", "--base-url", "http://127.0.0.3:1"} << "" << "http://127.0.0.3:1/" << "1.0.0" << 30 << 3;
    QTest::newRow("--base-url without a value") << QString() << false << QStringList{"triad", "--base-url"}
                                                << "--base-url" << base << "1.0.0" << 30 << 3;
    // The arguments stay empty here because the path depends on the temporary folder; the test
    // adds them itself.
    QTest::newRow("--settings names another file") << "[Server]\nversion=9.9.9\n" << true << QStringList() << ""
                                                   << base << "9.9.9" << 30 << 3;
  }
  void readsTheFileAndTheCommandLine() {
    QFETCH(QString, file);
    QFETCH(bool, viaSettingsArgument);
    QFETCH(QStringList, arguments);
    QFETCH(QString, warning);
    QFETCH(QString, baseUrl);
    QFETCH(QString, version);
    QFETCH(int, timeout);
    QFETCH(int, attempts);
    const QString path = viaSettingsArgument ? _home->filePath("elsewhere/other.conf") : defaultPath();
    // Tests for null, not empty: an empty text would still create a file.
    if (!file.isNull()) writeText(path, file);
    if (viaSettingsArgument) arguments << "triad" << "--settings" << path;
    // Must be announced before load runs. The text is escaped so that it is matched literally, and
    // QTest also fails the test if the message never comes.
    if (!warning.isEmpty()) QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));

    const ClientSettings settings = ClientSettings::load(arguments);
    QCOMPARE(settings.baseUrl, baseUrl);
    QCOMPARE(settings.version, version);
    QCOMPARE(settings.requestTimeoutSeconds, timeout);
    QCOMPARE(settings.recordFetchAttempts, attempts);
    // Loading creates the default file even when there was none, but leaves it alone when
    // --settings names another.
    QCOMPARE(QFile::exists(defaultPath()), !viaSettingsArgument);
  }

  // Only one key is in the file at first. After a load all the keys must be there, so a new
  // setting has to be added to this list as well.
  void missingKeysAreWrittenBackWithTheirDefaults() {
    writeText(defaultPath(), "[Server]\nbaseUrl=http://127.0.0.2:9000\n");
    ClientSettings::load({});
    QSettings file(defaultPath(), QSettings::IniFormat);
    QStringList keys = file.allKeys();
    // Sorted so that the comparison does not depend on the order in which QSettings returns the
    // keys.
    keys.sort();
    QCOMPARE(keys, (QStringList{"Account/resetProofText", "Cache/character", "Cache/class", "Cache/groupTeams", "Cache/manualItem",
                                "Cache/mission", "Cache/options", "Cache/rank", "Cache/remember",
                                "Cache/renderBackground", "Cache/skill", "Cache/tag", "Cache/title",
                                "Catalog/recordFetchAttempts", "Frame/discordUrl", "Frame/forumUrl", "Lobby/discordUrl",
                                "Requests/timeoutSeconds", "Server/baseUrl", "Server/version", "TeamGroups/fileWord",
                                "Uploads/maxPictureBytes", "Uploads/maxPicturePixels"}));
    // The server's own defaults.
    QCOMPARE(file.value("Uploads/maxPictureBytes").toString(), QStringLiteral("524288"));
    QCOMPARE(file.value("Uploads/maxPicturePixels").toString(), QStringLiteral("16777216"));
    // The file keeps the URL as the user wrote it; the closing slash is added only to the loaded
    // value.
    QCOMPARE(file.value("Server/baseUrl").toString(), QStringLiteral("http://127.0.0.2:9000"));
    QCOMPARE(file.value("Server/version").toString(), QStringLiteral("1.0.0"));
    QCOMPARE(file.value("Account/resetProofText").toString(), QStringLiteral("rset"));
    QCOMPARE(file.value("Cache/options").toString(), ClientSettings::defaults().cacheWords.options);
    QCOMPARE(file.value("Lobby/discordUrl").toString(), QStringLiteral("https://community.triad.example/chat/invite/lobby"));
  }

  void theResetWordIsFourCharactersFromTheFile() {
    const struct {
      const char* file;
      const char* word;
      bool warned;
    } cases[] = {{"[Account]\nresetProofText=wxyz\n", "wxyz", false},
                 {"[Account]\nresetProofText=abc\n", "rset", true},
                 {"[Account]\nresetProofText=abcde\n", "rset", true}};
    // Three, four and five characters are tried, and only four are taken. Each pass overwrites the
    // file, so the keys written back by the previous load are gone.
    for (const auto& c : cases) {
      writeText(defaultPath(), c.file);
      if (c.warned) QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Account/resetProofText must be exactly 4"));
      QCOMPARE(ClientSettings::load({}).resetProofText, QString::fromLatin1(c.word));
    }
  }

  void theCacheWordsComeFromTheFile() {
    writeText(defaultPath(), "[Cache]\ncharacter=figures\nremember=keep\n");
    const CacheWords words = ClientSettings::load({}).cacheWords;
    const CacheWords defaults = ClientSettings::defaults().cacheWords;
    QCOMPARE(words.character, QStringLiteral("figures"));
    QCOMPARE(words.remember, QStringLiteral("keep"));
    // A word the file doesn't mention keeps its default, even when others in the same group are
    // changed.
    QCOMPARE(words.skill, defaults.skill);
  }

  // Goes through three states in turn: no file, a word of its own, and an empty word. The last one
  // warns and gives the default "trio", not the "quad" loaded just before.
  void theTeamFileWordComesFromTheFileAndIsNeverEmpty() {
    QCOMPARE(ClientSettings::load({}).teamFileWord, QStringLiteral("trio"));
    writeText(defaultPath(), "[TeamGroups]\nfileWord=quad\n");
    QCOMPARE(ClientSettings::load({}).teamFileWord, QStringLiteral("quad"));
    writeText(defaultPath(), "[TeamGroups]\nfileWord=\n");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("TeamGroups/fileWord"));
    QCOMPARE(ClientSettings::load({}).teamFileWord, QStringLiteral("trio"));
  }

  void theDefaultCacheWordsAreDistinct() {
    const CacheWords words = ClientSettings::defaults().cacheWords;
    const QStringList all{words.character, words.skill,      words.rank,    words.title,
                          words.tag,       words.klass,      words.manualItem, words.renderBackground,
                          words.mission,   words.options,    words.remember, words.groupTeams};
    // A set drops duplicates, so the sizes agree only if all the words differ. A new cache word
    // must be added to the list above to be covered.
    QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), all.size());
  }

  void sharedOrEmptyCacheWordsAreRefused_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("two stored records share a word") << "[Cache]\noptions=same\nremember=same\n";
    // The file sets only this one word, so the clash is with a default. The check therefore has to
    // look at the words after file and defaults are combined.
    QTest::newRow("a kind shares a stored record's word") << "[Cache]\nskill=optio\n";
    QTest::newRow("an empty word") << "[Cache]\ntag=\n";
  }
  void sharedOrEmptyCacheWordsAreRefused() {
    QFETCH(QString, file);
    writeText(defaultPath(), file);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cache words"));
    const CacheWords words = ClientSettings::load({}).cacheWords;
    const CacheWords defaults = ClientSettings::defaults().cacheWords;
    // The same four words are compared in every row, whichever of them the file set, so a clash
    // must undo both sides: in the first row options and remember both go back.
    QCOMPARE(words.options, defaults.options);
    QCOMPARE(words.remember, defaults.remember);
    QCOMPARE(words.skill, defaults.skill);
    QCOMPARE(words.tag, defaults.tag);
  }

 private:
  // Built from the current temporary folder, so it may be called only between init and cleanup.
  QString defaultPath() const { return _home->filePath("triad/triad.conf"); }

  // Held by pointer so that init can replace the folder for each test; letting go of it removes
  // the folder and its files.
  std::unique_ptr<QTemporaryDir> _home;
};

// Settings need no window, so the tests run on a core application without a display.
QTEST_GUILESS_MAIN(ClientSettingsTest)
#include "ClientSettingsTest.moc"
