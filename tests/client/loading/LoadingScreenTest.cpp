// The loading screen against a small server: a first start fills the cache and hands over,
// a start that cannot finish tells the player what happened and what to do (the detail goes
// to the log) and runs again on Retry, and the done test keeps
// looking while files still arrive.
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include "CatalogFixture.h"
#include "LoadingClient.h"
#include "ingame/loading/LoadingProgressBar.h"
#include "data/characters/Characters.h"
#include "data/missions/Missions.h"
#include "data/skills/Skills.h"
#include "platform/FrameClock.h"
#include "singletons/FileManager.h"
#include "singletons/Requests.h"
#include "wire/CompactJson.h"
#include "wire/Digest.h"

using wire::RecordKind;

namespace {

constexpr int kWait = 20000;  // ms; a bound on waiting, never a measure

const QString kWhatToDo = QStringLiteral("Check your connection, then press Retry.");

// The server's address as the player is told it: its base URL without the closing slash.
QString address(const CatalogFixture& server) {
  // The loop drops however many slashes stand at the end, so "host//" and "host/" both become
  // "host".
  QString url = server.baseUrl();
  while (url.endsWith(QLatin1Char('/'))) url.chop(1);
  return url;
}

// The second argument of each recorded call is the URL. The list keeps the order in which the
// calls came, so a caller that cannot count on that order has to sort it first.
QStringList urlsOf(const QSignalSpy& started) {
  QStringList urls;
  for (const auto& call : started) urls << call.at(1).toString();
  return urls;
}

}  // namespace

// Qt Test runs the private slots in the order they are declared. A slot named like another with
// "_data" at the end fills the rows the other reads with QFETCH, and the test then runs once for
// each row. Every test builds its own server and temporary directory, so no cached file passes
// from one test to the next. Where a test starts two clients on the same directory, the inner
// block destroys the first client before the second opens the cache.
class LoadingScreenTest : public QObject {
  Q_OBJECT
 private slots:
  void firstStartFillsTheCacheAndHandsOver();
  void theLogInScreenOpensSixTenthsOfASecondLater();
  void labelIsUntouchedUntilFilesAreAnnounced();
  void unusableDigestTableOffersRetry_data();
  void unusableDigestTableOffersRetry();
  void failedDownloadIsNotCountedAndOffersRetry_data();
  void failedDownloadIsNotCountedAndOffersRetry();
  void recordThatKeepsFailingIsReported();
  void lateDownloadStillLetsTheScreenGo();
  void changedRecordIsFetchedAloneAndCountsOnce();
  void cachedFilesAreCheckedAsTheTableSays();
  void pictureThatIsNotAPngLeavesAnEmptyAtlas();
};

void LoadingScreenTest::firstStartFillsTheCacheAndHandsOver() {
  CatalogFixture server;
  QTemporaryDir data;
  {
    LoadingClient client(server.baseUrl(), data.path());
    QTRY_COMPARE_WITH_TIMEOUT(client.handedOver().count(), 1, kWait);
    FileManager& files = client.services().fileManager();
    QCOMPARE(files.totalFiles(), server.announcedFiles());
    // The count reaches the total before the hand-over is accepted as right, with no problem left
    // in the list and the failure view hidden.
    QCOMPARE(files.filesLoaded(), files.totalFiles());
    QCOMPARE(client.labelText(), QStringLiteral("100.00"));
    QVERIFY(client.services().loadProblems().all().isEmpty());
    QVERIFY(!client.failedShown());
    QCOMPARE(client.screen().findChild<QLabel*>("Status")->text(), QStringLiteral("Ready"));
    QVERIFY(!client.services().characters().facepics.isNull());
    // This compares pointers, not contents: skill 2 has to refer to the very object the catalog
    // holds as skill 3. An equal copy would fail.
    QCOMPARE(client.services().skills().getSkill(2)->replace_to.data(), client.services().skills().getSkill(3));
    QCOMPARE(client.services().characters().getCharacter(2)->getUnlockMission()->getID(), 1);
    QVERIFY(client.services().missions().getMission(1)->hasImage());
  }
  // Everything is cached now: the next start asks for the digest table and nothing else.
  server.clearHits();
  LoadingClient again(server.baseUrl(), data.path());
  QTRY_COMPARE_WITH_TIMEOUT(again.handedOver().count(), 1, kWait);
  QCOMPARE(urlsOf(again.started()), QStringList{server.baseUrl() + "get/hashtable/"});
  QCOMPARE(server.totalHits(), 1);
  // Files found in the cache count as loaded too. This start made one request, yet its count
  // reaches the full announced number.
  QCOMPARE(again.services().fileManager().filesLoaded(), server.announcedFiles());
}

// On a clock stepped by hand, with everything cached: the digest table's reply brings it all
// in, the first frame after it runs the done test, and the hand-over waits for 0.6 s of frame
// time after that frame.
void LoadingScreenTest::theLogInScreenOpensSixTenthsOfASecondLater() {
  CatalogFixture server;
  QTemporaryDir data;
  {
    LoadingClient first(server.baseUrl(), data.path());
    QTRY_COMPARE_WITH_TIMEOUT(first.handedOver().count(), 1, kWait);
  }
  LoadingClient client(server.baseUrl(), data.path());
  FrameClock& clock = client.services().frameClock();
  // The clock is stopped before the event loop runs for this client, so frame time moves on only
  // through step() below.
  clock.stop();
  FileManager& files = client.services().fileManager();
  const auto everythingIn = [&] {
    // The test for a total above zero matters: before the table arrives both counts can be 0, and
    // 0 == 0 would pass for a finished load.
    return client.screen().done_loading() && files.totalFiles() > 0 && files.filesLoaded() == files.totalFiles();
  };
  QElapsedTimer waited;
  waited.start();
  // A QTRY macro would run the event loop but make no frames on the stopped clock, so the loop
  // does both by hand. step(0) gives the screen a frame without using up any of the 0.6 s, and
  // qWait(1) lets network replies come in.
  while (!everythingIn() && waited.elapsed() < kWait) {
    clock.step(0);
    QTest::qWait(1);
  }
  // The loop also ends when kWait runs out, so this tells a finished load from a timeout.
  QVERIFY(everythingIn());
  // 0.5 + 0.09 = 0.59 s is still short of 0.6 s, so there is no hand-over yet. The further 0.02 s
  // makes 0.61 s and crosses it. The margins on both sides keep floating-point rounding from
  // deciding the result.
  clock.step(0.5);
  clock.step(0.09);
  QCOMPARE(client.handedOver().count(), 0);
  clock.step(0.02);
  QCOMPARE(client.handedOver().count(), 1);
}

void LoadingScreenTest::labelIsUntouchedUntilFilesAreAnnounced() {
  CatalogFixture server;
  QTemporaryDir data;
  // The hold has to be in place before the client exists, or the table could be answered before
  // the checks below.
  server.hold("/get/hashtable/");
  LoadingClient client(server.baseUrl(), data.path());
  // Once the server has seen the request, the client is surely waiting for the reply and has not
  // merely failed to start.
  QTRY_COMPARE_WITH_TIMEOUT(server.hits("/get/hashtable/"), 1, kWait);
  // The screen itself takes no frames while it waits; twenty go by for this listener.
  QSignalSpy frames(&client.services().frameClock(), &FrameClock::tick);
  QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 20, kWait);
  auto* bar = client.screen().findChild<LoadingProgressBar*>("ProgressBar");
  // With nothing announced there is no share to show, so the label is empty and not "0.00".
  QCOMPARE(client.labelText(), QString());
  QCOMPARE(bar->shareValue(), 0.0);
  QVERIFY(!client.screen().done_loading());

  // Letting the reply go shows that the wait was caused by the hold and that the load then
  // finishes as usual.
  server.release("/get/hashtable/");
  QTRY_COMPARE_WITH_TIMEOUT(client.handedOver().count(), 1, kWait);
}

void LoadingScreenTest::unusableDigestTableOffersRetry_data() {
  QTest::addColumn<int>("status");
  QTest::addColumn<QString>("body");
  QTest::addColumn<QString>("mentions");
  // The rows start from a valid table and spoil one thing in it, so a failure can come from that
  // one change. This server only supplies the table; the test itself starts another.
  CatalogFixture reference;
  const std::string table = wire::compact(reference.table());
  // Both helpers work on their own copy of the table, so a change made for one row does not leak
  // into the next.
  auto without = [&reference](const char* key) {
    wire::Json table = reference.table();
    table.erase(key);
    return QString::fromStdString(wire::compact(table));
  };
  auto with = [&reference](const char* key, wire::Json value) {
    wire::Json table = reference.table();
    table[key] = std::move(value);
    return QString::fromStdString(wire::compact(table));
  };
  QTest::newRow("empty reply") << 200 << "" << "Nothing came back";
  // The expected detail speaks of the body although the status is 500: an error page is reported
  // as a reply that is not a JSON object.
  QTest::newRow("server error page") << 500 << "<h1>Internal Server Error</h1>" << "not a JSON object";
  // Half of the text leaves the outer object unclosed, so it cannot be parsed.
  QTest::newRow("truncated") << 200 << QString::fromStdString(table.substr(0, table.size() / 2)) << "not a JSON object";
  QTest::newRow("an array") << 200 << "[]" << "not a JSON object";
  QTest::newRow("missing skills") << 200 << without("skills") << "\"skills\"";
  QTest::newRow("missing assets") << 200 << without("assets") << "\"assets\"";
  QTest::newRow("digest not a text") << 200 << with("facepics", 7) << "\"facepics\"";
  QTest::newRow("kind not an array") << 200 << with("characters", "a|b") << "\"characters\"";
  // The braces make an array holding the number 1. The kind is thus an array, as it should be, but
  // its entry is not a text, which sets this row apart from the one above.
  QTest::newRow("hash not a text") << 200 << with("tags", {1}) << "\"tags\"";
}

void LoadingScreenTest::unusableDigestTableOffersRetry() {
  QFETCH(int, status);
  QFETCH(QString, body);
  QFETCH(QString, mentions);
  CatalogFixture server;
  QTemporaryDir data;
  server.answer("/get/hashtable/", status, body.toStdString());
  // The player reads what happened and what to do; the detail goes to the log.
  QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(mentions)));
  LoadingClient client(server.baseUrl(), data.path());

  QTRY_VERIFY_WITH_TIMEOUT(client.failedShown(), kWait);
  QCOMPARE(client.statusText(), QStringLiteral("Cannot reach the game server at %1.").arg(address(server)));
  QCOMPARE(client.problemText(), kWhatToDo);
  // A table that cannot be used must stop the start at once: the table is the one request made, no
  // file is announced and the label stays empty.
  QCOMPARE(client.started().count(), 1);  // nothing else was asked for
  QCOMPARE(client.services().fileManager().totalFiles(), 0);
  QCOMPARE(client.labelText(), QString());

  // The good answer has to be back before Retry is pressed, since the new run asks for the table
  // again.
  server.stopAnswering("/get/hashtable/");
  client.clickRetry();
  // This is checked before the event loop runs again, so the click itself has to hide the failure,
  // not the reply that follows.
  QVERIFY(!client.failedShown());
  QTRY_COMPARE_WITH_TIMEOUT(client.handedOver().count(), 1, kWait);
  QCOMPARE(client.labelText(), QStringLiteral("100.00"));
}

// The rows fail in two ways: by an error status, or with status 200 and bytes that differ from the
// announced ones. The last column is a part of the log line that names the file.
void LoadingScreenTest::failedDownloadIsNotCountedAndOffersRetry_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<int>("status");
  QTest::addColumn<QString>("body");  // "" keeps the right bytes
  QTest::addColumn<QString>("mentions");
  QTest::newRow("client picture not found") << "/get/client_assets/eye.png" << 404 << "" << "\"eye\"";
  QTest::newRow("client sound with other bytes") << "/get/client_audio/sfx_click.wav" << 200 << "not the sound"
                                                 << "\"sfx_click\"";
  QTest::newRow("atlas server error") << "/get/characters/renderpics.png" << 500 << "" << "render pictures";
  QTest::newRow("default picture with other bytes") << "/get/clan/default_clanpic.png" << 200 << "GIF89a"
                                                    << "default clan picture";
  QTest::newRow("mission picture not found") << "/get/missions/pics/1.png" << 404 << "" << "mission 1";
}

void LoadingScreenTest::failedDownloadIsNotCountedAndOffersRetry() {
  QFETCH(QString, path);
  QFETCH(int, status);
  QFETCH(QString, body);
  QFETCH(QString, mentions);
  CatalogFixture server;
  QTemporaryDir data;
  server.answer(path.toStdString(), status, body.toStdString());
  // ignoreMessage does more than silence the warning: the test fails if no matching message
  // arrives. The pattern is escaped so that the text is matched literally.
  QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(mentions)));
  LoadingClient client(server.baseUrl(), data.path());

  QTRY_VERIFY_WITH_TIMEOUT(client.failedShown(), kWait);
  FileManager& files = client.services().fileManager();
  // One bad file does not stop the others. All the rest are loaded and counted, and the missing
  // one keeps the count exactly one short.
  QCOMPARE(files.filesLoaded(), files.totalFiles() - 1);
  QCOMPARE(client.statusText(),
           QStringLiteral("Some game files could not be loaded from the game server at %1.").arg(address(server)));
  QCOMPARE(client.problemText(), kWhatToDo);
  QCOMPARE(client.handedOver().count(), 0);

  server.stopAnswering(path.toStdString());
  // Retry runs inside the same client, so the reference to its file manager stays good for the
  // checks below.
  client.clickRetry();
  QTRY_COMPARE_WITH_TIMEOUT(client.handedOver().count(), 1, kWait);
  QCOMPARE(files.filesLoaded(), files.totalFiles());
  QVERIFY(client.services().loadProblems().all().isEmpty());
}

void LoadingScreenTest::recordThatKeepsFailingIsReported() {
  CatalogFixture server;
  QTemporaryDir data;
  wire::Json broken = server.record(RecordKind::Character, 2);
  // Every request for a character gets this same reply. It carries the id of character 2, so it is
  // wrong for character 1, and its hash is not the announced one, so it is wrong for character 2
  // as well.
  broken["id_character"] = 2;
  broken["hash"] = wire::md5Hex("not the hash");
  server.answer("/get/characters/", 200, wire::compact(broken));
  QTest::ignoreMessage(QtWarningMsg, QRegularExpression("character record 1"));
  QTest::ignoreMessage(QtWarningMsg, QRegularExpression("character record 2"));
  // The last argument limits the fetches of a record to four, which gives the 2 * 4 = 8 hits
  // expected below.
  LoadingClient client(server.baseUrl(), data.path(), 4);

  QTRY_VERIFY_WITH_TIMEOUT(client.failedShown(), kWait);
  QCOMPARE(server.hits("/get/characters/"), 2 * 4);  // both characters, four fetches each
  QCOMPARE(client.problemText(), kWhatToDo);
  FileManager& files = client.services().fileManager();
  QCOMPARE(files.filesLoaded(), files.totalFiles() - 2);
  // A rejected reply must not reach the cache, or the next start could take it for a good record.
  QVERIFY(!files.readDataFile(wire::RecordKind::Character, 1) && !files.readDataFile(wire::RecordKind::Character, 2));
}

void LoadingScreenTest::lateDownloadStillLetsTheScreenGo() {
  CatalogFixture server;
  QTemporaryDir data;
  // Sounds do not hold the done test back, so it first runs short of the whole share.
  server.hold("/get/client_audio/main_theme.ogg");
  LoadingClient client(server.baseUrl(), data.path());
  FileManager& files = client.services().fileManager();
  // Both conditions hold together here: the done test passes while the count is still one file
  // short, which is the state this test is about.
  QTRY_VERIFY_WITH_TIMEOUT(client.screen().done_loading() && files.filesLoaded() == files.totalFiles() - 1, kWait);
  // Twenty more frames give the screen time to hand over too early or to report a failure, and it
  // must do neither.
  const quint64 frame = client.services().frameClock().frameCount();
  QTRY_VERIFY_WITH_TIMEOUT(client.services().frameClock().frameCount() > frame + 20, kWait);
  QCOMPARE(client.handedOver().count(), 0);
  QVERIFY(!client.failedShown());  // a transfer is still under way

  server.release("/get/client_audio/main_theme.ogg");
  QTRY_COMPARE_WITH_TIMEOUT(client.handedOver().count(), 1, kWait);
  QCOMPARE(client.labelText(), QStringLiteral("100.00"));
}

void LoadingScreenTest::changedRecordIsFetchedAloneAndCountsOnce() {
  CatalogFixture server;
  QTemporaryDir data;
  {
    LoadingClient client(server.baseUrl(), data.path());
    QTRY_COMPARE_WITH_TIMEOUT(client.handedOver().count(), 1, kWait);
  }
  // The record is changed on the server after the first client has filled the cache, so the cached
  // copy of skill 3 no longer matches the table while the other files still do.
  wire::Json skill = server.record(RecordKind::Skill, 3);
  skill["name"] = "Skill 3, sharpened";
  server.setRecord(RecordKind::Skill, 3, skill);

  LoadingClient client(server.baseUrl(), data.path());
  QTRY_COMPARE_WITH_TIMEOUT(client.handedOver().count(), 1, kWait);
  // The URLs are compared as exact strings. The base URL ends with a slash, and the record path
  // begins with one while the table path does not, so the second URL has a double slash there.
  QCOMPARE(urlsOf(client.started()), (QStringList{server.baseUrl() + "get/hashtable/", server.baseUrl() + "/get/skills/"}));
  FileManager& files = client.services().fileManager();
  QCOMPARE(files.filesLoaded(), files.totalFiles());
  Skills& skills = client.services().skills();
  QCOMPARE(skills.getSkill(3)->getName(), QStringLiteral("Skill 3, sharpened"));
  // Linked the same as when both came from the server.
  QCOMPARE(skills.getSkill(2)->replace_to.data(), skills.getSkill(3));
  // Skill 2 comes from the cache and skill 3 from the server, so the links have to be made
  // whichever way a record arrived, and in both directions.
  QCOMPARE(skills.getSkill(3)->replace_back.data(), skills.getSkill(2));
}

void LoadingScreenTest::cachedFilesAreCheckedAsTheTableSays() {
  CatalogFixture server;
  QTemporaryDir data;
  // The paths are declared outside the block because they are needed after the client that knows
  // them is gone.
  QString eyePath, backgroundPath, facepicsPath;
  {
    LoadingClient client(server.baseUrl(), data.path());
    QTRY_COMPARE_WITH_TIMEOUT(client.handedOver().count(), 1, kWait);
    FileManager& files = client.services().fileManager();
    eyePath = files.getAssetPath("eye");
    backgroundPath = files.getAssetPath("main_background");
    facepicsPath = files.getFacepicPath();
  }
  // All three files stay in place with wrong contents, so a mere look at whether they exist would
  // accept them. Each QFile closes at the end of its pass, which writes the bytes out before the
  // next client starts.
  for (const QString& path : {eyePath, backgroundPath, facepicsPath}) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("changed on disk");
  }

  LoadingClient client(server.baseUrl(), data.path());
  QTRY_COMPARE_WITH_TIMEOUT(client.handedOver().count(), 1, kWait);
  // "eye" needs no check, "main_background" does, and an atlas always does.
  QStringList urls = urlsOf(client.started());
  // Downloads may start in any order, so the URLs are sorted. The expected list is written in
  // sorted order: after the base URL, "/" comes before "g", which puts the table last.
  urls.sort();
  QStringList expected{server.baseUrl() + "/get/characters/facepics.png", server.baseUrl() + "/get/client_assets/main_background.png",
                       server.baseUrl() + "get/hashtable/"};
  QCOMPARE(urls, expected);
  QCOMPARE(wire::md5HexOfFile(backgroundPath.toStdString()),
           wire::md5Hex(server.file("/get/client_assets/main_background.png").toStdString()));
  QCOMPARE(wire::md5HexOfFile(facepicsPath.toStdString()),
           wire::md5Hex(server.file("/get/characters/facepics.png").toStdString()));
  // The unchecked file keeps its changed bytes and still counts as loaded, as the full total below
  // shows.
  QCOMPARE(wire::md5HexOfFile(eyePath.toStdString()), wire::md5Hex("changed on disk"));
  QCOMPARE(client.services().fileManager().filesLoaded(), server.announcedFiles());
}

void LoadingScreenTest::pictureThatIsNotAPngLeavesAnEmptyAtlas() {
  CatalogFixture server;
  QTemporaryDir data;
  // setFile changes the file the catalog itself offers, so these bytes agree with the table and
  // the download succeeds. What fails is reading them as a picture, and that does not hold up the
  // hand-over.
  server.setFile("/get/skills/effectpics.png", "this is not a PNG");
  LoadingClient client(server.baseUrl(), data.path());
  QTRY_COMPARE_WITH_TIMEOUT(client.handedOver().count(), 1, kWait);
  QVERIFY(client.services().skills().effectpics.isNull());
  QVERIFY(!client.services().skills().skillpics.isNull());
}

// The macro supplies main() with the application object that widgets need. The .moc include after
// it has to stay, because a Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(LoadingScreenTest)
#include "LoadingScreenTest.moc"
