// The lobby root: the page index and its toggling, the logo, the clanless view, the overlays,
// the text-entry box routing, the one SFXPlayer, the fresh record's bad replies and leaving
// with a request in flight, and the searching box fitting the left panel.
#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include "LobbyFixture.h"
#include "PlayerInput.h"
#include "TestSounds.h"
#include "data/users/User.h"
#include "ingame/main/battle/BattlePage.h"
#include "ingame/main/battle/SearchingBox.h"
#include "platform/audio/SoundPlayer.h"
#include "singletons/FileManager.h"
#include "singletons/LoggedUser.h"
#include "window/TextEntryBox.h"
#include "wire/CompactJson.h"

namespace {

// The value visiblePage() gives when no page is shown.
constexpr int kNone = -1;

// Stands for a click into the field without needing an active window; only the field's focus
// handling runs, and the real focus stays where it was.
void focus(QWidget* field) {
  QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
  QCoreApplication::sendEvent(field, &focusIn);
}

QAbstractButton* boxButton(TextEntryBox* box, const char* name) {
  return box->findChild<QAbstractButton*>(QString::fromLatin1(name));
}

}  // namespace

// Each test builds its own LobbyFixture, so no page, queue or reply carries over to the next. A
// slot ending in _data fills the rows for the slot of the same name, which then runs once per row
// with a new lobby each time.
class LobbyPagesTest : public QObject {
  Q_OBJECT
 private slots:
  void opensOnTheHomePage();
  void pageRules_data();
  void pageRules();
  void indexOutOfRangeHidesEveryPage_data();
  void indexOutOfRangeHidesEveryPage();
  void clanPageOfAClanlessPlayer_data();
  void clanPageOfAClanlessPlayer();
  void ownPictureOpensTheProfilePage();
  void overlaysShowAndHide();
  void textBoxWritesIntoTheRoutedField();
  void textBoxCancelKeepsTypedText();
  void sfxPlayerPlaysTheSwappedSounds();
  void queueStartsUndecided();
  void battlePageAndSearchingBoxArePlaced();
  void searchingBoxFitsTheLeftPanel();
  void handOverOpensTheBattleScreen();
  void badFreshRecordKeepsTheSummary_data();
  void badFreshRecordKeepsTheSummary();
  void leavingDropsTheRequestInFlight();
};

// The overlays and the text-entry box exist from the start and are only hidden; find() would give
// null for something built on demand.
void LobbyPagesTest::opensOnTheHomePage() {
  LobbyFixture lobby;
  lobby.open();
  QCOMPARE(lobby.visiblePage(), 0);
  QVERIFY(lobby.find<QWidget>("Need3Characters")->isHidden());
  QVERIFY(lobby.find<QWidget>("WrongPrivate")->isHidden());
  QVERIFY(lobby.textBox()->isHidden());
}

// Each row lists the buttons pressed in order and the page left at the end. A button shows its own
// page in place of the one shown, and pressing it again while its page is up hides that page.
void LobbyPagesTest::pageRules_data() {
  QTest::addColumn<QStringList>("presses");
  QTest::addColumn<int>("page");
  QTest::newRow("characters") << QStringList{"Characters"} << 1;
  QTest::newRow("characters twice hides it") << QStringList{"Characters", "Characters"} << kNone;
  QTest::newRow("a third press shows it") << QStringList{"Characters", "Characters", "Characters"} << 1;
  QTest::newRow("battle after characters") << QStringList{"Characters", "Battle"} << 2;
  QTest::newRow("profile") << QStringList{"Social"} << 3;
  QTest::newRow("clans") << QStringList{"Clans"} << 4;
  QTest::newRow("missions") << QStringList{"Missions"} << 5;
  // The home page is up on entry, so the first press already counts as the second one and hides
  // it.
  QTest::newRow("home at entry toggles off") << QStringList{"Homepage"} << kNone;
  QTest::newRow("logo") << QStringList{"Characters", "Logo"} << kNone;
  // The logo has hidden the home page, so here the same button shows it again.
  QTest::newRow("logo then home") << QStringList{"Logo", "Homepage"} << 0;
  // The default player's team is empty, so the ready line leads to the characters page to pick
  // one.
  QTest::newRow("ready line of an empty team") << QStringList{"CanStart"} << 1;
  // The ready line shares the toggle of the Characters button: pressed while that page is up, it
  // hides it.
  QTest::newRow("ready line toggles the characters page") << QStringList{"Characters", "CanStart"} << kNone;
}

void LobbyPagesTest::pageRules() {
  QFETCH(QStringList, presses);
  QFETCH(int, page);
  LobbyFixture lobby;
  lobby.open();
  for (const QString& button : presses) lobby.press(button);
  QCOMPARE(lobby.visiblePage(), page);
}

// Valid indices are 0 to 5, so the rows take the value just below, the one just above and one far
// beyond.
void LobbyPagesTest::indexOutOfRangeHidesEveryPage_data() {
  QTest::addColumn<int>("index");
  QTest::newRow("-1") << -1;
  QTest::newRow("6") << 6;
  QTest::newRow("1000") << 1000;
}

void LobbyPagesTest::indexOutOfRangeHidesEveryPage() {
  QFETCH(int, index);
  LobbyFixture lobby;
  LobbyControls& controls = lobby.open();
  // The home page is up before this call, so an index that was merely ignored would leave 0 and
  // fail below.
  controls._on_Button_pressed(index);
  QCOMPARE(lobby.visiblePage(), kNone);
}

// The default player's record has a null clan, which is what makes this player clanless.
void LobbyPagesTest::clanPageOfAClanlessPlayer_data() {
  QTest::addColumn<int>("presses");
  QTest::addColumn<int>("page");
  QTest::newRow("shown") << 1 << 4;
  QTest::newRow("hidden by the second press") << 2 << kNone;
}

void LobbyPagesTest::clanPageOfAClanlessPlayer() {
  QFETCH(int, presses);
  QFETCH(int, page);
  LobbyFixture lobby;
  lobby.open();
  for (int i = 0; i < presses; ++i) lobby.press("Clans");
  QCOMPARE(lobby.visiblePage(), page);
  auto* clanPage = lobby.find<QWidget>("ClanProfile");
  // isHidden() reads the widget's own flag and not its parent's, so this holds in both rows, even
  // when the second press has hidden the whole page.
  QVERIFY(!clanPage->findChild<QWidget*>("Clanless")->isHidden());
  // The search is among the children of the clan page, so "ClanProfile" here is a child that
  // shares the page's name and not the page itself.
  for (const char* hidden : {"Back", "Disband", "Manage", "Leave", "NotFound", "ClanProfile", "ClanManage",
                             "ClanLeave", "ClanLeaveLeader", "ClanDisband"}) {
    QVERIFY2(clanPage->findChild<QWidget*>(hidden)->isHidden(), hidden);
  }
}

void LobbyPagesTest::ownPictureOpensTheProfilePage() {
  LobbyFixture lobby;
  lobby.open();
  // The picture in the summary leads to the same page as the Social button.
  lobby.press("Userpic");
  QCOMPARE(lobby.visiblePage(), 3);
}

void LobbyPagesTest::overlaysShowAndHide() {
  LobbyFixture lobby;
  LobbyControls& controls = lobby.open();
  // The overlays are raised straight through LobbyControls, so the test does not depend on the
  // battle rules that would call for them.
  controls.showNeed3Characters();
  QVERIFY(!lobby.find<QWidget>("Need3Characters")->isHidden());
  lobby.press("CharactersOK");
  QVERIFY(lobby.find<QWidget>("Need3Characters")->isHidden());
  controls.prompt_private_error();
  QVERIFY(!lobby.find<QWidget>("WrongPrivate")->isHidden());
  lobby.press("PrivateErrorOK");
  QVERIFY(lobby.find<QWidget>("WrongPrivate")->isHidden());
  QCOMPARE(lobby.visiblePage(), 0);  // the overlays leave the page alone
}

// Follows one routed field through its whole round: focus opens the box with the field's caption,
// typing is copied into the field, and Send calls the callback once, hides the box, empties its
// line and lets go of the field.
void LobbyPagesTest::textBoxWritesIntoTheRoutedField() {
  LobbyFixture lobby;
  MainPages& root = lobby.open();
  // The lobby root is the parent and deletes the field, so it lives as long as the route to it.
  auto* field = new QLineEdit(&root);
  QStringList sent;
  root.routeToTextBox(field, QStringLiteral("Private Battle Enemy Username:"),
                      [&sent](const QString& text) { sent << text; });
  focus(field);
  TextEntryBox* box = lobby.textBox();
  QVERIFY(!box->isHidden());
  QCOMPARE(box->caption(), QStringLiteral("Private Battle Enemy Username:"));
  typeInto(box->entry(), QStringLiteral("Rook"));
  QCOMPARE(field->text(), QStringLiteral("Rook"));  // copied while typing
  // Typing alone must not reach the callback; only Send does.
  QVERIFY(sent.isEmpty());
  QTest::mouseClick(boxButton(box, "SendButton"), Qt::LeftButton);
  QCOMPARE(sent, QStringList{"Rook"});
  QVERIFY(box->isHidden());
  QVERIFY(box->entry()->text().isEmpty());
  QCOMPARE(box->current_txt(), nullptr);
}

// Cancel is no undo. It closes the box and lets go of the field without calling the callback, but
// what was already copied stays.
void LobbyPagesTest::textBoxCancelKeepsTypedText() {
  LobbyFixture lobby;
  MainPages& root = lobby.open();
  auto* field = new QLineEdit(&root);
  int sent = 0;
  root.routeToTextBox(field, QStringLiteral("Clan Bio:"), [&sent](const QString&) { ++sent; });
  focus(field);
  TextEntryBox* box = lobby.textBox();
  typeInto(box->entry(), QStringLiteral("Wolves"));
  box->entry()->selectAll();
  QTest::keyClick(box->entry(), Qt::Key_Backspace);  // an emptied line leaves the field's last text
  QCOMPARE(field->text(), QStringLiteral("Wolves"));
  QTest::mouseClick(boxButton(box, "CancelButton"), Qt::LeftButton);
  QCOMPARE(field->text(), QStringLiteral("Wolves"));
  QCOMPARE(sent, 0);
  QVERIFY(box->isHidden());
  QCOMPARE(box->current_txt(), nullptr);
}

// The click is the shipped "sfx_mouse_over", the hover "sfx_mouse_click"; one player plays both.
void LobbyPagesTest::sfxPlayerPlaysTheSwappedSounds() {
  LobbyFixture lobby;
  const FileManager& files = lobby.services().fileManager();
  // Each file gets its own steady level, so the first sample of the stream tells which sound was
  // loaded: 0.25 for one, 0.5 for the other.
  const std::pair<const char*, float> sounds[] = {{"sfx_mouse_over", 0.25f}, {"sfx_mouse_click", 0.5f}};
  for (const auto& [name, value] : sounds) {
    // The file closes at the end of each turn, so both sounds are on disk before the lobby opens.
    QFile file(files.getAudioPath(QString::fromLatin1(name)));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(makeSteadyWav(44100, 4410, value));
  }
  lobby.open();
  auto* sfx = lobby.find<SoundPlayer>("SFXPlayer");
  QVERIFY(sfx != nullptr);
  lobby.press("Characters");
  QVERIFY(sfx->playing());
  QCOMPARE(sfx->stream().samples()[0], 0.25f);
  // Sent by hand in place of moving the pointer. The hover sound replaces the click's stream at
  // once, without waiting for it to end.
  QEvent enter(QEvent::Enter);
  QCoreApplication::sendEvent(lobby.find<QWidget>("Battle"), &enter);
  QCOMPARE(sfx->stream().samples()[0], 0.5f);
  // Counts over the whole lobby, as find() above would be content with the first of several.
  QCOMPARE(lobby.lobby().findChildren<SoundPlayer*>("SFXPlayer").size(), 1);
}

// An empty optional and -1 are two different states: a new lobby reports -1, and an empty value
// that is set comes back empty and is not turned into -1.
void LobbyPagesTest::queueStartsUndecided() {
  LobbyFixture lobby;
  LobbyControls& controls = lobby.open();
  QCOMPARE(controls.currentQueue(), std::optional<int>(-1));
  controls.setCurrentQueue(std::nullopt);
  QCOMPARE(controls.currentQueue(), std::nullopt);
  controls.setCurrentQueue(2);
  QCOMPARE(controls.currentQueue(), std::optional<int>(2));
}

void LobbyPagesTest::battlePageAndSearchingBoxArePlaced() {
  LobbyFixture lobby;
  lobby.open();
  // Found by name as a plain widget and then cast, so both the name and the type are checked.
  QVERIFY(qobject_cast<BattlePage*>(lobby.find<QWidget>("BattlePage")) != nullptr);
  auto* searching = qobject_cast<SearchingBox*>(lobby.find<QWidget>("Searching"));
  QVERIFY(searching != nullptr);
  QCOMPARE(searching->parentWidget()->objectName(), QStringLiteral("Control"));
  QVERIFY(lobby.find<QObject>("BattleSearchTick") != nullptr);
}

// At the default window size the box's clock and cancel control get their whole width.
void LobbyPagesTest::searchingBoxFitsTheLeftPanel() {
  LobbyFixture lobby;
  MainPages& root = lobby.open();
  // The widths are final only once the window is really shown and its layouts have run, so this
  // test shows the lobby where most others leave it hidden.
  root.show();
  QVERIFY(QTest::qWaitForWindowExposed(&root));
  auto* searching = lobby.find<QWidget>("Searching");
  searching->show();
  // Lets the layout requests posted by show() run before the widths are read.
  QCoreApplication::processEvents();
  for (const char* name : {"QueueCancel", "Counter", "QueueText", "Caption"}) {
    auto* part = searching->findChild<QWidget*>(QString::fromLatin1(name));
    // The size hint is the width the part asks for; anything less would cut its text.
    QVERIFY2(part->width() >= part->sizeHint().width(), name);
  }
}

// No match is held here, so the battle screen opens and asks for the lobby again.
void LobbyPagesTest::handOverOpensTheBattleScreen() {
  LobbyFixture lobby;
  LobbyControls& controls = lobby.open();
  // Has to be set before the screen opens. It also makes the warning part of the test, which fails
  // if the message does not come.
  QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be played"));
  controls.openBattleScreen();
  QVERIFY(lobby.frame().currentScreen() != nullptr);
  QCOMPARE(lobby.frame().currentScreen()->objectName(), QStringLiteral("BattleScene"));
}

// The replies fail at different stages: no JSON at all, JSON that is not an object, an object with
// wrong member types, and one without its id.
void LobbyPagesTest::badFreshRecordKeepsTheSummary_data() {
  QTest::addColumn<QByteArray>("reply");
  wire::Json wrongTypes = LobbyFixture::player();
  // Only two members of an otherwise good record are spoiled, so nothing but their types can be
  // the ground for refusing it.
  wrongTypes["xp"] = "lots";
  wrongTypes["win"] = wire::Json::array();
  wire::Json missing = LobbyFixture::player();
  missing.erase("id_user");
  QTest::newRow("empty") << QByteArray();
  QTest::newRow("not JSON") << QByteArray("<html>busy</html>");
  QTest::newRow("a JSON string") << QByteArray("\"{}\"");
  QTest::newRow("an array") << QByteArray("[1,2,3]");
  QTest::newRow("wrong types") << QByteArray::fromStdString(wire::compact(wrongTypes));
  QTest::newRow("no id") << QByteArray::fromStdString(wire::compact(missing));
  // 600 * 1024 is 614400 bytes, a reply far larger than any record.
  QTest::newRow("huge text") << QByteArray(600 * 1024, 'x');
}

void LobbyPagesTest::badFreshRecordKeepsTheSummary() {
  QFETCH(QByteArray, reply);
  LobbyFixture lobby;
  // Set after the log-in and before open(): the player is logged in with the good record, and the
  // bad one answers the lobby's own request.
  lobby.serveFresh(reply.toStdString());
  lobby.open();
  QVERIFY(lobby.waitForFreshRecord());
  // These texts come from the log-in record: the name is drawn in capitals, and user_level 1 is
  // shown as 2.
  QVERIFY(lobby.text("Username").contains("VELA"));
  QCOMPARE(lobby.text("Level"), QStringLiteral("2"));
  QCOMPARE(lobby.text("UserRatio"), QStringLiteral("RATIO: 10-4 (+3)"));
  QCOMPARE(lobby.visiblePage(), 0);
}

// The fresh record's reply comes after the lobby is gone: the record outlives it, the lobby's
// connection went with it.
void LobbyPagesTest::leavingDropsTheRequestInFlight() {
  LobbyFixture lobby;
  lobby.open();
  // One frame passes so that the lobby's request is under way when it closes.
  lobby.step();
  lobby.close();
  // The wait goes through the user object, which the services own, so it needs no lobby.
  QVERIFY(lobby.waitForFreshRecord());
  QVERIFY(lobby.services().loggedUser().current_user->valid_user());
}

// The test class is defined in this source file, so its generated moc code is included after it.
QTEST_MAIN(LobbyPagesTest)
#include "LobbyPagesTest.moc"
