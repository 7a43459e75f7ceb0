// Clans against the real triad-server: a player founds a clan in the lobby's clan page and
// invites a second player, who accepts in its own client; the leader makes a custom role,
// names it, gives it to the newcomer and writes the bio; the newcomer leaves and the leader
// disbands. Every step is pressed and typed in the client and then asked of the server.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

#include <memory>
#include <optional>

#include "ClientWindow.h"
#include "HttpPlayer.h"
#include "LocalServer.h"
#include "PlayerInput.h"
#include "data/users/User.h"
#include "ingame/main/MainPages.h"
#include "ingame/main/clan/ClanProfilePage.h"
#include "ingame/main/clan/InviteClanBase.h"
#include "ingame/main/clan/MemberManageBase.h"
#include "ingame/main/clan/RoleBase.h"
#include "ingame/main/clan/RoleManageBase.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"
#include "window/TextEntryBox.h"
#include "wire/CompactJson.h"
#include "wire/Fields.h"

namespace {

constexpr int kWait = 60000;  // ms; a bound on waiting, never a measure

const QString kClan = QStringLiteral("Lantern Guild");
const QString kAbbreviation = QStringLiteral("LNTN");
const QString kRoleName = QStringLiteral("Lamplighter");
const QString kBio = QStringLiteral("Lamps lit at dusk.");

QString plain(const QLabel* label) {
  QTextDocument document;
  document.setHtml(label->text());
  return document.toPlainText();
}

}  // namespace

class ClanEndToEndTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void cleanupTestCase();
  void aClanFromFoundingToDisbanding();

 private:
  // The player's client, logged in, on the lobby's clan page; inClan: whether the player's
  // record is to come with a clan and its rights.
  ClanProfilePage* openClanPageAs(const HttpPlayer& player, bool inClan);
  // A lobby field: pressed, which opens the text-entry box, typed into the box, then Return.
  void enterText(QLineEdit* field, const QString& text);
  bool waitForProfile(const QString& name) const;
  bool shown(const char* view) const { return _page->findChild<QWidget*>(view)->isVisibleTo(_page); }
  void press(const char* button) const { QTest::mouseClick(_page->findChild<QAbstractButton*>(button), Qt::LeftButton); }

  // What the server answers about the clan: its record (null once it is gone), its roles and
  // its members.
  wire::Json clanRecord();
  wire::Json list(const char* path);
  std::optional<wire::Json> memberOnServer(const HttpPlayer& player);

  LocalServer _world;
  ClientWindow _client;
  HttpPlayer _leader, _member;
  MainPages* _lobby = nullptr;
  ClanProfilePage* _page = nullptr;
  long long _clanId = 0;
};

void ClanEndToEndTest::initTestCase() {
  const QString problem = _world.start();
  QVERIFY2(problem.isEmpty(), qPrintable(problem));
  for (HttpPlayer* player : {&_leader, &_member}) player->useServer(_world.server.baseUrl());
  QVERIFY(_leader.registerAs(QStringLiteral("Lyra Fenn")));
  QVERIFY(_member.registerAs(QStringLiteral("Osric Vale")));
}

void ClanEndToEndTest::cleanupTestCase() {
  _client.stop();
  _world.server.stop();
}

ClanProfilePage* ClanEndToEndTest::openClanPageAs(const HttpPlayer& player, bool inClan) {
  _page = nullptr;
  _lobby = nullptr;
  _client.stop();
  if (!_client.start(_world.server.baseUrl(), kWait)) return nullptr;
  if ((_lobby = _client.enterLobby(player.id, player.sk, kWait)) == nullptr) return nullptr;
  const LoggedUser& logged = _client.services->loggedUser();
  const bool ready = QTest::qWaitFor(
      [&] {
        const User* user = logged.current_user.get();
        if (user == nullptr) return false;
        return inClan ? user->getClan() != nullptr && user->getClanRoleBase() > 0 : user->getClan() == nullptr;
      },
      kWait);
  if (!ready) return nullptr;
  QTest::mouseClick(_lobby->findChild<QAbstractButton*>(QStringLiteral("Clans")), Qt::LeftButton);
  return _page = _lobby->findChild<ClanProfilePage*>();
}

void ClanEndToEndTest::enterText(QLineEdit* field, const QString& text) {
  QVERIFY(field != nullptr);
  QTest::mouseClick(field, Qt::LeftButton);
  auto* box = _lobby->findChild<TextEntryBox*>(QStringLiteral("TextBox"));
  QVERIFY(QTest::qWaitFor([&] { return box->isVisible(); }, kWait));
  typeInto(box->entry(), text);
  QTest::keyClick(box->entry(), Qt::Key_Return);
  QVERIFY(box->isHidden());
}

bool ClanEndToEndTest::waitForProfile(const QString& name) const {
  auto* search = _page->findChild<QLineEdit*>(QStringLiteral("SearchClan"));
  auto* title = _page->findChild<QLabel*>(QStringLiteral("Name"));
  return QTest::qWaitFor(
      [&] { return search->isEnabled() && shown("ClanProfile") && plain(title) == QStringLiteral("CLAN NAME: ") + name; },
      kWait);
}

wire::Json ClanEndToEndTest::clanRecord() {
  const QString reply = _leader.post(QStringLiteral("get/clan/"), {{"clanname", kClan.toStdString()}});
  const wire::Json record = wire::parse(reply.toStdString());
  return record.is_object() && !record.empty() ? record : wire::Json();
}

wire::Json ClanEndToEndTest::list(const char* path) {
  const wire::Json reply = wire::parse(_leader.post(QString::fromLatin1(path), {{"clanID", _clanId}}).toStdString());
  return reply.is_array() ? reply : wire::Json::array();
}

std::optional<wire::Json> ClanEndToEndTest::memberOnServer(const HttpPlayer& player) {
  for (const wire::Json& member : list("get/clan/members/")) {
    if (wire::wholeOr(member, "id_user", 0) == player.id) return member;
  }
  return std::nullopt;
}

void ClanEndToEndTest::aClanFromFoundingToDisbanding() {
  // The leader founds the clan through the clanless view's form.
  QVERIFY(openClanPageAs(_leader, false) != nullptr);
  QVERIFY(QTest::qWaitFor([&] { return shown("Clanless"); }, kWait));
  enterText(_page->findChild<QLineEdit*>(QStringLiteral("ClanName")), kClan);
  enterText(_page->findChild<QLineEdit*>(QStringLiteral("Abbreviation")), kAbbreviation);
  press("Create");
  QVERIFY(waitForProfile(kClan));
  const wire::Json founded = clanRecord();
  QCOMPARE(QString::fromStdString(wire::textOr(founded, "abbreviation", "")), kAbbreviation);
  _clanId = wire::wholeOr(founded, "id_clan", 0);
  QVERIFY(_clanId > 0);
  QCOMPARE(wire::wholeOr(memberOnServer(_leader).value_or(wire::Json()), "id_role", 0), 5);

  // The profile page has no Invite button yet: the leader invites as that button would.
  QCOMPARE(_leader.post(QStringLiteral("/set/clan/invite/"), {{"userID", std::to_string(_leader.id)},
                                                              {"clanID", std::to_string(_clanId)},
                                                              {"invitedID", std::to_string(_member.id)},
                                                              {"sk", _leader.sk}}),
           QStringLiteral("T"));

  // The second player accepts in its client.
  QVERIFY(openClanPageAs(_member, false) != nullptr);
  InviteClanBase* invitation = nullptr;
  QVERIFY(QTest::qWaitFor([&] { return (invitation = _page->findChild<InviteClanBase*>()) != nullptr; }, kWait));
  QCOMPARE(invitation->findChild<QAbstractButton*>(QStringLiteral("Name"))->text(), QStringLiteral(" ") + kClan);
  QTest::mouseClick(invitation->findChild<QAbstractButton*>(QStringLiteral("Accept")), Qt::LeftButton);
  QVERIFY(waitForProfile(kClan));
  QVERIFY(memberOnServer(_member).has_value());

  // The leader makes a custom role in the manage view.
  QVERIFY(openClanPageAs(_leader, true) != nullptr);
  QVERIFY(waitForProfile(kClan));
  press("Manage");
  QVERIFY(shown("ClanManage"));
  press("AddRole_Button");
  RoleManageBase* editor = nullptr;
  QVERIFY(QTest::qWaitFor(
      [&] {
        for (RoleManageBase* row : _page->findChildren<RoleManageBase*>()) {
          if (!row->findChild<QWidget*>(QStringLiteral("RemoveRole"))->isHidden()) editor = row;
        }
        return editor != nullptr && _page->findChild<QLineEdit*>(QStringLiteral("SearchClan"))->isEnabled();
      },
      kWait));
  long long roleId = 0;
  for (const wire::Json& role : list("get/clan/roles/")) {
    if (role.contains("id_custom_role")) roleId = wire::wholeOr(role, "id_custom_role", 0);
  }
  QVERIFY2(roleId > 5, "the new role is stored as a custom role");

  // ... names it in its editor row: the name goes 2 s after Enter ...
  press("Manage");
  auto* roleName = editor->findChild<QLineEdit*>(QStringLiteral("Name"));
  QTest::mouseClick(roleName, Qt::LeftButton);
  roleName->selectAll();
  QTest::keyClicks(roleName, kRoleName);
  QTest::keyClick(roleName, Qt::Key_Return);
  QVERIFY(QTest::qWaitFor(
      [&] {
        for (const wire::Json& role : list("get/clan/roles/")) {
          if (wire::wholeOr(role, "id_custom_role", 0) == roleId) return wire::textOr(role, "role_name", "") == kRoleName.toStdString();
        }
        return false;
      },
      kWait));

  // ... gives it to the newcomer in the member's manage row ...
  QComboBox* picker = nullptr;
  for (MemberManageBase* row : _page->findChildren<MemberManageBase*>()) {
    if (row->findChild<QLabel*>(QStringLiteral("Name"))->text() == QStringLiteral("Osric Vale")) picker = row->findChild<QComboBox*>(QStringLiteral("RolePicker"));
  }
  QVERIFY(picker != nullptr);
  const int target = picker->findData(roleId);
  QVERIFY(target >= 0);
  picker->setFocus(Qt::TabFocusReason);
  for (int step = 0; step < picker->count() && picker->currentIndex() != target; ++step) {
    QTest::keyClick(picker, picker->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
  }
  QCOMPARE(picker->currentIndex(), target);
  QVERIFY(QTest::qWaitFor(
      [&] { return wire::wholeOr(memberOnServer(_member).value_or(wire::Json()), "id_custom_role", 0) == roleId; },
      kWait));

  // ... and writes the bio, sent 2 s after the last key.
  auto* bio = _page->findChild<QPlainTextEdit*>(QStringLiteral("BioField"));
  QTest::mouseClick(bio->viewport(), Qt::LeftButton);
  bio->selectAll();
  QTest::keyClicks(bio, kBio);
  QVERIFY(QTest::qWaitFor([&] { return wire::textOr(clanRecord(), "bio", "") == kBio.toStdString(); }, kWait));
  QVERIFY(QTest::qWaitFor([&] { return plain(_page->findChild<QLabel*>(QStringLiteral("Bio"))) == kBio; }, kWait));

  // The newcomer's client shows the custom role's block with the newcomer in it; it leaves.
  QVERIFY(openClanPageAs(_member, true) != nullptr);
  QVERIFY(waitForProfile(kClan));
  QStringList blocks;
  for (RoleBase* block : _page->findChildren<RoleBase*>()) blocks << block->findChild<QLabel*>(QStringLiteral("Title"))->text();
  QVERIFY2(blocks.contains(kRoleName), qPrintable(blocks.join('|')));
  press("Leave");
  QVERIFY(shown("ClanLeave"));
  press("Confirm");
  QVERIFY(QTest::qWaitFor([&] { return shown("Clanless"); }, kWait));
  QVERIFY(!memberOnServer(_member).has_value());
  QVERIFY(memberOnServer(_leader).has_value());

  // The leader disbands from the manage view.
  QVERIFY(openClanPageAs(_leader, true) != nullptr);
  QVERIFY(waitForProfile(kClan));
  press("Manage");
  press("Disband");
  QVERIFY(shown("ClanDisband"));
  press("ConfirmDisband");
  QVERIFY(QTest::qWaitFor([&] { return shown("Clanless"); }, kWait));
  QVERIFY(clanRecord().is_null());
  QVERIFY(list("get/clan/members/").empty());
}

QTEST_MAIN(ClanEndToEndTest)
#include "ClanEndToEndTest.moc"
