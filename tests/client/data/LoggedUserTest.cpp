// The session: log-in replies, the record it loads, refresh and log-out.
#include <QSignalSpy>
#include <QtTest>

#include "AccountServer.h"
#include "data/users/Users.h"
#include "singletons/LoggedUser.h"

// Takes LoggedUser through log-in, refresh and log-out. A usable reply has the form id|key: the
// key is kept in sk at once, the user's record is requested with it, and valid_login follows when
// that record has loaded. invalid_login comes during the call for an unusable reply, or later when
// the record cannot be loaded, and either way the session ends up empty. The spies must therefore
// exist before login() is called.
class LoggedUserTest : public QObject {
  Q_OBJECT
 private slots:
  void unusableReplyIsRefusedAtOnce_data();
  void unusableReplyIsRefusedAtOnce();
  void validLogin_data();
  void validLogin();
  void unloadableUserClearsTheSession();
  void updateAndLogout();
};

void LoggedUserTest::unusableReplyIsRefusedAtOnce_data() {
  QTest::addColumn<QString>("reply");
  QTest::newRow("empty") << QString();
  QTest::newRow("refusal") << "Wrong user name or password.";
  QTest::newRow("F") << "F";
  // This text does contain the separator, so it is the check of the id that has to refuse it.
  QTest::newRow("id not a number") << "<html>|502</html>";
}

void LoggedUserTest::unusableReplyIsRefusedAtOnce() {
  QFETCH(QString, reply);
  AccountServer server;
  LoggedUser& session = server->loggedUser();
  QSignalSpy refused(&session, &LoggedUser::invalid_login);
  session.login(reply);
  // Compared without waiting, which shows that the refusal is signalled inside login() itself.
  QCOMPARE(refused.size(), 1);
  QVERIFY(session.current_user == nullptr);
  QVERIFY(!session.sk);
  // Requests leave on the event loop, so a count of 0 means something only after the loop has had
  // time to run.
  QTest::qWait(50);
  QCOMPARE(server.http().seenCount(), 0);
}

void LoggedUserTest::validLogin_data() {
  QTest::addColumn<QString>("reply");
  QTest::newRow("id and key") << "12|c0ffee";
  // Whatever follows a second separator is ignored: the key is still c0ffee.
  QTest::newRow("a third field") << "12|c0ffee|more";
}

void LoggedUserTest::validLogin() {
  QFETCH(QString, reply);
  AccountServer server;
  server.respond("/get/user/", userObject(12));
  LoggedUser& session = server->loggedUser();
  QSignalSpy accepted(&session, &LoggedUser::valid_login);
  QSignalSpy refused(&session, &LoggedUser::invalid_login);
  session.login(reply);
  // The key is already held before the record arrives, because the request for the record has to
  // carry it.
  QCOMPARE(session.sk, std::optional<QString>("c0ffee"));
  QTRY_COMPARE(accepted.size(), 1);
  QCOMPARE(refused.size(), 0);
  QVERIFY(session.current_user != nullptr);
  QCOMPARE(session.current_user->getID(), 12);
  QCOMPARE(server.bodiesOf("/get/user/")[0], (wire::Json{{"infoID", "12"}, {"sk", "c0ffee"}}));
  // A later load of the same record is no second log-in.
  session.update_user();
  // Attaching the spy after update_user is early enough, since the reply can come only once the
  // event loop runs.
  QSignalSpy updated(session.current_user.get(), &User::data_updated);
  QTRY_COMPARE(updated.size(), 1);
  QCOMPARE(accepted.size(), 1);
}

// The log-in reply itself is good here and it is the user's record that fails. The key taken from
// the reply must then be dropped again together with the user.
void LoggedUserTest::unloadableUserClearsTheSession() {
  AccountServer server;
  // The explicit std::string avoids an ambiguous call, as a literal would fit both overloads of
  // respond.
  server.respond("/get/user/", std::string("F"));
  LoggedUser& session = server->loggedUser();
  QSignalSpy accepted(&session, &LoggedUser::valid_login);
  QSignalSpy refused(&session, &LoggedUser::invalid_login);
  session.login("12|c0ffee");
  QTRY_COMPARE(refused.size(), 1);
  QCOMPARE(accepted.size(), 0);
  QVERIFY(session.current_user == nullptr);
  QVERIFY(!session.sk);
}

void LoggedUserTest::updateAndLogout() {
  AccountServer server;
  LoggedUser& session = server->loggedUser();
  session.update_user();  // nobody logged in: nothing sent
  server.respond("/get/user/", userObject(12));
  QSignalSpy accepted(&session, &LoggedUser::valid_login);
  session.login("12|c0ffee");
  QTRY_COMPARE(accepted.size(), 1);
  // One request in all, the log-in's own: the refresh asked for before it has sent none.
  QCOMPARE(server.requestsOn("/get/user/"), 1);
  session.update_user();
  QTRY_COMPARE(server.requestsOn("/get/user/"), 2);
  // The refresh sends the id as the number 12, while the log-in sends it as the text cut from the
  // reply.
  QCOMPARE(server.bodiesOf("/get/user/")[1], (wire::Json{{"infoID", 12}, {"sk", "c0ffee"}}));
  session.logout();
  // Log-out takes effect within the call; nothing is awaited.
  QVERIFY(session.current_user == nullptr);
  QVERIFY(!session.sk);
}

QTEST_MAIN(LoggedUserTest)
#include "LoggedUserTest.moc"
