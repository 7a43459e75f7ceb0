// The clan record against a loopback server: what it takes as a clan object, its getters
// and its pictures.
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include "AccountServer.h"
#include "TestServices.h"
#include "data/clans/Clans.h"

namespace {

// Loads clans in two ways, by getClan from the loopback server and by getClanWithData from an
// object in hand, and checks the data, the derived getters and the pictures. Replies have to be
// set before the clan is asked for. Results that travel over the network are awaited with the QTRY
// macros, which keep the event loop running, and the listener counts how often a load has
// finished.
constexpr qint64 kId = 7;

// The object is taken by value, so each call returns a changed copy. That lets calls be nested to
// change several members at once.
wire::Json with(wire::Json object, const std::string& key, const wire::Json& value) {
  object[key] = value;
  return object;
}

}  // namespace

class ClanTest : public QObject {
  Q_OBJECT
 private slots:
  void fetchedClan();
  void badReplyLeavesNoData_data();
  void badReplyLeavesNoData();
  void getters();
  void animatedPicture();
};

void ClanTest::fetchedClan() {
  AccountServer server;
  Listener listener;
  server.respond("/get/clan/", clanObject(kId));
  std::shared_ptr<Clan> clan = server->clans().getClan(kId, &listener, &Listener::finished);
  QTRY_COMPARE(listener.loaded, 1);
  QCOMPARE(clan->getID(), kId);
  QCOMPARE(clan->getName(), "Wolves");
  QCOMPARE(clan->getClanpic(), server->clans().default_clanpic());
  // The id was given as a number but goes out as the text "7".
  QCOMPARE(server.bodiesOf("/get/clan/")[0], (wire::Json{{"infoID", "7"}}));
}

void ClanTest::badReplyLeavesNoData_data() {
  QTest::addColumn<QString>("reply");
  QTest::newRow("nothing") << QString();
  QTest::newRow("not JSON") << "{{";
  QTest::newRow("an array") << "[]";
  // This reply is valid JSON, but it is a text holding two braces and not an empty object.
  QTest::newRow("the not-found text") << "\"{}\"";
  // From here on the reply is an object with one thing wrong, so a single missing or mistyped
  // member is enough to refuse the whole record.
  wire::Json noId = clanObject(kId);
  noId.erase("id_clan");
  QTest::newRow("no id") << textOf(noId);
  QTest::newRow("name a number") << textOf(with(clanObject(kId), "name", 3));
  QTest::newRow("bio a number") << textOf(with(clanObject(kId), "bio", 3));
  QTest::newRow("wins a text") << textOf(with(clanObject(kId), "win", "many"));
}

void ClanTest::badReplyLeavesNoData() {
  QFETCH(QString, reply);
  AccountServer server;
  Listener listener;
  server.respond("/get/clan/", reply.toStdString());
  std::shared_ptr<Clan> clan = server->clans().getClan(kId, &listener, &Listener::finished);
  // The listener is told even when the reply is unusable, so whoever waits is not left hanging.
  // What marks the failure is the null data.
  QTRY_COMPARE(listener.loaded, 1);
  QVERIFY(clan->data.is_null());
  QCOMPARE(clan->getName(), QString());
}

void ClanTest::getters() {
  AccountServer server;
  Listener listener;
  std::shared_ptr<Clan> clan = server->clans().getClanWithData(kId, &listener, &Listener::finished, clanObject(kId));
  QCOMPARE(listener.loaded, 1);
  QCOMPARE(clan->getBio(), "Wolves's Bio");
  QCOMPARE(clan->getAbbreviation(), "WLV");
  // With no wins and no losses there is nothing to divide by, and the percentage is 100.
  QCOMPARE(clan->getWinPercentage(), 100.0);
  QCOMPARE(clan->getRatio(), "0-0");
  QCOMPARE(clan->getLadderRank(), "Unranked");
  QCOMPARE(clan->getCreatedTime(), "03/07/2021 09:05:00");
  QCOMPARE(clan->getLevel(), 1);

  wire::Json played = with(with(with(clanObject(kId), "win", 12), "lose", 3), "bio", "We hunt at dusk.");
  played.erase("created_time");
  // The id is the same as before, so the call must take over the new data and not answer with what
  // it was given earlier.
  clan = server->clans().getClanWithData(kId, &listener, &Listener::finished, with(played, "xp", 543));
  QCOMPARE(clan->getBio(), "We hunt at dusk.");
  QCOMPARE(clan->getRatio(), "12-3");
  // 12 wins in 15 matches are 80 per cent.
  QCOMPARE(clan->getWinPercentage(), 80.0);
  QCOMPARE(clan->getCreatedTime(), "Unknown");
  QCOMPARE(clan->getLevel(), 3);
}

void ClanTest::animatedPicture() {
  AccountServer server;
  Listener listener;
  server.respond("/get/clan/pics/7.png", pngBytes(Qt::green));
  // The explicit std::string picks the overload; a bare literal converts equally well to
  // wire::Json, and the call would be ambiguous.
  server.respond("/get/clan/pics/7.ogv", std::string("OggS clan video"));
  std::shared_ptr<Clan> clan =
      server->clans().getClanWithData(kId, &listener, &Listener::finished, with(clanObject(kId), "hasImage", 2));
  // The spy can be attached after the clan is made because the video arrives through the event
  // loop, which does not run before the QTRY below.
  QSignalSpy video(clan.get(), &Clan::finished_loading_ogv);
  QTRY_COMPARE(video.size(), 1);
  QCOMPARE(listener.loaded, 1);
  QVERIFY(clan->getClanpicOgv());
  QCOMPARE(QFileInfo(*clan->getClanpicOgv()).fileName(), "0d27b40e204f8376d543259a489a14ef");  // MD5 hex of "c_7"
  // Awaited separately, since the still picture may arrive after the video.
  QTRY_VERIFY(!clan->getClanpic().isNull());

  // After an upload the pictures load again.
  clan->init2();
  QTRY_COMPARE(video.size(), 2);
  // init2 repeats the whole load, so the listener is told a second time as well.
  QCOMPARE(listener.loaded, 2);
}

QTEST_MAIN(ClanTest)
#include "ClanTest.moc"
