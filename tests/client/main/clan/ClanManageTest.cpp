// The manage view: the member rows' enabled rules and role pickers, removal and role change
// stored or refused, and the role editor rows with their locks, posts and deletion.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "ClanFixture.h"
#include "ingame/main/clan/ClanProfilePage.h"
#include "ingame/main/clan/MemberManageBase.h"
#include "ingame/main/clan/RoleManageBase.h"
#include "wire/CompactJson.h"

namespace {

// Rows are matched on the exact, case-sensitive text of their Name label, searched anew on each
// call. The result therefore reflects the rows present now, and null means no row has that name.
MemberManageBase* memberRow(const ClanFixture& clan, const QString& name) {
  for (MemberManageBase* row : clan.find<QWidget>("MemberManageList")->findChildren<MemberManageBase*>()) {
    if (row->findChild<QLabel*>("Name")->text() == name) return row;
  }
  return nullptr;
}

// Matches what the Name field holds at this moment, not a stored role name. Once a test types into
// the field, the row can't be found under its old name, so fetch the widgets you need first.
RoleManageBase* editorRow(const ClanFixture& clan, const QString& name) {
  for (RoleManageBase* row : clan.find<QWidget>("RoleEditorList")->findChildren<RoleManageBase*>()) {
    if (row->findChild<QLineEdit*>("Name")->text() == name) return row;
  }
  return nullptr;
}

// Entries keep the order in which the picker lists them, so comparing two lists checks the order
// as well.
QStringList entries(const QComboBox* picker) {
  QStringList names;
  for (int i = 0; i < picker->count(); ++i) names << picker->itemText(i);
  return names;
}

// Builds one entry of a members reply. The custom role is null, so the member stands on the base
// role alone.
wire::Json member(qint64 id, const std::string& name, qint64 base) {
  return {{"id_user", id}, {"name", name}, {"xp", 0}, {"joined_time", 0}, {"contribution", 0},
          {"id_role", base}, {"id_custom_role", nullptr}};
}

// Opens the manage view of Wolves for a player of that role base.
void manage(ClanFixture& clan) {
  // Opening and looking up already send requests, so a test sets its replies on the fixture before
  // it calls this.
  clan.open();
  QVERIFY(clan.lookUp("Wolves"));
  clan.press("Manage");
  QCOMPARE(clan.visibleViews(), QStringList{"ClanManage"});
}

}  // namespace

// Qt Test runs the private slots in turn, and a slot ending in _data fills the table for the test
// of the same name. Each test builds its own ClanFixture, so no replies or recorded requests carry
// over between tests or rows.
class ClanManageTest : public QObject {
  Q_OBJECT
 private slots:
  void memberRowsFollowTheRoleBases_data();
  void memberRowsFollowTheRoleBases();
  void aRoleChangeStaysOnlyWhenStored_data();
  void aRoleChangeStaysOnlyWhenStored();
  void aRemovalTakesTheRowOnlyWhenStored_data();
  void aRemovalTakesTheRowOnlyWhenStored();
  void roleEditorRowsLockByRoleAndRight_data();
  void roleEditorRowsLockByRoleAndRight();
  void roleEditorPostsOneKeyPerChange();
  void aRoleNameIsSentTwoSecondsAfterTheLastConfirmation();
  void deletingARoleShowsTheClanAgainOnlyWhenStored_data();
  void deletingARoleShowsTheClanAgainOnlyWhenStored();
  void aNewRoleShowsTheOwnClanAgain();
};

// The rows spell out one rule: another member can be changed or removed when their base is below
// the player's own. Base 4 may act on 3 but not on 4. The player's own row keeps its picker but
// can't be removed.
void ClanManageTest::memberRowsFollowTheRoleBases_data() {
  QTest::addColumn<int>("ownBase");
  QTest::addColumn<int>("memberBase");
  QTest::addColumn<QString>("memberName");
  QTest::addColumn<bool>("removable");
  QTest::addColumn<bool>("pickable");
  QTest::addColumn<QStringList>("offered");
  QTest::addColumn<QString>("selected");
  // The two roles on base 2 have no order of their own.
  const QStringList belowLeader = {"Trial", "Scout", "Member", "Captain", "Leader"};
  QTest::newRow("4 sees 4") << 4 << 4 << "Sol Vance" << false << false << belowLeader << "Leader";
  QTest::newRow("4 sees self") << 4 << 4 << "Mara Quill" << false << true << belowLeader << "Leader";
  // The name differs from the player's in case alone, and the row must still count as the player's
  // own.
  QTest::newRow("self, other case") << 4 << 4 << "mara quill" << false << true << belowLeader << "Leader";
  QTest::newRow("4 sees 3") << 4 << 3 << "Sol Vance" << true << true << belowLeader << "Captain";
  QTest::newRow("3 sees 4") << 3 << 4 << "Sol Vance" << false << false << belowLeader << "Leader";
  QTest::newRow("5 sees 1") << 5 << 1 << "Sol Vance" << true << true << belowLeader << "Trial";
  // For a member on base 5 the list shrinks to Clan Leader, so the enabled picker has nothing else
  // to choose.
  QTest::newRow("5 sees self") << 5 << 5 << "Mara Quill" << false << true << QStringList{"Clan Leader"} << "Clan Leader";
  QTest::newRow("5 sees 5") << 5 << 5 << "Sol Vance" << false << false << QStringList{"Clan Leader"} << "Clan Leader";
}

void ClanManageTest::memberRowsFollowTheRoleBases() {
  QFETCH(int, ownBase);
  QFETCH(int, memberBase);
  QFETCH(QString, memberName);
  QFETCH(bool, removable);
  QFETCH(bool, pickable);
  QFETCH(QStringList, offered);
  QFETCH(QString, selected);
  // The second value is the right to disband, given here to base 5 alone; the third is the right
  // to manage.
  ClanFixture clan(true, {ownBase, ownBase == 5, true, true});
  const bool self = memberName.compare(ClanFixture::kPlayerName, Qt::CaseInsensitive) == 0;
  // A member with the player's name also gets the player's id; any other name gets 70.
  wire::Json list = wire::Json::array({member(self ? ClanFixture::kPlayer : 70, memberName.toStdString(), memberBase)});
  // The player has to be in the list too. In the self rows they already are, and a second entry
  // would double the id.
  if (!self) list.push_back(member(ClanFixture::kPlayer, "Mara Quill", ownBase));
  clan.respond("get/clan/members/", list);
  manage(clan);
  MemberManageBase* row = memberRow(clan, memberName);
  QVERIFY(row != nullptr);
  QCOMPARE(row->findChild<QPushButton*>("Remove")->isEnabled(), removable);
  auto* picker = row->findChild<QComboBox*>("RolePicker");
  QCOMPARE(picker->isEnabled(), pickable);
  QStringList listed = entries(picker);
  // Scout and Member share base 2 and may come in either order. Trial, Member, Scout, Captain,
  // Leader is turned into Trial, Scout, Member, Captain, Leader before the comparison. The size
  // check comes first so that the one-entry list of base 5 is not read at index 1.
  if (listed.size() == 5 && listed[1] == "Member") listed.swapItemsAt(1, 2);
  QCOMPARE(listed, offered);
  QCOMPARE(picker->currentText(), selected);
  // Filling the pickers sent nothing.
  QTest::qWait(100);
  QCOMPARE(clan.requestsOn("set/clan/change_role/"), 0);
}

void ClanManageTest::aRoleChangeStaysOnlyWhenStored_data() {
  QTest::addColumn<QString>("reply");
  QTest::addColumn<QString>("shown");
  QTest::newRow("stored") << "OK" << "Member";
  QTest::newRow("refused") << "F" << "Captain";
  QTest::newRow("no connection") << "" << "Captain";
}

// The picker shows the new role at once, before the server has answered. The reply then decides
// whether that choice stays or the old one comes back with a message.
void ClanManageTest::aRoleChangeStaysOnlyWhenStored() {
  QFETCH(QString, reply);
  QFETCH(QString, shown);
  ClanFixture clan;
  clan.respond("set/clan/change_role/", reply.toStdString());
  manage(clan);
  auto* picker = memberRow(clan, "Lena Dusk")->findChild<QComboBox*>("RolePicker");
  QCOMPARE(picker->currentText(), QStringLiteral("Captain"));
  // One step up from Captain has to land on Member, so this relies on Member being listed right
  // above it. A key press also emits the combo box's activated signal, which setCurrentIndex would
  // not.
  QTest::keyClick(picker, Qt::Key_Up);
  QCOMPARE(picker->currentText(), QStringLiteral("Member"));
  // front() below needs at least one recorded body, so the request is awaited first.
  QVERIFY(clan.waitForRequests("set/clan/change_role/", 1));
  QCOMPARE(clan.bodiesOf("set/clan/change_role/").front(),
           (wire::Json{{"userID", 21}, {"targetID", 40}, {"clanID", 5}, {"roleID", 2}, {"sk", "sk-21"}}));
  // In the stored row the text is Member already and this passes at once. The second comparison
  // after the pause is what catches a late change back to Captain.
  QVERIFY(clan.waitFor([&] { return picker->currentText() == shown; }));
  QTest::qWait(100);
  QCOMPARE(picker->currentText(), shown);
  QCOMPARE(clan.shown("Message"), reply != "OK");
}

void ClanManageTest::aRemovalTakesTheRowOnlyWhenStored_data() {
  QTest::addColumn<QString>("reply");
  QTest::newRow("stored") << "OK";
  QTest::newRow("refused") << "F";
  QTest::newRow("no connection") << "";
}

void ClanManageTest::aRemovalTakesTheRowOnlyWhenStored() {
  QFETCH(QString, reply);
  ClanFixture clan;
  clan.respond("set/clan/remove/", reply.toStdString());
  manage(clan);
  // Tomo Reed is the member with id 41, which the body must carry as removeID.
  clan.press(memberRow(clan, "Tomo Reed")->findChild<QPushButton*>("Remove"));
  QVERIFY(clan.waitForRequests("set/clan/remove/", 1));
  QCOMPARE(clan.bodiesOf("set/clan/remove/").front(),
           (wire::Json{{"userID", 21}, {"removeID", 41}, {"clanID", 5}, {"sk", "sk-21"}}));
  const bool stored = reply == "OK";
  // Each outcome has its own sign: the row disappears, or the message appears. The row is searched
  // again on each poll, because a pointer kept from before could refer to a deleted widget.
  QVERIFY(clan.waitFor([&] { return stored ? memberRow(clan, "Tomo Reed") == nullptr : clan.shown("Message"); }));
  QCOMPARE(memberRow(clan, "Tomo Reed") != nullptr, !stored);
}

// The right to disband does two things here: it adds Clan Leader to the bases a custom role may
// take, and it unlocks the name, XP and Invite of a role on base 5. Envoy on base 3 goes from four
// bases to five with it.
void ClanManageTest::roleEditorRowsLockByRoleAndRight_data() {
  QTest::addColumn<QString>("role");
  QTest::addColumn<bool>("disband");
  QTest::addColumn<bool>("nameEditable");
  QTest::addColumn<bool>("flagsEnabled");  // XP and Invite
  QTest::addColumn<bool>("manageEnabled");
  QTest::addColumn<QStringList>("bases");
  QTest::addColumn<bool>("deletable");
  const QStringList all = {"Trial", "Member", "Captain", "Leader", "Clan Leader"};
  const QStringList belowLeader = {"Trial", "Member", "Captain", "Leader"};
  QTest::newRow("custom on 3, no disband") << "Envoy" << false << true << true << true << belowLeader << true;
  QTest::newRow("custom on 3, disband") << "Envoy" << true << true << true << true << all << true;
  // Without the right the row is locked, yet its picker still lists Clan Leader, the role's own
  // base, and the role can still be deleted.
  QTest::newRow("custom on 5, no disband") << "Alpha" << false << false << false << false << all << true;
  // Manage and the base picker stay locked on base 5 even with the right to disband.
  QTest::newRow("custom on 5, disband") << "Alpha" << true << true << true << false << all << true;
  // A base role is locked throughout, whatever the rights, and offers just itself as base.
  QTest::newRow("base role") << "Captain" << true << false << false << false << QStringList{"Captain"} << false;
}

void ClanManageTest::roleEditorRowsLockByRoleAndRight() {
  QFETCH(QString, role);
  QFETCH(bool, disband);
  QFETCH(bool, nameEditable);
  QFETCH(bool, flagsEnabled);
  QFETCH(bool, manageEnabled);
  QFETCH(QStringList, bases);
  QFETCH(bool, deletable);
  ClanFixture clan(true, {4, disband, true, true});
  wire::Json roles = ClanFixture::roles();
  // Envoy carries its flags as true and false, Alpha as 1 and 0, so the rows are filled from both
  // forms.
  roles.push_back({{"id_role_base", 3}, {"role_name", "Envoy"}, {"id_custom_role", 8}, {"can_xp", true},
                   {"can_invite", false}, {"can_manage", false}});
  roles.push_back({{"id_role_base", 5}, {"role_name", "Alpha"}, {"id_custom_role", 9}, {"can_xp", 1},
                   {"can_invite", 1}, {"can_manage", 0}});
  clan.respond("get/clan/roles/", roles);
  manage(clan);
  RoleManageBase* row = editorRow(clan, role);
  QVERIFY(row != nullptr);
  QCOMPARE(!row->findChild<QLineEdit*>("Name")->isReadOnly(), nameEditable);
  QCOMPARE(row->findChild<QCheckBox*>("XP")->isEnabled(), flagsEnabled);
  QCOMPARE(row->findChild<QCheckBox*>("Invite")->isEnabled(), flagsEnabled);
  QCOMPARE(row->findChild<QCheckBox*>("Manage")->isEnabled(), manageEnabled);
  auto* picker = row->findChild<QComboBox*>("BaseRole");
  // The base picker shares the Manage box's column, as the two lock together in each row of the
  // table.
  QCOMPARE(picker->isEnabled(), manageEnabled);
  QCOMPARE(entries(picker), bases);
  // isVisibleTo(row) asks whether the button would show if the row did, so the result doesn't
  // depend on the windows around it.
  QCOMPARE(row->findChild<QPushButton*>("RemoveRole")->isVisibleTo(row), deletable);
  // Filling the rows (flags on included) sent nothing.
  QTest::qWait(100);
  QCOMPARE(clan.requestsOn("set/clan/update_role/"), 0);
}

void ClanManageTest::roleEditorPostsOneKeyPerChange() {
  ClanFixture clan(true, {4, false, true, true});
  manage(clan);
  RoleManageBase* scout = editorRow(clan, "Scout");
  auto* xp = scout->findChild<QCheckBox*>("XP");
  // The box has to start checked, or the click below would switch the flag on and post "1".
  QVERIFY(xp->isChecked());
  // The click goes near the left edge, where the indicator is. A click in the empty space beside
  // the label would not toggle the box.
  QTest::mouseClick(xp, Qt::LeftButton, {}, QPoint(5, xp->height() / 2));
  QTest::mouseClick(scout->findChild<QCheckBox*>("Manage"), Qt::LeftButton, {}, QPoint(5, 5));
  auto* picker = scout->findChild<QComboBox*>("BaseRole");
  // One step down from Member is Captain, sent as baseRole 3.
  QTest::keyClick(picker, Qt::Key_Down);
  QVERIFY(clan.waitForRequests("set/clan/update_role/", 3));
  const std::vector<wire::Json> bodies = clan.bodiesOf("set/clan/update_role/");
  // The bodies follow the order of the changes, and each holds one changed key beside the ids.
  // Flags go out as the strings "0" and "1", while the base role is a number.
  QCOMPARE(bodies[0], (wire::Json{{"userID", 21}, {"clanID", 5}, {"roleID", 7}, {"xp", "0"}, {"sk", "sk-21"}}));
  QCOMPARE(bodies[1], (wire::Json{{"userID", 21}, {"clanID", 5}, {"roleID", 7}, {"manage", "1"}, {"sk", "sk-21"}}));
  QCOMPARE(bodies[2], (wire::Json{{"userID", 21}, {"clanID", 5}, {"roleID", 7}, {"baseRole", 3}, {"sk", "sk-21"}}));
}

void ClanManageTest::aRoleNameIsSentTwoSecondsAfterTheLastConfirmation() {
  ClanFixture clan;
  manage(clan);
  // Field and timer are both fetched while the row can still be found as Scout.
  auto* name = editorRow(clan, "Scout")->findChild<QLineEdit*>("Name");
  auto* timer = editorRow(clan, "Scout")->findChild<QTimer*>("NameTimer");
  name->selectAll();
  QTest::keyClicks(name, "Tracker");
  QTest::keyClick(name, Qt::Key_Return);
  QCOMPARE(timer->interval(), 2000);
  // The second Return comes well inside the two seconds, so it has to put off the pending save and
  // not add another.
  QTest::qWait(300);
  QTest::keyClick(name, Qt::Key_Return);
  QVERIFY(clan.waitForRequests("set/clan/update_role/", 1));
  // If each Return posted by itself, the second post would follow about 300 ms after the first.
  // This wait leaves room for it, and the whole list is compared so that an extra body fails the
  // test.
  QTest::qWait(300);
  QCOMPARE(clan.bodiesOf("set/clan/update_role/"),
           (std::vector<wire::Json>{{{"userID", 21}, {"clanID", 5}, {"roleID", 7}, {"name", "Tracker"}, {"sk", "sk-21"}}}));
}

void ClanManageTest::deletingARoleShowsTheClanAgainOnlyWhenStored_data() {
  QTest::addColumn<QString>("reply");
  QTest::newRow("stored") << "OK";
  QTest::newRow("refused") << "F";
}

void ClanManageTest::deletingARoleShowsTheClanAgainOnlyWhenStored() {
  QFETCH(QString, reply);
  ClanFixture clan;
  clan.respond("set/clan/delete_role/", reply.toStdString());
  manage(clan);
  // Opening the manage view has already looked the clan up, so only requests beyond this count
  // show a reload.
  const int lookUps = clan.requestsOn("get/clan/");
  clan.press(editorRow(clan, "Scout")->findChild<QPushButton*>("RemoveRole"));
  QVERIFY(clan.waitForRequests("set/clan/delete_role/", 1));
  QCOMPARE(clan.bodiesOf("set/clan/delete_role/").front(),
           (wire::Json{{"userID", 21}, {"clanID", 5}, {"roleID", 7}, {"sk", "sk-21"}}));
  if (reply == "OK") {
    QVERIFY(clan.waitFor([&] { return clan.requestsOn("get/clan/") > lookUps && clan.shown("ClanProfile"); }));
    // The reload asks for the clan by name, as a search does.
    QCOMPARE(clan.bodiesOf("get/clan/").back(), (wire::Json{{"clanname", "Wolves"}}));
  } else {
    QVERIFY(clan.waitFor([&] { return clan.shown("Message"); }));
    // The message is not among the views that visibleViews lists, so the manage view stands alone
    // here although a message is showing.
    QCOMPARE(clan.visibleViews(), QStringList{"ClanManage"});
    QCOMPARE(clan.requestsOn("get/clan/"), lookUps);
  }
}

void ClanManageTest::aNewRoleShowsTheOwnClanAgain() {
  ClanFixture clan;
  // This path is written without a trailing slash, unlike the other set paths in these tests.
  clan.respond("set/clan/new_role", std::string("OK"));
  manage(clan);
  const int lookUps = clan.requestsOn("get/clan/");
  clan.press("AddRole_Button");
  QVERIFY(clan.waitFor([&] { return clan.requestsOn("get/clan/") > lookUps && clan.shown("ClanProfile"); }));
  // The request names neither a title nor a base for the new role.
  QCOMPARE(clan.bodiesOf("set/clan/new_role").front(), (wire::Json{{"userID", 21}, {"clanID", 5}, {"sk", "sk-21"}}));
}

// Creates the QApplication the widgets need and runs the slots. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ClanManageTest)
#include "ClanManageTest.moc"
