/*
 * Sets up a clan page against scripted server replies and gives tests the steps and readings they
 * need. The constructor installs default replies, logs the player in and, for a member, waits for
 * the clan and the permissions; a test may then replace replies before it calls open(). The page
 * exists from open() on, and find, shown, press and lookUp go through it, so they must come later.
 * The waits run the event loop until a condition holds, which is also what lets the loopback
 * replies arrive.
 */
#include "ClanFixture.h"

#include <QAbstractButton>
#include <QVBoxLayout>
#include <QtTest>

#include "data/users/User.h"
#include "data/users/Users.h"
#include "ingame/main/clan/ClanProfilePage.h"
#include "singletons/LoggedUser.h"
#include "wire/CompactJson.h"

namespace {

constexpr int kWait = 20000;  // ms; a bound on waiting, never a measure

// Builds a role without id_custom_role; roles() adds that member for the one custom role.
wire::Json role(qint64 base, const std::string& name, bool xp, bool invite, bool manage) {
  return {{"id_role_base", base}, {"role_name", name}, {"can_xp", xp}, {"can_invite", invite}, {"can_manage", manage}};
}

// custom is null for a member who holds a plain base role; otherwise it names the custom role, and
// base is the role it builds on.
wire::Json member(qint64 id, const std::string& name, qint64 base, const wire::Json& custom, qint64 xp) {
  return {{"id_user", id},   {"name", name},         {"xp", xp},          {"joined_time", 1615107900},
          {"contribution", 120}, {"id_role", base}, {"id_custom_role", custom}};
}

}  // namespace

ClanFixture::ClanFixture(bool inClan, Rights rights) {
  wire::Json player = userObject(kPlayer);
  player["clan"] = inClan ? wire::Json(kClan) : wire::Json(nullptr);
  // Answers look-ups by id, whose body carries the id as a string. Look-ups by name go to the same
  // path and are told apart by serveClan's text.
  respondTo(QStringLiteral("/get/clan/"), "\"infoID\":\"5\"", wire::compact(clan(kClan, "Wolves")));
  respond(QStringLiteral("get/clan/user_permissions"), permissions(rights));
  respond(QStringLiteral("get/clan/invites/"), wire::Json::array());
  respond(QStringLiteral("get/clan/roles/"), roles());
  respond(QStringLiteral("get/clan/members/"), members());
  serveClan(clan(kClan, "Wolves"));
  LoggedUser& session = _server->loggedUser();
  // The tests expect this key in the bodies of the page's requests.
  session.sk = QStringLiteral("sk-21");
  session.current_user = _server->users().getUserWithData(kPlayer, &_listener, &Listener::finished, player);
  // A clanless player passes at once. For a member both the clan and the permissions must have
  // arrived, so that a test does not start on a half-filled record.
  QVERIFY(waitFor([&] {
    const User* user = session.current_user.get();
    return !inClan || (user->getClan() != nullptr && user->clan_role_permissions().is_object());
  }));
}

// The window goes first and takes the page with it, while the lobby the page was built with is
// still alive.
ClanFixture::~ClanFixture() { _host.reset(); }

wire::Json ClanFixture::roles() {
  wire::Json scout = role(2, "Scout", true, false, false);
  scout["id_custom_role"] = 7;
  // Not in base order: the page sorts them.
  return wire::Json::array({role(2, "Member", false, false, false), role(5, "Clan Leader", true, true, true), scout,
                            role(1, "Trial", false, false, false), role(3, "Captain", true, true, false),
                            role(4, "Leader", true, true, true)});
}

// The second member has base 2 with custom role 7 and so is a Scout, not a plain Member; the other
// three hold base roles 5, 3 and 1.
wire::Json ClanFixture::members() {
  return wire::Json::array({member(kPlayer, "Mara Quill", 5, nullptr, 900), member(34, "Ivo Brand", 2, 7, 400),
                            member(40, "Lena Dusk", 3, nullptr, 164), member(41, "Tomo Reed", 1, nullptr, 0)});
}

wire::Json ClanFixture::clan(qint64 id, const std::string& name) {
  wire::Json found = clanObject(id);
  found["name"] = name;
  return found;
}

// The flags are sent as 1 or 0, not as booleans as in the role list. can_xp is fixed at 1 because
// Rights has no field for it.
wire::Json ClanFixture::permissions(const Rights& rights, const wire::Json& invites) {
  return {{"role_base", rights.roleBase}, {"can_disband", rights.disband ? 1 : 0},
          {"can_manage", rights.manage ? 1 : 0}, {"can_xp", 1},
          {"can_invite", rights.invite ? 1 : 0}, {"invites", invites}};
}

// Leading slashes are dropped and one is put back, so "get/clan/" and "/get/clan/" set the reply
// of the same path.
void ClanFixture::respondTo(const QString& path, const std::string& holds, const std::string& body) {
  QString collapsed = path;
  while (collapsed.startsWith('/')) collapsed.remove(0, 1);
  _server.http().respondTo("/" + collapsed.toStdString(), holds, 200, body);
}

void ClanFixture::serveClan(const wire::Json& clan) {
  // The name is written as JSON, quotes and escapes included: for Wolves the body must hold
  // "clanname":"Wolves". This lets several clans be served side by side.
  respondTo(QStringLiteral("get/clan/"), "\"clanname\":" + wire::compact(clan["name"]), wire::compact(clan));
}

void ClanFixture::open() {
  _host = std::make_unique<QWidget>();
  auto* box = new QVBoxLayout(_host.get());
  // Owned by the window through its parent; _page is only a view of it and dies with _host.
  _page = new ClanProfilePage(_lobby, _host.get());
  box->addWidget(_page);
  _host->resize(900, 640);
  _host->show();
}

bool ClanFixture::lookUp(const QString& name) {
  // The search field is routed last, so the fake root's Send goes to it.
  if (_lobby.routedCaption != ClanProfilePage::kSearchCaption) return false;
  _lobby.sendFromTextBox(name);
  auto* search = find<QLineEdit>(QStringLiteral("SearchClan"));
  // The field being enabled again is taken as the end of the look-up, whether a clan was found or
  // not.
  return waitFor([&] { return search->isEnabled(); });
}

bool ClanFixture::waitForRequests(const QString& path, int count) const {
  // Counts since the server started, and more than count also passes; a test that needs an exact
  // number compares requestsOn itself.
  return waitFor([&] { return requestsOn(path) >= count; });
}

bool ClanFixture::waitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, kWait); }

bool ClanFixture::shown(const QString& name) const {
  const QWidget* widget = find<QWidget>(name);
  // isHidden reports the widget's own state, so a widget inside a hidden view still counts as
  // shown. A missing widget counts as not shown.
  return widget != nullptr && !widget->isHidden();
}

QStringList ClanFixture::visibleViews() const {
  QStringList views;
  // The result follows this list's order and not the layout, so tests can compare it with a fixed
  // list.
  for (const char* name : {"Loading", "NotFound", "Clanless", "ClanProfile", "ClanManage", "ClanLeave",
                           "ClanLeaveLeader", "ClanDisband"}) {
    if (shown(QString::fromLatin1(name))) views << QString::fromLatin1(name);
  }
  return views;
}

QStringList ClanFixture::visibleButtons() const {
  QStringList buttons;
  for (const char* name : {"Back", "Manage", "Leave", "Disband"}) {
    if (shown(QString::fromLatin1(name))) buttons << QString::fromLatin1(name);
  }
  return buttons;
}

void ClanFixture::press(const QString& button) const {
  auto* pressed = find<QAbstractButton>(button);
  QVERIFY2(pressed != nullptr, qPrintable(button));
  press(pressed);
}

void ClanFixture::press(QAbstractButton* button) const {
  QVERIFY(button != nullptr);
  // A click on a disabled button does nothing, and the test would fail much later for an unclear
  // reason. A failure here ends press() but not the calling test.
  QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
  QTest::mouseClick(button, Qt::LeftButton);
}
