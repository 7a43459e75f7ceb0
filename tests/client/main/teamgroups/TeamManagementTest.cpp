// The saved team groups window in the lobby, pressed and typed as a player does: groups made,
// renamed and deleted, teams added (the current one, random ones), chosen and removed, a group
// exported and imported through the window's own file dialog, hostile files refused and a
// store that fails said without losing the window's changes.
#include <QAbstractButton>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>
#include <set>

#include "LobbyFixture.h"
#include "PlayerInput.h"
#include "data/users/User.h"
#include "ingame/main/teamgroups/TeamBase.h"
#include "ingame/main/teamgroups/TeamFile.h"
#include "ingame/main/teamgroups/TeamGroupBase.h"
#include "ingame/main/teamgroups/TeamGroupBaseButton.h"
#include "ingame/main/user/UserInfo.h"
#include "platform/EncryptedFile.h"
#include "singletons/FileManager.h"
#include "singletons/LoggedUser.h"
#include "wire/CompactJson.h"
#include "wire/FieldCode.h"

namespace {

// Starts from the fixture's standard player and replaces two fields. The team is text with three
// ids split by bars, where 0 is an empty slot, as in "1|0|3". The unlocked ids are packed into a
// field code, not sent as a JSON list.
wire::Json playerWith(const std::string& team, const std::vector<qint64>& unlocked) {
  wire::Json player = LobbyFixture::player();
  player["team"] = team;
  player["unlocked"] = wire::encodeFieldCode(unlocked);
  return player;
}

}  // namespace

// Qt Test runs each private slot as a test, with init before it and cleanup after it. The helpers
// sit in a plain private section so that they are not run as tests. A test first opens the lobby
// with the player it needs and then the window; the lookups below depend on both. Widgets are
// found by object name, so renaming one in the window breaks these tests.
class TeamManagementTest : public QObject {
  Q_OBJECT
 private slots:
  // No lobby is built here because the player differs from test to test. Resetting makes sure a
  // test starts without the previous one's lobby.
  void init() { _lobby.reset(); }
  // Runs after a failed check too, so a test that stopped halfway does not leave its lobby behind.
  void cleanup() { _lobby.reset(); }

  void theFirstOpeningShowsNoGroups();
  void newGroupsAreAppendedAndTheFirstStaysSelected();
  void renamingStoresAtOnceAndRedrawsTheTabOnTheNextOpening();
  void theCurrentTeamIsAddedOncePerOrder();
  void anIncompleteCurrentTeamIsNotAdded();
  void randomTeamsUntilNoneIsLeft();
  void aRandomTeamNeedsThreeUnlockedCharacters();
  void aSavedTeamBecomesTheCurrentTeam();
  void aTeamWithALockedOrUnknownCharacterIsDrawnButNotChosen();
  void teamsAndGroupsAreRemoved();
  void aGroupIsExportedAndImportedThroughTheWindowsDialog();
  void hostileFilesAreRefusedAndTheStoreIsLeftAlone_data();
  void hostileFilesAreRefusedAndTheStoreIsLeftAlone();
  void aStoreThatFailsIsSaidAndTheChangesStay();
  void escClosesTheFileDialogThenTheWindow();

 private:
  // The reference points into the fixture held by this object and is valid until that fixture is
  // reset or replaced.
  MainPages& openLobby(const wire::Json& player);
  void openWindow();
  QWidget* window() const { return _lobby->find<QWidget>(QStringLiteral("TeamWindow")); }
  template <class T>
  T* node(const QString& name) const {
    // A missing widget is logged by name before null is returned. The callers use the result
    // directly, so the log line tells which lookup went wrong.
    T* found = window()->findChild<T*>(name);
    if (found == nullptr) qWarning() << "no node" << name;
    return found;
  }
  TeamGroupBase* editor() const { return window()->findChild<TeamGroupBase*>(); }
  void press(const QString& button) const { QTest::mouseClick(node<QAbstractButton>(button), Qt::LeftButton); }
  void pressInEditor(const QString& button) const {
    // A team row has a "Remove" button of its own. Looking at direct children only keeps this
    // press on the group's buttons and away from nested ones with the same name.
    QTest::mouseClick(editor()->findChild<QAbstractButton*>(button, Qt::FindDirectChildrenOnly), Qt::LeftButton);
  }
  void pressInRow(int row, const QString& button) const {
    // Rows count from 0 in the order the window holds them, and the row must exist.
    QTest::mouseClick(rows().at(row)->findChild<QAbstractButton*>(button), Qt::LeftButton);
  }
  void typeIn(QLineEdit* field, const QString& text) const {
    // The click gives the field the keyboard before the text is typed. The text typed replaces
    // what the field held: "First" typed over "My Teams" leaves "First".
    QTest::mouseClick(field, Qt::LeftButton);
    typeInto(field, text);
  }
  // Looked up afresh on each call, because a press may add, remove or rebuild tabs and rows. Do
  // not keep the list across a press.
  QList<TeamGroupBaseButton*> tabs() const { return window()->findChildren<TeamGroupBaseButton*>(); }
  QList<TeamBase*> rows() const { return window()->findChildren<TeamBase*>(); }
  QStringList captions() const {
    QStringList shown;
    for (const TeamGroupBaseButton* tab : tabs()) shown << tab->text();
    return shown;
  }
  // The index of the checked tab, or -1 when there is none, as with no groups.
  int checkedTab() const {
    const QList<TeamGroupBaseButton*> all = tabs();
    for (int i = 0; i < all.size(); ++i) {
      if (all[i]->isChecked()) return i;
    }
    return -1;
  }
  // Asks whether the widget would be visible if the window were, so most tests can run without
  // putting the lobby on screen.
  bool shown(const QString& name) const { return node<QWidget>(name)->isVisibleTo(window()); }
  // Goes through the file manager and not the widgets, so it shows what was really saved.
  std::string stored() const { return wire::compact(_lobby->services().fileManager().readGroupTeams()); }
  // Rebuilds the path of the saved record: the file name is the MD5 digest, in hex, of the word
  // from the settings. It has to follow the file manager's own naming, or the test that blocks the
  // store would touch the wrong file.
  QString storedPath() const {
    const QString word = _lobby->services().settings().cacheWords.groupTeams;
    return QDir(_lobby->services().fileManager().dataDir())
        .filePath(QCryptographicHash::hash(word.toUtf8(), QCryptographicHash::Md5).toHex());
  }
  // A hidden label counts as no message, whatever text it still holds.
  QString message() const { return shown("Message") ? node<QLabel>("Message")->text() : QString(); }
  // The window's own dialog: the path typed into its name field, then Enter.
  void chooseFile(const QString& path) const;
  // An empty optional means that no search is running; the test for choosing a team passes 1 to
  // start one.
  void setQueueIdle() const { static_cast<LobbyControls&>(_lobby->lobby()).setCurrentQueue(std::nullopt); }

  // Mutable because the const helpers above still call into the lobby and change it. Optional
  // because the fixture can only be built once the player is known.
  mutable std::optional<LobbyFixture> _lobby;
};

MainPages& TeamManagementTest::openLobby(const wire::Json& player) {
  // Replaces any earlier fixture, so references into that one end here.
  _lobby.emplace(player);
  return _lobby->open();
}

void TeamManagementTest::openWindow() {
  // The window is reached the way a player reaches it, through the "Manage" button of the right
  // panel.
  auto* summary = _lobby->find<QWidget>(QStringLiteral("RightPanel"));
  QTest::mouseClick(summary->findChild<QAbstractButton*>(QStringLiteral("Manage")), Qt::LeftButton);
  QVERIFY(_lobby->find<QWidget>(QStringLiteral("TeamManagement"))->isVisibleTo(&_lobby->lobby()));
}

void TeamManagementTest::chooseFile(const QString& path) const {
  // The same dialog object serves export and import, so this helper works for both once the
  // matching button has been pressed.
  auto* dialog = window()->findChild<QFileDialog*>(QStringLiteral("FileDialog"));
  QVERIFY(dialog->isVisibleTo(window()));
  QVERIFY(shown("File"));
  // The dialog takes a typed name only from a field that holds the keyboard.
  QWidget* top = window()->window();
  // The order matters: the window must be shown before it can be activated, and it must be active
  // before a click can give the name field the focus.
  top->show();
  QApplication::setActiveWindow(top);
  QVERIFY(QTest::qWaitForWindowActive(top));
  auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  QTest::mouseClick(name, Qt::LeftButton);
  typeInto(name, path);
  auto* buttons = dialog->findChild<QDialogButtonBox*>();
  // The accept button is found by its role because its caption depends on whether the dialog opens
  // or saves. A click on a disabled button would do nothing, hence the check before it.
  for (QAbstractButton* button : buttons->buttons()) {
    if (buttons->buttonRole(button) != QDialogButtonBox::AcceptRole) continue;
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
  }
  // Choosing a file closes the dialog whether or not the file is then accepted; the outcome is
  // told by the message.
  QVERIFY(!shown("File"));
}

void TeamManagementTest::theFirstOpeningShowsNoGroups() {
  openLobby(LobbyFixture::player());
  openWindow();
  QVERIFY(shown("NoGroupsFound"));
  QVERIFY(!editor()->isVisibleTo(window()));
  QVERIFY(tabs().isEmpty());
  // The first group made is selected at once, gets the default name and is saved without any
  // further step. The hint about groups gives way to the one about teams.
  press("AddGroup");
  QCOMPARE(captions(), QStringList{"My Teams"});
  QCOMPARE(checkedTab(), 0);
  QVERIFY(!shown("NoGroupsFound"));
  QVERIFY(editor()->findChild<QLabel*>("NoTeamsFound")->isVisibleTo(window()));
  QCOMPARE(node<QLineEdit>("TeamGroupName")->text(), QStringLiteral("My Teams"));
  QCOMPARE(stored(), R"([{"group_name":"My Teams","teams":[]}])");
  press("CLOSE");
  QVERIFY(!_lobby->find<QWidget>(QStringLiteral("TeamManagement"))->isVisibleTo(&_lobby->lobby()));
}

void TeamManagementTest::newGroupsAreAppendedAndTheFirstStaysSelected() {
  openLobby(LobbyFixture::player());
  openWindow();
  press("AddGroup");
  typeIn(node<QLineEdit>("TeamGroupName"), "First");
  // Groups added later go to the end and leave the selection alone, so the name field must still
  // show "First".
  press("AddGroup");
  press("AddGroup");
  QCOMPARE(tabs().size(), 3);
  QCOMPARE(checkedTab(), 0);
  QCOMPARE(node<QLineEdit>("TeamGroupName")->text(), QStringLiteral("First"));
  // A tab pressed selects itself.
  QTest::mouseClick(tabs().at(2), Qt::LeftButton);
  QCOMPARE(checkedTab(), 2);
  QCOMPARE(node<QLineEdit>("TeamGroupName")->text(), QStringLiteral("My Teams"));
}

void TeamManagementTest::renamingStoresAtOnceAndRedrawsTheTabOnTheNextOpening() {
  openLobby(LobbyFixture::player());
  openWindow();
  press("AddGroup");
  typeIn(node<QLineEdit>("TeamGroupName"), "L & <b>C</b>");
  QCOMPARE(stored(), R"([{"group_name":"L & <b>C</b>","teams":[]}])");
  // The record already has the new name while the tab keeps the old caption until the window is
  // opened again.
  QCOMPARE(captions(), QStringList{"My Teams"});
  press("CLOSE");
  openWindow();
  // Shown as typed: the "&" is no shortcut mark.
  QCOMPARE(captions(), QStringList{"L && <b>C</b>"});
  // The lobby opened again builds the window from the stored record.
  _lobby->open();
  openWindow();
  QCOMPARE(tabs().size(), 1);
  QCOMPARE(node<QLineEdit>("TeamGroupName")->text(), QStringLiteral("L & <b>C</b>"));
}

void TeamManagementTest::theCurrentTeamIsAddedOncePerOrder() {
  openLobby(playerWith("1|2|3", {1, 2, 3}));
  openWindow();
  press("AddGroup");
  pressInEditor("AddTeam");
  // The second press finds the same ids in the same order and adds nothing.
  pressInEditor("AddTeam");
  QCOMPARE(rows().size(), 1);
  QVERIFY(!editor()->findChild<QLabel*>("NoTeamsFound")->isVisibleTo(window()));
  QCOMPARE(rows().at(0)->findChild<QLineEdit*>("TeamName")->text(), QStringLiteral("My Team"));
  // The same three in another order are another team.
  setQueueIdle();
  _lobby->lobby().userInfo().updateTeam(QStringLiteral("3|2|1"));
  pressInEditor("AddTeam");
  QCOMPARE(rows().size(), 2);
  // Both teams carry the default name, so only the ids and their order decide what counts as a
  // duplicate, never the name.
  QCOMPARE(stored(), R"([{"group_name":"My Teams","teams":[{"team_name":"My Team","team":[1,2,3]},)"
                     R"({"team_name":"My Team","team":[3,2,1]}]}])");
  // Typing in the second row must change the second entry only.
  typeIn(rows().at(1)->findChild<QLineEdit*>("TeamName"), "Reverse");
  QCOMPARE(stored(), R"([{"group_name":"My Teams","teams":[{"team_name":"My Team","team":[1,2,3]},)"
                     R"({"team_name":"Reverse","team":[3,2,1]}]}])");
}

void TeamManagementTest::anIncompleteCurrentTeamIsNotAdded() {
  // The middle slot is 0 and therefore empty. The press leaves both the rows and the saved record
  // as they were.
  openLobby(playerWith("1|0|3", {1, 2, 3}));
  openWindow();
  press("AddGroup");
  pressInEditor("AddTeam");
  QVERIFY(rows().isEmpty());
  QCOMPARE(stored(), R"([{"group_name":"My Teams","teams":[]}])");
}

void TeamManagementTest::randomTeamsUntilNoneIsLeft() {
  // The current team is empty, which does not matter to a random draw; it uses the unlocked
  // characters only.
  openLobby(playerWith("0|0|0", {1, 2, 3}));
  openWindow();
  press("AddGroup");
  // Three unlocked characters make six ordered teams.
  for (int count = 0; count < 6; ++count) pressInEditor("AddRandom");
  QCOMPARE(rows().size(), 6);
  QCOMPARE(message(), QString());
  const wire::Json teams = _lobby->services().fileManager().readGroupTeams().at(0).at("teams");
  // Entries are compared as text, so two orders of the same characters count as two teams. Six
  // different texts prove that no draw was repeated.
  std::set<std::string> distinct;
  for (const wire::Json& entry : teams) {
    distinct.insert(wire::compact(entry.at("team")));
    for (const wire::Json& id : entry.at("team")) QVERIFY(id == 1 || id == 2 || id == 3);
  }
  QCOMPARE(distinct.size(), 6u);
  // The seventh press has no team left, so the row count stays at six and the window says why.
  pressInEditor("AddRandom");
  QCOMPARE(rows().size(), 6);
  QVERIFY2(message().contains("every team"), qPrintable(message()));
}

void TeamManagementTest::aRandomTeamNeedsThreeUnlockedCharacters() {
  // Two unlocked characters are one short. The notice differs from the one for a full group.
  openLobby(playerWith("0|0|0", {1, 3}));
  openWindow();
  press("AddGroup");
  pressInEditor("AddRandom");
  QVERIFY(rows().isEmpty());
  QVERIFY2(message().contains("three unlocked characters"), qPrintable(message()));
  // The next change that stores clears the notice.
  typeIn(node<QLineEdit>("TeamGroupName"), "Pair");
  QCOMPARE(message(), QString());
}

void TeamManagementTest::aSavedTeamBecomesTheCurrentTeam() {
  openLobby(playerWith("3|1|2", {1, 2, 3}));
  openWindow();
  press("AddGroup");
  pressInEditor("AddTeam");
  setQueueIdle();
  // The current team is emptied after the save, so the later check can only pass if the saved row
  // brought 3, 1, 2 back in that order.
  _lobby->lobby().userInfo().updateTeam(QStringLiteral("0|0|0"));
  // While a search runs the current team stays.
  static_cast<LobbyControls&>(_lobby->lobby()).setCurrentQueue(1);
  // With a search running the press is ignored. The same press succeeds below once the queue is
  // idle.
  pressInRow(0, "Select");
  QCOMPARE(_lobby->lobby().currentTeam(), QStringLiteral("0|0|0"));
  setQueueIdle();
  pressInRow(0, "Select");
  QCOMPARE(_lobby->lobby().currentTeam(), QStringLiteral("3|1|2"));
  QCOMPARE(_lobby->text("CanStart"), QStringLiteral("READY TO START A GAME"));
  // Choosing a team leaves the window open.
  QVERIFY(window()->isVisibleTo(&_lobby->lobby()));
}

void TeamManagementTest::aTeamWithALockedOrUnknownCharacterIsDrawnButNotChosen() {
  // The fixture is made without opening the lobby, since the record has to be saved first: the
  // window is built from it when the lobby opens.
  _lobby.emplace(playerWith("0|0|0", {1, 2, 3}));
  QVERIFY(_lobby->services().fileManager().saveGroupTeams(wire::parse(
      R"([{"group_name":"Old","teams":[{"team_name":"Locked","team":[1,2,4]},{"team_name":"Gone","team":[1,2,99]}]}])")));
  _lobby->open();
  openWindow();
  QCOMPARE(rows().size(), 2);
  // Faces count from 0, so Face2 is the third id. Character 99 is unknown and shows a question
  // mark, while 4 is known but locked and shows no text.
  QCOMPARE(rows().at(1)->findChild<QLabel*>("Face2")->text(), QStringLiteral("?"));
  QCOMPARE(rows().at(0)->findChild<QLabel*>("Face2")->text(), QString());
  // With the queue idle, a running search cannot be the reason for the two refused presses.
  setQueueIdle();
  pressInRow(0, "Select");
  pressInRow(1, "Select");
  QCOMPARE(_lobby->lobby().currentTeam(), QStringLiteral("0|0|0"));
}

void TeamManagementTest::teamsAndGroupsAreRemoved() {
  openLobby(playerWith("1|2|3", {1, 2, 3}));
  openWindow();
  press("AddGroup");
  press("AddGroup");
  // The team goes into the first group, which is still selected. Removing it empties that group
  // but does not delete it.
  pressInEditor("AddTeam");
  pressInRow(0, "Remove");
  QVERIFY(rows().isEmpty());
  QVERIFY(editor()->findChild<QLabel*>("NoTeamsFound")->isVisibleTo(window()));
  QCOMPARE(stored(), R"([{"group_name":"My Teams","teams":[]},{"group_name":"My Teams","teams":[]}])");
  // The remaining group moves to index 0 and is selected. Removing that one too brings the hint
  // back and leaves an empty list in the record.
  pressInEditor("Remove");
  QCOMPARE(tabs().size(), 1);
  QCOMPARE(checkedTab(), 0);
  pressInEditor("Remove");
  QVERIFY(tabs().isEmpty());
  QVERIFY(shown("NoGroupsFound"));
  QCOMPARE(stored(), "[]");
}

void TeamManagementTest::aGroupIsExportedAndImportedThroughTheWindowsDialog() {
  QTemporaryDir elsewhere;
  openLobby(playerWith("1|2|3", {1, 2, 3}));
  openWindow();
  press("AddGroup");
  // A name that is no valid file name. The dialog offers "Trip.Wire" for it, while the group
  // inside the file keeps the name as typed.
  typeIn(node<QLineEdit>("TeamGroupName"), "Trip/../Wire");
  pressInEditor("AddTeam");
  pressInEditor("Export");
  QCOMPARE(node<QLabel>("FileText")->text(), QStringLiteral("Export Group\n"));
  auto* dialog = window()->findChild<QFileDialog*>(QStringLiteral("FileDialog"));
  QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
  QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(), QStringLiteral("Trip.Wire"));
  const QString file = elsewhere.filePath("trip.group");
  chooseFile(file);
  QVERIFY(QFile::exists(file));
  QCOMPARE(message(), QString());

  press("Import");
  QCOMPARE(node<QLabel>("FileText")->text(), QStringLiteral("Import Group\n"));
  QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
  chooseFile(file);
  QCOMPARE(tabs().size(), 2);
  // The caption comes from the file's content and not from its name, "trip.group". The imported
  // group is appended without being selected, even though an equal one exists.
  QCOMPARE(tabs().at(1)->text(), QStringLiteral("Trip/../Wire"));
  QCOMPARE(checkedTab(), 0);
  const wire::Json groups = _lobby->services().fileManager().readGroupTeams();
  QCOMPARE(groups.size(), 2u);
  QCOMPARE(wire::compact(groups.at(1)), wire::compact(groups.at(0)));

  // An export to a folder that does not exist says so.
  pressInEditor("Export");
  // The folder "gone" was never made, so the write fails and the window reports it.
  chooseFile(elsewhere.filePath("gone/trip.group"));
  QVERIFY2(message().contains("could not be written"), qPrintable(message()));
}

void TeamManagementTest::hostileFilesAreRefusedAndTheStoreIsLeftAlone_data() {
  QTest::addColumn<QByteArray>("plain");
  // Says how the bytes reach the disk. Encrypted rows decrypt properly and must fail on their
  // content. Of the plain rows, one is a valid group that was never encrypted and the other is one
  // byte over the limit.
  QTest::addColumn<bool>("encrypted");
  QTest::newRow("a list, not a group") << QByteArray(R"([{"group_name":"G","teams":[]}])") << true;
  QTest::newRow("an id as text") << QByteArray(R"({"group_name":"G","teams":[{"team_name":"T","team":["1",2,3]}]})")
                                 << true;
  QTest::newRow("four ids") << QByteArray(R"({"group_name":"G","teams":[{"team_name":"T","team":[1,2,3,4]}]})") << true;
  QTest::newRow("not JSON") << QByteArray("{{{") << true;
  QTest::newRow("not encrypted") << QByteArray(R"({"group_name":"G","teams":[]})") << false;
  QTest::newRow("too large") << QByteArray(TeamFile::kMaxFileBytes + 1, ' ') << false;
}

void TeamManagementTest::hostileFilesAreRefusedAndTheStoreIsLeftAlone() {
  QFETCH(QByteArray, plain);
  QFETCH(bool, encrypted);
  QTemporaryDir elsewhere;
  const QString path = elsewhere.filePath("hostile");
  if (encrypted) {
    // Uses the default settings' word, because the file is written before there is a lobby to ask.
    QVERIFY(EncryptedFile::write(path, plain, TeamFile::password(ClientSettings::defaults().teamFileWord)));
  } else {
    // The file object ends with this block, which closes it and flushes the bytes before the
    // import reads them.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(plain);
  }
  openLobby(LobbyFixture::player());
  openWindow();
  press("AddGroup");
  // Taken after a group exists, so the comparison would notice a refused import that emptied the
  // record as well as one that added to it.
  const std::string before = stored();
  press("Import");
  chooseFile(path);
  QCOMPARE(tabs().size(), 1);
  QCOMPARE(stored(), before);
  QVERIFY2(message().contains("Nothing was imported"), qPrintable(message()));
}

void TeamManagementTest::aStoreThatFailsIsSaidAndTheChangesStay() {
  openLobby(LobbyFixture::player());
  openWindow();
  press("AddGroup");
  // A folder where the record's file goes: no write can replace it.
  QVERIFY(QFile::remove(storedPath()));
  QVERIFY(QDir().mkdir(storedPath()));
  press("AddGroup");
  QVERIFY2(message().contains("could not be saved"), qPrintable(message()));
  // The group that could not be saved stays in the window, and both it and the notice survive
  // closing and reopening.
  QCOMPARE(tabs().size(), 2);
  press("CLOSE");
  openWindow();
  QCOMPARE(tabs().size(), 2);
  QVERIFY2(message().contains("could not be saved"), qPrintable(message()));
  // Once the store works again the next change stores everything and the notice goes.
  QVERIFY(QDir().rmdir(storedPath()));
  typeIn(node<QLineEdit>("TeamGroupName"), "Back");
  QCOMPARE(message(), QString());
  // The second group was never saved while the store was blocked. It appears now because a change
  // writes the whole list and not only the group that was edited.
  QCOMPARE(stored(), R"([{"group_name":"Back","teams":[]},{"group_name":"My Teams","teams":[]}])");
}

// Esc at the window, as a player presses it: first the window's file dialog goes, then the
// window.
void TeamManagementTest::escClosesTheFileDialogThenTheWindow() {
  MainPages& lobby = openLobby(LobbyFixture::player());
  lobby.show();
  // The keys below go to the native window, which must exist and be exposed before it can receive
  // them.
  QVERIFY(QTest::qWaitForWindowExposed(&lobby));
  openWindow();
  press("AddGroup");
  pressInEditor(QStringLiteral("Export"));
  QVERIFY(shown("File"));
  // Sent to the window and not to a chosen widget, so Qt's own routing decides who handles Esc, as
  // with a real key press.
  QTest::keyClick(lobby.windowHandle(), Qt::Key_Escape);
  QVERIFY(!shown("File"));
  QVERIFY(window()->isVisibleTo(&lobby));
  QTest::keyClick(lobby.windowHandle(), Qt::Key_Escape);
  QVERIFY(!_lobby->find<QWidget>(QStringLiteral("TeamManagement"))->isVisibleTo(&lobby));
}

// Supplies main with a QApplication and runs the slots above. The moc include after it is needed
// because a Q_OBJECT class defined in a source file has its meta-object code compiled in here.
QTEST_MAIN(TeamManagementTest)
#include "TeamManagementTest.moc"
