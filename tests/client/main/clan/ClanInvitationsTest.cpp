// The clanless view's invitation rows with accept and reject, the manage view's pending
// invitations with cancel, and the create-clan form with its checks and the server's answers.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "ClanFixture.h"
#include "data/users/User.h"
#include "ingame/main/clan/ClanProfilePage.h"
#include "ingame/main/clan/InviteClanBase.h"
#include "ingame/main/clan/InviteMemberBase.h"
#include "singletons/LoggedUser.h"
#include "wire/CompactJson.h"

namespace {

// The ampersand in the second name is deliberate input: a button would take a single one as a
// shortcut mark, so the row has to double it.
const wire::Json kInvitations = wire::Json::array({{{"id_clan", 9}, {"name", "Ravens"}, {"xp", 400}},
                                                   {{"id_clan", 11}, {"name", "Owls & Co"}, {"xp", 0}}});

// Gives the raw button texts, so expected names carry the leading space and the doubled ampersand.
QStringList inviteNames(const ClanFixture& clan) {
  QStringList names;
  for (const InviteClanBase* row : clan.find<QWidget>("InviteList")->findChildren<InviteClanBase*>()) {
    names << row->findChild<QPushButton*>("Name")->text();
  }
  return names;
}

InviteClanBase* inviteRow(const ClanFixture& clan, int index) {
  // An index past the last row gives null, so tests wait for the rows before they use one.
  return clan.find<QWidget>("InviteList")->findChildren<InviteClanBase*>().value(index);
}

// Reduces the label's rich text to what the player reads. Escaped markup comes back as plain
// characters, so a message holding <b> can be compared as it was sent.
QString plain(const QLabel* label) {
  QTextDocument document;
  document.setHtml(label->text());
  return document.toPlainText();
}

// The session's own record, which is where the page's changes to the pending invitations can be
// checked apart from the widgets.
const User* player(const ClanFixture& clan) { return clan.services().loggedUser().current_user.get(); }

}  // namespace

// Each test builds its own ClanFixture, so no replies or request counts carry over. A slot ending
// in _data fills the table for the slot of the same name, which then runs once per row.
class ClanInvitationsTest : public QObject {
  Q_OBJECT
 private slots:
  void aClanlessPlayerSeesTheInvitations();
  void anAcceptedInvitationOpensTheClan();
  void aFailedAcceptShowsTheInvitationsAgain_data();
  void aFailedAcceptShowsTheInvitationsAgain();
  void aRejectionTakesTheRowOnlyWhenStored_data();
  void aRejectionTakesTheRowOnlyWhenStored();
  void pendingInvitationsAreCancelledWhenStored_data();
  void pendingInvitationsAreCancelledWhenStored();
  void creationChecksComeFirst_data();
  void creationChecksComeFirst();
  void theServerAnswersTheCreation_data();
  void theServerAnswersTheCreation();
};

void ClanInvitationsTest::aClanlessPlayerSeesTheInvitations() {
  ClanFixture clan(false);
  // Replaces the fixture's empty list, and has to do so before open(), when the page asks for it.
  clan.respond("get/clan/invites/", kInvitations);
  clan.open();
  // Checked without a wait: the view follows from the player's record and not from the invitations
  // reply.
  QCOMPARE(clan.visibleViews(), QStringList{"Clanless"});
  QVERIFY(clan.visibleButtons().isEmpty());
  QVERIFY(clan.waitFor([&] { return inviteNames(clan).size() == 2; }));
  QCOMPARE(inviteNames(clan), (QStringList{" Ravens", " Owls && Co"}));
  QCOMPARE(clan.bodiesOf("get/clan/invites/").front(), (wire::Json{{"userID", 21}, {"sk", "sk-21"}}));
  // The 400 xp served for Ravens must read as level 2.
  QCOMPARE(inviteRow(clan, 0)->findChild<QLabel*>("LevelLabel")->text(), QStringLiteral("Lv. 2"));
  // The row's name opens the clan.
  clan.serveClan(ClanFixture::clan(9, "Ravens"));
  clan.press(inviteRow(clan, 0)->findChild<QPushButton*>("Name"));
  QVERIFY(clan.waitFor([&] { return clan.shown("ClanProfile"); }));
  // The player is no member of this clan, so of the top-row buttons just the way back may show.
  QCOMPARE(clan.visibleButtons(), QStringList{"Back"});
}

void ClanInvitationsTest::anAcceptedInvitationOpensTheClan() {
  ClanFixture clan(false);
  clan.respond("get/clan/invites/", kInvitations);
  // The reply to an accept is the clan's name, which the page then uses for its look-up; hence the
  // serveClan that follows.
  clan.respond("set/clan/invite/accept/", std::string("Ravens"));
  clan.serveClan(ClanFixture::clan(9, "Ravens"));
  clan.open();
  QVERIFY(clan.waitFor([&] { return inviteNames(clan).size() == 2; }));
  clan.press(inviteRow(clan, 0)->findChild<QPushButton*>("Accept"));
  QVERIFY(clan.waitFor([&] { return clan.shown("ClanProfile"); }));
  QCOMPARE(clan.bodiesOf("set/clan/invite/accept/").front(),
           (wire::Json{{"userID", 21}, {"clanID", 9}, {"sk", "sk-21"}}));
  // Accepting one invitation empties the whole list, the one from the other clan included.
  QVERIFY(inviteNames(clan).isEmpty());
  QCOMPARE(clan.bodiesOf("get/clan/").back(), (wire::Json{{"clanname", "Ravens"}}));
}

void ClanInvitationsTest::aFailedAcceptShowsTheInvitationsAgain_data() {
  QTest::addColumn<QString>("reply");
  QTest::newRow("refused") << "F";
  QTest::newRow("no connection") << "";
}

void ClanInvitationsTest::aFailedAcceptShowsTheInvitationsAgain() {
  QFETCH(QString, reply);
  ClanFixture clan(false);
  clan.respond("get/clan/invites/", kInvitations);
  clan.respond("set/clan/invite/accept/", reply.toStdString());
  clan.open();
  QVERIFY(clan.waitFor([&] { return inviteNames(clan).size() == 2; }));
  // Takes the second row, so the failing accept is not the list's first entry.
  clan.press(inviteRow(clan, 1)->findChild<QPushButton*>("Accept"));
  QVERIFY(clan.waitFor([&] { return clan.shown("Message"); }));
  // One request comes from opening the page and the second from the failed accept. The row count
  // alone would not do, since it could still be that of the first load.
  QVERIFY(clan.waitFor([&] { return clan.requestsOn("get/clan/invites/") == 2 && inviteNames(clan).size() == 2; }));
  QCOMPARE(clan.visibleViews(), QStringList{"Clanless"});
  // A failed accept must not lead to a look-up of the clan; a clanless player has caused none
  // before either.
  QCOMPARE(clan.requestsOn("get/clan/"), 0);
}

void ClanInvitationsTest::aRejectionTakesTheRowOnlyWhenStored_data() {
  QTest::addColumn<QString>("reply");
  QTest::newRow("stored") << "OK";
  QTest::newRow("refused") << "F";
  QTest::newRow("no connection") << "";
}

// The row may go only when the server answers OK; with another reply both rows stay and a message
// tells the player.
void ClanInvitationsTest::aRejectionTakesTheRowOnlyWhenStored() {
  QFETCH(QString, reply);
  ClanFixture clan(false);
  clan.respond("get/clan/invites/", kInvitations);
  clan.respond("set/clan/invite/reject/", reply.toStdString());
  clan.open();
  QVERIFY(clan.waitFor([&] { return inviteNames(clan).size() == 2; }));
  clan.press(inviteRow(clan, 0)->findChild<QPushButton*>("Reject"));
  QVERIFY(clan.waitForRequests("set/clan/invite/reject/", 1));
  QCOMPARE(clan.bodiesOf("set/clan/invite/reject/").front(),
           (wire::Json{{"userID", 21}, {"clanID", 9}, {"sk", "sk-21"}}));
  if (reply == "OK") {
    // The whole list is compared, so removing the wrong row would fail as well.
    QVERIFY(clan.waitFor([&] { return inviteNames(clan) == QStringList{" Owls && Co"}; }));
  } else {
    QVERIFY(clan.waitFor([&] { return clan.shown("Message"); }));
    QCOMPARE(inviteNames(clan).size(), 2);
  }
}

void ClanInvitationsTest::pendingInvitationsAreCancelledWhenStored_data() {
  QTest::addColumn<QString>("reply");
  QTest::newRow("stored") << "OK";
  QTest::newRow("refused") << "F";
}

void ClanInvitationsTest::pendingInvitationsAreCancelledWhenStored() {
  QFETCH(QString, reply);
  ClanFixture::Rights rights;
  const wire::Json pending = wire::Json::array({{{"id_clan_invite", 3}, {"id_user", 77}, {"name", "Pia Lark"}, {"xp", 164}},
                                                {{"id_clan_invite", 4}, {"id_user", 78}, {"name", "Ode Finch"}, {"xp", 0}}});
  ClanFixture clan(true, rights);
  // Set after the constructor, which has already read permissions with an empty invitation list.
  // The pending ones therefore arrive only when the permissions are asked again.
  clan.respond("get/clan/user_permissions", ClanFixture::permissions(rights, pending));
  clan.respond("set/clan/invite/cancel/", reply.toStdString());
  clan.open();
  QVERIFY(clan.lookUp("Wolves"));
  // The members reply asks for the permissions again; the pending list comes with them.
  QVERIFY(clan.waitFor([&] { return player(clan)->getUserClanInvites().size() == 2; }));
  // Shows the clan a second time now that the record holds the two invitations, so that the manage
  // view lists them.
  QVERIFY(clan.lookUp("Wolves"));
  clan.press("Manage");
  const QList<InviteMemberBase*> rows = clan.find<QWidget>("PendingInviteList")->findChildren<InviteMemberBase*>();
  QCOMPARE(rows.size(), 2);
  QCOMPARE(rows[0]->findChild<QPushButton*>("Name")->text(), QStringLiteral(" Pia Lark"));
  clan.press(rows[0]->findChild<QPushButton*>("Cancel"));
  QVERIFY(clan.waitForRequests("set/clan/invite/cancel/", 1));
  // invitedID is the invited user (77) and id_clan_invite the invitation (3); the distinct numbers
  // reveal a mix-up of the two.
  QCOMPARE(clan.bodiesOf("set/clan/invite/cancel/").front(),
           (wire::Json{{"userID", 21}, {"invitedID", 77}, {"clanID", 5}, {"id_clan_invite", 3}, {"sk", "sk-21"}}));
  const int left = reply == "OK" ? 1 : 2;
  // After a refusal two rows are there from the start, so the count proves nothing by itself; the
  // message shows that the reply was handled.
  QVERIFY(clan.waitFor([&] {
    return clan.find<QWidget>("PendingInviteList")->findChildren<InviteMemberBase*>().size() == left &&
           (left == 1 || clan.shown("Message"));
  }));
  // The player's record must agree with the rows, or a cancelled invitation would come back when
  // the view is next built.
  QCOMPARE(player(clan)->getUserClanInvites().size(), static_cast<std::size_t>(left));
}

void ClanInvitationsTest::creationChecksComeFirst_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("abbreviation");
  QTest::addColumn<QString>("alert");  // empty: sent
  // With both fields empty the name is reported, which fixes the order of the checks: name first,
  // then abbreviation.
  QTest::newRow("both empty") << "" << "" << "Clan Name shouldn't be Empty";
  QTest::newRow("name of 31") << QString(31, 'n') << "AB" << "Clan Name Size must be between 1 and 30";
  QTest::newRow("no abbreviation") << "Ravens" << "" << "Abbreviation shouldn't be Empty";
  QTest::newRow("abbreviation of 6") << "Ravens" << "ABCDEF" << "Abbreviation Size must be between 1 and 5";
  // The longest lengths still accepted, one below the rows with 31 and 6 characters.
  QTest::newRow("30 and 5") << QString(30, 'n') << "ABCDE" << "";
  // Spaces count as characters: the name has length 3, passes the check and is sent untrimmed.
  QTest::newRow("three spaces") << "   " << "A" << "";
}

void ClanInvitationsTest::creationChecksComeFirst() {
  QFETCH(QString, name);
  QFETCH(QString, abbreviation);
  QFETCH(QString, alert);
  ClanFixture clan(false);
  clan.open();
  // Typed key by key, so the field must take all 31 characters for the length check to see them; a
  // limit on the field would cut the name to a valid one.
  QTest::keyClicks(clan.find<QLineEdit>("ClanName"), name);
  QTest::keyClicks(clan.find<QLineEdit>("Abbreviation"), abbreviation);
  clan.press("Create");
  if (!alert.isEmpty()) {
    // No wait is needed, as the checks run on the client within the click.
    QVERIFY(clan.shown("Alert"));
    QCOMPARE(plain(clan.find<QLabel>("Alert")), alert);
    QVERIFY(clan.find<QLabel>("Alert")->text().contains("#ee3e34"));
    // Gives a request sent by mistake the time to reach the server before the count is read.
    QTest::qWait(100);
    QCOMPARE(clan.requestsOn("set/createclan/"), 0);
    return;
  }
  QVERIFY(clan.waitForRequests("set/createclan/", 1));
  // Here userID is sent as the string "21", while the invitation requests send it as a number. The
  // name and abbreviation must arrive just as typed.
  QCOMPARE(clan.bodiesOf("set/createclan/").front(),
           (wire::Json{{"userID", "21"}, {"clanname", name.toStdString()}, {"abbreviation", abbreviation.toStdString()},
                       {"sk", "sk-21"}}));
}

void ClanInvitationsTest::theServerAnswersTheCreation_data() {
  QTest::addColumn<QString>("reply");
  QTest::addColumn<QString>("alert");  // empty: the new clan is shown
  // A reply in three parts means the clan was made; the page then looks it up by the middle part,
  // Ravens.
  QTest::newRow("made") << "9|Ravens|RVN" << "";
  QTest::newRow("a message") << "That name is taken" << "That name is taken";
  // The server's text must appear literally: neither the tag nor the bracket may be taken as
  // formatting.
  QTest::newRow("markup in a message") << "<b>no</b> [b]x" << "<b>no</b> [b]x";
  QTest::newRow("no connection") << "" << "Cannot reach the game server: the clan was not created.";
}

void ClanInvitationsTest::theServerAnswersTheCreation() {
  QFETCH(QString, reply);
  QFETCH(QString, alert);
  ClanFixture clan(false);
  clan.respond("set/createclan/", reply.toStdString());
  // Served in every row, so a failed creation that wrongly opened the clan would find one to show.
  clan.serveClan(ClanFixture::clan(9, "Ravens"));
  clan.open();
  QTest::keyClicks(clan.find<QLineEdit>("ClanName"), "Ravens");
  QTest::keyClicks(clan.find<QLineEdit>("Abbreviation"), "RVN");
  clan.press("Create");
  QVERIFY(clan.waitForRequests("set/createclan/", 1));
  // The record is refreshed whatever the reply.
  QVERIFY(clan.waitFor([&] { return clan.requestsOn("/get/user/") >= 1; }));
  if (alert.isEmpty()) {
    QVERIFY(clan.waitFor([&] { return clan.shown("ClanProfile"); }));
    QCOMPARE(clan.bodiesOf("get/clan/").back(), (wire::Json{{"clanname", "Ravens"}}));
  } else {
    QVERIFY(clan.waitFor([&] { return clan.shown("Alert"); }));
    QCOMPARE(plain(clan.find<QLabel>("Alert")), alert);
    // The form keeps what was typed after a failure, so the player can correct it and try again.
    QCOMPARE(clan.find<QLineEdit>("ClanName")->text(), QStringLiteral("Ravens"));
  }
}

QTEST_MAIN(ClanInvitationsTest)
#include "ClanInvitationsTest.moc"
