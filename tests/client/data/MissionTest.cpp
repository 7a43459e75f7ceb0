// Missions: required missions and rank, position, the chained hash, the characters they
// unlock and their picture.
#include <QBuffer>
#include <QtTest>

#include "TestServices.h"
#include "data/characters/Characters.h"
#include "data/missions/Missions.h"
#include "data/ranks/Ranks.h"
#include "singletons/FileManager.h"
#include "wire/Digest.h"

using wire::RecordKind;

namespace {

// Builds missions either from a reply, as this helper does, or from a data file saved before
// newMission, and checks their getters, their hash, the characters they unlock and their picture.
// A picture that is not at hand takes two steps: the server is asked for its digest, and a
// download follows if the file is still needed. The tests call the callbacks of both steps by hand
// and then compare the loader's books: requests, downloads, loaded files, problems and the list of
// what is still updating.
Mission* fetchedMission(GlobalServices& services, const wire::Json& record) {
  const qint64 id = record["id_mission"].get<qint64>();
  Mission* mission = services.missions().newMission(id, hashOf(RecordKind::Mission, record));
  mission->_request_response(textOf(withHash(RecordKind::Mission, record)));
  return mission;
}

// A real PNG, because the same bytes serve as the picture file and as the source of its digest.
// QImage leaves new pixels uninitialised, so the fill is what makes the content the same on each
// call.
QByteArray pngBytes() {
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return bytes;
}

}  // namespace

// Tests with a _data slot run once per row of its table, and each row builds its own TestServices,
// so cached files and counts do not mix.
class MissionTest : public QObject {
  Q_OBJECT
 private slots:
  void requiredMissionsSplitTheText_data();
  void requiredMissionsSplitTheText();
  void requiredRankFollowsTheLevel_data();
  void requiredRankFollowsTheLevel();
  void positionFallsBackToTheId();
  void hashWithoutGoalsOrRewardsIsTheBaseDigestDigested();
  void characterRewardSetsTheUnlockMission();
  void pictureStates_data();
  void pictureStates();
  void missingPictureIsAskedForThenDownloaded_data();
  void missingPictureIsAskedForThenDownloaded();
  void cachedPictureTheServerStillNamesIsKept();
};

void MissionTest::requiredMissionsSplitTheText_data() {
  // Kept as JSON source so that one column can hold both a text and a number.
  QTest::addColumn<QString>("required");  // as JSON
  QTest::addColumn<QStringList>("ids");
  // An empty text means no required missions. A plain split would give a list with one empty id
  // instead.
  QTest::newRow("empty text") << R"("")" << QStringList{};
  QTest::newRow("two ids") << R"("4|9")" << QStringList{"4", "9"};
  QTest::newRow("a number") << "7" << QStringList{"7"};
}

void MissionTest::requiredMissionsSplitTheText() {
  QFETCH(QString, required);
  QFETCH(QStringList, ids);
  TestServices services;
  wire::Json record = missionRecord(1);
  record["required_mission"] = wire::Json::parse(required.toStdString());
  QCOMPARE(fetchedMission(*services, record)->getRequiredMissions(), ids);
}

// Levels 1 to 3 need rank 1, levels 4 to 8 rank 2, and level 9 is the first to need rank 3. The
// rows stand on both sides of each limit, where an error of one would show.
void MissionTest::requiredRankFollowsTheLevel_data() {
  QTest::addColumn<int>("level");
  QTest::addColumn<QString>("rank");
  QTest::newRow("1") << 1 << "Rank 1";
  QTest::newRow("3") << 3 << "Rank 1";
  QTest::newRow("4") << 4 << "Rank 2";
  QTest::newRow("8") << 8 << "Rank 2";
  QTest::newRow("9") << 9 << "Rank 3";
}

void MissionTest::requiredRankFollowsTheLevel() {
  QFETCH(int, level);
  QFETCH(QString, rank);
  TestServices services;
  // getRequiredRank answers with the name of a rank record, so the three ranks have to be loaded
  // before it is asked.
  for (qint64 id : {1, 2, 3}) {
    Rank* created = services->ranks().newRank(id, hashOf(RecordKind::Rank, rankRecord(id)));
    created->_request_response(textOf(withHash(RecordKind::Rank, rankRecord(id))));
  }
  wire::Json record = missionRecord(1);
  record["required_level"] = level;
  Mission* mission = fetchedMission(*services, record);
  QCOMPARE(mission->getRequiredLevel(), level);
  QCOMPARE(mission->getRequiredRank(), rank);
  // replace() changes the string in place, so it works on a copy. For level 4 the expected text
  // goes from Rank 2 to Posto 2.
  QCOMPARE(mission->getRequiredRank("pt"), QString(rank).replace("Rank", "Posto"));
}

void MissionTest::positionFallsBackToTheId() {
  TestServices services;
  QCOMPARE(fetchedMission(*services, missionRecord(6))->getPosition(), 6);
  // A position in the record wins over the id: mission 7 is placed at 2, while mission 6 above has
  // none and answers 6.
  wire::Json placed = missionRecord(7);
  placed["position"] = 2;
  QCOMPARE(fetchedMission(*services, placed)->getPosition(), 2);
}

// The hash is chained: the digest of the base fields is taken first, and its hex text is then
// digested again. Without goals and rewards nothing is added between the two steps, so the
// expected value is the MD5 of an MD5.
void MissionTest::hashWithoutGoalsOrRewardsIsTheBaseDigestDigested() {
  TestServices services;
  const wire::Json record = missionRecord(3);
  // id, names, descriptions, location, era, required mission, required level, position (the
  // id when absent), hasImage
  const std::string base = "3" "The Salt Road" "A Estrada do Sal" "Win three matches." "Vença três partidas." "2" "1"
                           "" "1" "3" "0";
  const QString digest = QString::fromStdString(wire::md5Hex(wire::md5Hex(base)));
  // The same digest is passed as the table's and written into the reply, since the record has to
  // agree with both to be accepted.
  Mission* mission = services->missions().newMission(3, digest);
  wire::Json reply = record;
  reply["hash"] = digest.toStdString();
  mission->_request_response(textOf(reply));
  QVERIFY(mission->loaded());
  // The record leaves out goals and rewards, and the getters still give empty arrays rather than
  // null, so callers can loop over them without a check.
  QVERIFY(mission->getGoals().is_array() && mission->getGoals().empty());
  QVERIFY(mission->getRewards().is_array() && mission->getRewards().empty());
}

void MissionTest::characterRewardSetsTheUnlockMission() {
  TestServices services;
  // The characters are loaded before the mission, because accepting the mission is what sets
  // itself on the characters it rewards.
  for (qint64 id : {12, 13}) {
    Character* character = services->characters().newCharacter(id, hashOf(RecordKind::Character, characterRecord(id)));
    character->_request_response(textOf(withHash(RecordKind::Character, characterRecord(id))));
  }
  wire::Json record = missionRecord(2);
  record["goals"] = wire::Json::array({{{"id_mission_goal", 5},
                                        {"description_en", "Win twice"},
                                        {"description_pt", "Vença duas vezes"},
                                        {"amount", 2},
                                        {"hash", "g5"}}});
  // Only reward type 0 names a character. The first reward links character 12, the second has
  // another type and leaves 13 alone, and the third names a character that does not exist, which
  // must not keep the mission from loading.
  record["rewards"] = wire::Json::array({{{"reward_type", 0}, {"reward_id", 12}, {"hash", "r1"}},
                                         {{"reward_type", 1}, {"reward_id", 13}, {"hash", "r2"}},
                                         {{"reward_type", 0}, {"reward_id", 99}, {"hash", "r3"}}});
  Mission* mission = fetchedMission(*services, record);
  QVERIFY(mission->loaded());

  QCOMPARE(services->characters().getCharacter(12)->getUnlockMission(), mission);
  QCOMPARE(services->characters().getCharacter(13)->getUnlockMission(), nullptr);
  const wire::Json goal = mission->getGoals().at(0);
  // The goal functions are static and work on the goal object alone; the mission only hands out
  // the array. English is the default language.
  QCOMPARE(Mission::getGoalDescription(goal), QStringLiteral("Win twice"));
  QCOMPARE(Mission::getGoalDescription(goal, "pt"), QStringLiteral("Vença duas vezes"));
  QCOMPARE(Mission::getGoalAmount(goal), 2);
}

void MissionTest::pictureStates_data() {
  QTest::addColumn<int>("hasImage");
  QTest::addColumn<bool>("cachedPicture");
  // How many files the picture adds to the loaded count by the time newMission returns.
  QTest::addColumn<int>("picturesCounted");
  QTest::addColumn<int>("requestsSent");
  QTest::addColumn<bool>("showsPicture");
  // A mission without a picture still counts one file for it, so the number of files counted per
  // mission is the same with and without a picture.
  QTest::newRow("no picture") << 0 << false << 1 << 0 << false;
  QTest::newRow("picture cached with its digest") << 1 << true << 1 << 0 << true;
  // Here the picture is outstanding, so it is not counted yet and one request is queued for its
  // digest.
  QTest::newRow("picture not cached") << 1 << false << 0 << 1 << false;
  // A state other than 0 and 1 is handled like no picture: counted as done, nothing requested and
  // nothing shown.
  QTest::newRow("unknown picture state") << 2 << false << 1 << 0 << false;
}

// The record itself comes from the cache here, so every request counted is the picture's.
void MissionTest::pictureStates() {
  QFETCH(int, hasImage);
  QFETCH(bool, cachedPicture);
  QFETCH(int, picturesCounted);
  QFETCH(int, requestsSent);
  QFETCH(bool, showsPicture);
  TestServices services;
  FileManager& files = services->fileManager();
  const QByteArray png = pngBytes();
  if (cachedPicture) {
    // The file object lives only in this block. Its destructor closes it and writes out what is
    // buffered, so the whole picture is on disk before newMission looks for it.
    QFile file(files.getMissionpicPath(4));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(png);
  }
  wire::Json record = missionRecord(4);
  record["hasImage"] = hasImage;
  // Set in every row, also where no picture is wanted, so hasImage alone decides whether the
  // digest matters.
  record["pichash"] = wire::md5Hex(png.toStdString());
  files.saveDataFile(wire::RecordKind::Mission, 4, textOf(withHash(RecordKind::Mission, record)));

  Mission* mission = services->missions().newMission(4, hashOf(RecordKind::Mission, record));

  QVERIFY(mission->loaded());
  QCOMPARE(services.filesLoaded(), 1 + picturesCounted);
  QCOMPARE(services.queuedRequests(), requestsSent);
  // The list holds one starting element of its own, plus the mission while its picture is
  // outstanding. For the row without a cached picture that makes 1 + 1 = 2.
  QCOMPARE(services->missions().updating().size(), 1 + requestsSent);
  QCOMPARE(mission->hasImage(), showsPicture);
}

void MissionTest::missingPictureIsAskedForThenDownloaded_data() {
  QTest::addColumn<QString>("hashReply");
  QTest::addColumn<bool>("downloads");
  QTest::addColumn<bool>("committed");
  QTest::addColumn<bool>("shows");
  // %1 is replaced by the picture's digest before the reply is handed over. The quotes belong to
  // the reply, which has to be a JSON text.
  QTest::newRow("downloaded") << R"("%1")" << true << true << true;
  QTest::newRow("download failed") << R"("%1")" << true << false << false;
  QTest::newRow("hash reply empty") << "" << false << false << false;
  // The right digest is in this reply, but inside an object and not as a plain text, so it is not
  // used and no download starts.
  QTest::newRow("hash reply not a text") << R"({"hash": "%1"})" << false << false << false;
}

void MissionTest::missingPictureIsAskedForThenDownloaded() {
  QFETCH(QString, hashReply);
  QFETCH(bool, downloads);
  QFETCH(bool, committed);
  QFETCH(bool, shows);
  TestServices services;
  FileManager& files = services->fileManager();
  const QByteArray png = pngBytes();
  const QString digest = QString::fromStdString(wire::md5Hex(png.toStdString()));
  wire::Json record = missionRecord(4);
  record["hasImage"] = 1;
  record["pichash"] = digest.toStdString();
  files.saveDataFile(wire::RecordKind::Mission, 4, textOf(withHash(RecordKind::Mission, record)));
  Missions& missions = services->missions();
  Mission* mission = missions.newMission(4, hashOf(RecordKind::Mission, record));
  // The record came from the cache, so this one request is the question for the picture's digest.
  QCOMPARE(services.queuedRequests(), 1);

  // Called directly in place of the request layer, so the next step is queued by the time the call
  // returns.
  mission->_request_missionpic_hash(hashReply.arg(digest));
  QCOMPARE(services.queuedDownloads(), downloads ? 1 : 0);
  if (downloads) {
    if (committed) {
      // What the request layer does on a good download: the file is in place before the callback.
      QFile file(files.getMissionpicPath(4));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(png);
    }
    // Passing false stands for a failed download: no file was put in place, and the mission must
    // finish without its picture.
    mission->_missionpic_downloaded(committed);
  }

  QCOMPARE(missions.updating().size(), 1);  // only the loader's starting element is left
  // The record always counts as one file here, and the picture adds the second only if it is
  // shown.
  QCOMPARE(services.filesLoaded(), shows ? 2 : 1);
  QCOMPARE(mission->hasImage(), shows);
  // Each way of failing leaves exactly one problem on record, and the mission still leaves the
  // updating list, so a lost picture does not hold up the loader.
  QCOMPARE(services->loadProblems().all().size(), shows ? 0 : 1);
}

// The record names another digest than the cached file has; the server's answer names the
// cached file's digest, so the file is used and nothing is downloaded.
void MissionTest::cachedPictureTheServerStillNamesIsKept() {
  TestServices services;
  FileManager& files = services->fileManager();
  const QByteArray png = pngBytes();
  QFile file(files.getMissionpicPath(4));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(png);
  // Closed by hand because the object stays in scope to the end of the test; buffered bytes must
  // reach the disk before newMission and the callback read the file.
  file.close();
  wire::Json record = missionRecord(4);
  record["hasImage"] = 1;
  // Differs from the digest of the cached file, so newMission cannot accept the picture by itself
  // and has to ask the server.
  record["pichash"] = "0123456789abcdef0123456789abcdef";
  files.saveDataFile(wire::RecordKind::Mission, 4, textOf(withHash(RecordKind::Mission, record)));
  Mission* mission = services->missions().newMission(4, hashOf(RecordKind::Mission, record));
  QCOMPARE(services.queuedRequests(), 1);

  // The answer is written as a JSON text, quotes included, and names the digest of the file
  // already on disk.
  mission->_request_missionpic_hash(QStringLiteral("\"%1\"").arg(QString::fromStdString(wire::md5Hex(png.toStdString()))));
  QCOMPARE(services.queuedDownloads(), 0);
  QCOMPARE(services->missions().updating().size(), 1);
  // The record and the kept picture make two files, the same count as after a completed download.
  QCOMPARE(services.filesLoaded(), 2);
  QVERIFY(mission->hasImage());
}

QTEST_MAIN(MissionTest)
#include "MissionTest.moc"
