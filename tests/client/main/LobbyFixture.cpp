/*
 * Serves canned records from a local test server, loads them into the global catalogs and logs a
 * player in, so that a test can drive the lobby without the real backend. The constructor does
 * this once; open() then builds a new lobby on the same services, and the other helpers look up
 * its widgets by name and send them mouse, key and focus events. The lookups go through _lobby, so
 * they need open() first. After the log-in the frame clock stands still and moves only through
 * step(), which waitForFreshRecord() and settle() call while they poll.
 */
#include "LobbyFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include "PlayerInput.h"
#include "TestRecords.h"
#include "data/characters/Characters.h"
#include "data/missions/Missions.h"
#include "data/ranks/Ranks.h"
#include "data/skills/Skills.h"
#include "data/tags/Tags.h"
#include "data/titles/Titles.h"
#include "data/users/User.h"
#include "ingame/Screens.h"
#include "ingame/main/characters/CharacterSelectionSlot.h"
#include "missions/MissionsPage.h"
#include "platform/FrameClock.h"
#include "singletons/LoggedUser.h"
#include "singletons/Requests.h"
#include "window/TextEntryBox.h"
#include "wire/CompactJson.h"
#include "wire/FieldCode.h"

namespace {

constexpr int kWait = 20000;  // ms; a bound on waiting, never a measure

// One name goes under both languages, so a lookup in either gives the same text.
wire::Json tag(qint64 id, const std::string& name, int type) {
  return {{"id_tag", id}, {"names", {{"en", name}, {"pt", name}}}, {"type", type}};
}

// Starts from characterRecord(id) and overwrites only what the lobby tests vary. The tags are ids
// joined by "|": "1|2" names tags 1 and 2 of the catalog.
wire::Json character(qint64 id, const std::string& name, const std::string& tags, int position, bool secret = false) {
  wire::Json record = characterRecord(id);
  record["name"] = name;
  record["tags"] = tags;
  record["position"] = position;
  record["secret"] = secret;
  return record;
}

wire::Json skill(qint64 id, qint64 owner, const std::string& name) {
  wire::Json record = skillRecord(id, owner);
  record["name"] = name;
  return record;
}

}  // namespace

// The summary tests read these values back, so a change here changes their expected texts: win 10,
// lose 4 and streak 3 become "RATIO: 10-4 (+3)". The team "0|0|0" is the empty team that the
// ready-line tests rely on.
wire::Json LobbyFixture::player() {
  return {{"id_user", kUserId}, {"name", "Vela"}, {"hasImage", 0},   {"clan", nullptr},
          {"team", "0|0|0"},    {"user_level", 1}, {"xp", 400},      {"rank", 1},
          {"ladder_rank", 12},  {"win", 10},       {"lose", 4},      {"streak", 3},
          {"unlocked", wire::encodeFieldCode({1, 3})},               {"missions", ""}};
}

wire::Json LobbyFixture::tagRecord(qint64 id, const std::string& name, int type) { return tag(id, name, type); }

LobbyFixture::Catalog LobbyFixture::lobbyCatalog() {
  // The roster in the constructor refers to tags 1 to 5, so each of those ids has a record here.
  return Catalog{.tags = {tag(1, "Ash Age", 1), tag(2, "Lea Harbor", 2), tag(3, "Captain", 3), tag(4, "Wanderer", 7),
                          tag(5, "Stone Pass", 2)},
                 .ranks = {rankRecord(1)},
                 .missions = {missionRecord(1)},
                 .titles = {}};
}

LobbyFixture::LobbyFixture(const wire::Json& player, int extraCharacters, const Catalog& catalog,
                           const std::vector<std::pair<std::string, std::string>>& replies)
    : _services(_server.baseUrl()) {
  // Registered before anything is asked for, so that requests sent during the log-in already find
  // their answers.
  for (const auto& [path, body] : replies) _server.respond(path, 200, body);
  GlobalServices& globals = *_services;
  using wire::RecordKind;
  loadCached(globals, globals.tags(), RecordKind::Tag, catalog.tags, &Tags::loadTags);
  // In page order: Moss Warden, Ember Vale, Tag:Keeper; Hidden One is secret.
  std::vector<wire::Json> roster = {character(1, "Ember Vale", "1|2", 2), character(2, "Moss Warden", "3|5", 1),
                                    character(3, "Tag:Keeper", "4", 3), character(4, "Hidden One", "", 4, true)};
  // Ids go on from 5 and positions from 10, clear of the roster's own 1 to 4. With extraCharacters
  // 2 this adds id 5 "Extra 1" at position 10 and id 6 "Extra 2" at position 11.
  for (int i = 0; i < extraCharacters; ++i) {
    roster.push_back(character(5 + i, "Extra " + std::to_string(i + 1), "", 10 + i));
  }
  loadCached(globals, globals.characters(), RecordKind::Character, roster, &Characters::loadCharacters);
  loadCached(globals, globals.ranks(), RecordKind::Rank, catalog.ranks, &Ranks::loadRanks);
  loadCached(globals, globals.skills(), RecordKind::Skill,
             {skill(1, 1, "Fireball"), skill(2, 2, "Thorn Lash"), skill(3, 3, "Quiet Step")}, &Skills::loadSkills);
  loadCached(globals, globals.missions(), RecordKind::Mission, catalog.missions, &Missions::loadMissions);
  if (!catalog.titles.empty()) loadCached(globals, globals.titles(), RecordKind::Title, catalog.titles, &Titles::loadTitles);
  // Looks up both records by id, so it has to come after the characters and the missions are
  // loaded.
  globals.characters().getCharacter(1)->setUnlockMission(globals.missions().getMission(1));

  const std::string record = wire::compact(player);
  // The same record answers the path with one leading slash and with two, and serveFresh() has to
  // change both for the same reason.
  _server.respond("//get/user/", 200, record);
  _server.respond("/get/user/", 200, record);
  // The spy is made before login(), so a signal sent early is still counted.
  QSignalSpy loggedIn(&globals.loggedUser(), &LoggedUser::valid_login);
  globals.loggedUser().login(QStringLiteral("%1|session-key").arg(kUserId));
  // The clock runs by itself only while the log-in is awaited. Once stopped, no frame passes
  // unless a test steps it.
  globals.frameClock().start();
  QVERIFY(loggedIn.wait(kWait));
  globals.frameClock().stop();
  _menubar = std::make_unique<Menubar>(gameScreens());
}

// The lobby was built over the frame, so it goes first. The services and the server are declared
// before both and are destroyed after this body, the server last.
LobbyFixture::~LobbyFixture() {
  _lobby.reset();
  _menubar.reset();
}

MainPages& LobbyFixture::open() {
  // Dropping the old lobby first keeps two from living on one frame: the assignment below would
  // build the new one before destroying the old.
  _lobby.reset();
  _lobby = std::make_unique<MainPages>(*_menubar);
  _lobby->resize(Menubar::kDefaultWidth, Menubar::kDefaultHeight);
  return *_lobby;
}

void LobbyFixture::serve(const std::string& path, const std::string& body) { _server.respond(path, 200, body); }

// The log-in has already used the constructor's reply, so a call between construction and open()
// changes only the record the lobby asks for.
void LobbyFixture::serveFresh(const std::string& body) {
  _server.respond("//get/user/", 200, body);
  _server.respond("/get/user/", 200, body);
}

// Listens to the logged-in user and not to the lobby, so it also works after close(). The spy
// counts from this call on; an update sent earlier is not seen.
bool LobbyFixture::waitForFreshRecord() {
  User* user = _services->loggedUser().current_user.get();
  QSignalSpy updated(user, &User::data_updated);
  return QTest::qWaitFor(
      [&] {
        step();
        return updated.count() > 0;
      },
      kWait);
}

bool LobbyFixture::settle() const {
  return QTest::qWaitFor(
      [&] {
        // Stepping comes before the check, so one frame passes even when nothing is pending.
        step();
        return _services->requests().idle();
      },
      kWait);
}

// The walk starts at the node itself, so a MissionsPage counts as inside the page; a null node
// gives false.
bool LobbyFixture::inMissionsPage(const QObject* node) {
  for (; node != nullptr; node = node->parent()) {
    if (qobject_cast<const MissionsPage*>(node) != nullptr) return true;
  }
  return false;
}

void LobbyFixture::press(const QString& button) const {
  auto* pressed = find<QAbstractButton>(button);
  // A failed check returns from press() alone: the failure is recorded under the button's name and
  // the calling test runs on.
  QVERIFY2(pressed != nullptr, qPrintable(button));
  QTest::mouseClick(pressed, Qt::LeftButton);
}

void LobbyFixture::searchFor(const QString& text) const {
  // The event is sent by hand because real focus needs an active window, which a test does not
  // always have.
  QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
  QCoreApplication::sendEvent(find<QLineEdit>(QStringLiteral("SearchCharacter")), &focusIn);
  // Asks whether the box would show if the lobby did, since open() does not show the lobby itself.
  QVERIFY(textBox()->isVisibleTo(_lobby.get()));
  typeInto(textBox()->entry(), text);
  QTest::mouseClick(textBox()->findChild<QAbstractButton*>(QStringLiteral("SendButton")), Qt::LeftButton);
}

void LobbyFixture::choose(const QString& box, int item) const {
  auto* combo = find<QComboBox>(box);
  QVERIFY2(combo != nullptr, qPrintable(box));
  // Home gives a known start at index 0, and each Down moves one on: item 2 is Home, Down, Down.
  // Down stops at the last entry, so an item past the end fails the comparison below.
  QTest::keyClick(combo, Qt::Key_Home);
  for (int i = 0; i < item; ++i) QTest::keyClick(combo, Qt::Key_Down);
  QCOMPARE(combo->currentIndex(), item);
}

void LobbyFixture::step(double seconds) const { _services->frameClock().step(seconds); }

int LobbyFixture::visiblePage() const {
  // A page's place in this list is its number in the tests, so the order has to match the
  // MainPages constants they compare with.
  const QStringList pages = {"HomePage", "CharactersPage", "BattlePage", "UserProfile", "ClanProfile", "MissionsPage"};
  int shown = -1;
  for (int i = 0; i < pages.size(); ++i) {
    auto* page = find<QWidget>(pages[i]);
    if (page != nullptr && !page->isHidden()) {
      if (shown != -1) return -2;  // two pages at once
      shown = i;
    }
  }
  return shown;
}

std::vector<CharacterSelectionSlot*> LobbyFixture::faces() const {
  // In the order they were drawn, which is the grid's.
  std::vector<CharacterSelectionSlot*> found;
  // Searches the whole lobby without the missions-page filter of find(). The slots belong to the
  // lobby, so the pointers do not outlive it.
  for (auto* slot : _lobby->findChildren<CharacterSelectionSlot*>()) found.push_back(slot);
  return found;
}

QStringList LobbyFixture::drawnNames() const {
  QStringList names;
  for (const CharacterSelectionSlot* slot : faces()) names << slot->toolTip();
  return names;
}

// Pages repeat some of the summary's names (the profile has its own "Username", "Level" ...):
// the summary's labels are looked for first.
QString LobbyFixture::text(const QString& label) const {
  const auto* summary = find<QWidget>(QStringLiteral("RightPanel"));
  if (auto* shown = summary != nullptr ? summary->findChild<QLabel*>(label) : nullptr) return shown->text();
  if (auto* shown = find<QLabel>(label)) return shown->text();
  if (auto* button = find<QAbstractButton>(label)) return button->text();
  // The missing name is put into the result, so a failed comparison shows "<no Level>" and not
  // just an empty text.
  return QStringLiteral("<no %1>").arg(label);
}

TextEntryBox* LobbyFixture::textBox() const { return find<TextEntryBox>(QStringLiteral("TextBox")); }
