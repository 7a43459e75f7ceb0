/*
 * Runs the window that lists the saved groups and keeps the stored record in step with them. The
 * tabs own the groups: the editor changes a group inside its tab, and _updateGroupTeams gathers
 * the groups from the tabs and stores the whole list. A tab must therefore be added or detached
 * before that call. Opening the window rebuilds the tabs from groupsToShow, which takes the stored
 * record unless the last store failed. The file dialog works without blocking, so _fileAction
 * remembers which button opened it until a file is selected.
 */
#include "ingame/main/teamgroups/TeamManagement.h"

#include <QFileDialog>
#include <QIcon>
#include <QLayout>

#include <utility>

#include "ingame/main/teamgroups/TeamFile.h"
#include "ingame/main/teamgroups/TeamGroupBase.h"
#include "ingame/main/teamgroups/TeamGroupBaseButton.h"
#include "ingame/main/teamgroups/TeamGroupRecord.h"
#include "ingame/main/user/UserInfo.h"
#include "singletons/FileManager.h"
#include "singletons/GlobalServices.h"
#include "ui_TeamManagement.h"
#include "window/OverlayKeys.h"
#include "window/filedialog/InPlaceFileDialog.h"

namespace {

// Cells of the "menu_icons" sheet.
constexpr int kIconCell = 26;
// Top left corners in pixels. With 26-pixel cells, both icons lie in the second row: import spans
// x 0 to 25 and export x 26 to 51.
const QPoint kImportIcon(0, 26);
const QPoint kExportIcon(26, 26);

const QString kNotStored =
    QStringLiteral("Your team groups could not be saved on this computer. Your changes stay in this window "
                   "and are saved with the next change.");

QString fileWord() { return services().settings().teamFileWord; }

}  // namespace

TeamManagement::TeamManagement(QWidget& overlay, UserInfo& user)
    : QFrame(&overlay), ui(std::make_unique<Ui::TeamManagement>()), _overlay(overlay), _user(user) {
  ui->setupUi(this);
  // The window dims the lobby under it.
  overlay.setProperty("backdrop", true);
  // A plain QWidget does not paint a style sheet background without this attribute.
  overlay.setAttribute(Qt::WA_StyledBackground);
  if (QLayout* place = overlay.layout()) {
    place->addWidget(this);
    place->setAlignment(this, Qt::AlignCenter);
  }
  _editor = new TeamGroupBase(this);
  ui->EditorBox->insertWidget(0, _editor, 1);
  _fileDialog = newInPlaceFileDialog(*ui->FileDialogPlace);
  ui->File->setAttribute(Qt::WA_StyledBackground);

  connect(ui->AddGroup, &QPushButton::clicked, this, &TeamManagement::_on_AddGroup_pressed);
  connect(ui->Import, &QPushButton::clicked, this, &TeamManagement::_on_Import_pressed);
  connect(ui->CLOSE, &QPushButton::clicked, this, &TeamManagement::_on_CLOSE_pressed);
  // Each edit of a name arrives as a groupChanged of its own, so typing stores the list edit by
  // edit.
  connect(_editor, &TeamGroupBase::groupChanged, this, &TeamManagement::_updateGroupTeams);
  connect(_editor, &TeamGroupBase::exportPressed, this, &TeamManagement::_on_Export_pressed);
  connect(_editor, &TeamGroupBase::removePressed, this, &TeamManagement::_on_Remove_pressed);
  connect(_editor, &TeamGroupBase::teamChosen, this, &TeamManagement::_team_selected);
  connect(_editor, &TeamGroupBase::problem, this, &TeamManagement::showMessage);
  connect(_fileDialog, &QFileDialog::fileSelected, this, &TeamManagement::_on_File_selected);
  // finished comes after a choice and after a cancel alike, so the panel is hidden in both cases.
  connect(_fileDialog, &QDialog::finished, this, [this] {
    ui->File->hide();
    // The keyboard stays in the window, not wherever the closing dialog passed it on to.
    if (_overlay.isVisible()) _keys->takeKeyboard();
  });
  connect(&user, &UserInfo::managePressed, this, &TeamManagement::_on_open);
  // Esc closes the window's file dialog when it is open, else the window.
  _keys = new OverlayKeys(overlay, {}, [this] {
    if (ui->File->isVisible()) _fileDialog->reject();
    else _on_CLOSE_pressed();
  });

  // Must follow the creation of _editor, which takes the export icon.
  placeIcons();
  initTeamManagement(groupsToShow(), true);
}

TeamManagement::~TeamManagement() = default;

void TeamManagement::placeIcons() {
  const std::optional<QImage> icons = services().fileManager().loadTextureAsset(QStringLiteral("menu_icons"));
  if (!icons) return;
  const auto cell = [&](QPoint at) { return QIcon(QPixmap::fromImage(icons->copy(QRect(at, QSize(kIconCell, kIconCell))))); };
  ui->Import->setIcon(cell(kImportIcon));
  _editor->setExportIcon(cell(kExportIcon));
}

// A store that failed keeps the window's groups: opening it again tries to store them first.
void TeamManagement::_on_open() {
  // The retry comes before groupsToShow because it settles _unsaved: on success the record is read
  // back, on failure the tabs' groups are used again.
  if (_unsaved) _updateGroupTeams();
  initTeamManagement(groupsToShow(), true);
  _overlay.show();
  _keys->takeKeyboard();
}

// Returns a copy, which initTeamManagement needs: it deletes the tabs before it reads the groups.
wire::Json TeamManagement::groupsToShow() const {
  if (_unsaved) return groupsOfTabs();
  return TeamGroupRecord::checkedGroups(services().fileManager().readGroupTeams());
}

// Found through the parent, so there is no separate list to maintain: a tab whose parent is taken
// away drops out of display, selection and storing together.
QList<TeamGroupBaseButton*> TeamManagement::tabs() const {
  return ui->TeamGroups->findChildren<TeamGroupBaseButton*>(QString(), Qt::FindDirectChildrenOnly);
}

wire::Json TeamManagement::groupsOfTabs() const {
  wire::Json groups = wire::Json::array();
  for (const TeamGroupBaseButton* tab : tabs()) groups.push_back(tab->group());
  return groups;
}

void TeamManagement::initTeamManagement(const wire::Json& data, bool displayFirst) {
  // Deleted at once, unlike in _on_Remove_pressed, so the new tabs are the only ones tabs() finds.
  // This must not run from a tab's own clicked signal.
  for (TeamGroupBaseButton* tab : tabs()) delete tab;
  // Clears the rows of the group whose tab has just gone.
  _editor->initTeamGroup(nullptr);
  for (const wire::Json& group : data) addTab(group);
  const bool any = !data.empty();
  _editor->setVisible(any);
  ui->NoGroupsFound->setVisible(!any);
  if (displayFirst) select_first();
}

TeamGroupBaseButton* TeamManagement::addTab(wire::Json group) {
  auto* tab = new TeamGroupBaseButton(std::move(group), ui->TeamGroups);
  connect(tab, &QPushButton::clicked, this, [this, tab] { displayGroup(tab); });
  // Before the stretch that keeps the tabs at the top.
  ui->TeamGroupsBox->insertWidget(ui->TeamGroupsBox->count() - 1, tab);
  return tab;
}

void TeamManagement::displayGroup(TeamGroupBaseButton* tab) {
  // A click toggles a checkable button, so a second click on the shown tab would uncheck it.
  // Setting every tab from the comparison turns it back on.
  for (TeamGroupBaseButton* other : tabs()) other->setChecked(other == tab);
  if (tab == nullptr) {
    // Passing false ends the chain: with no tabs, select_first calls displayGroup with null, which
    // comes here, and true would start the same round again.
    initTeamManagement(groupsToShow(), false);
    return;
  }
  _editor->initTeamGroup(tab);
  _editor->show();
  ui->NoGroupsFound->hide();
}

void TeamManagement::select_first() {
  const QList<TeamGroupBaseButton*> all = tabs();
  displayGroup(all.isEmpty() ? nullptr : all.first());
}

void TeamManagement::_updateGroupTeams() {
  // _unsaved is set before showMessage, which reads it to decide whether an empty text may clear
  // the message.
  _unsaved = !services().fileManager().saveGroupTeams(groupsOfTabs());
  showMessage(_unsaved ? kNotStored : QString());
}

void TeamManagement::_team_selected(const QString& team) { _user.updateTeam(team); }

void TeamManagement::appendGroup(wire::Json group) {
  // addTab runs first, so the new group is among the tabs when the next line stores them.
  _editor->initTeamGroup(addTab(std::move(group)));
  _updateGroupTeams();
  select_first();
}

void TeamManagement::_on_AddGroup_pressed() { appendGroup(TeamGroupRecord::newGroup()); }

void TeamManagement::_on_Remove_pressed() {
  TeamGroupBaseButton* tab = _editor->tab();
  if (tab == nullptr) return;
  ui->TeamGroupsBox->removeWidget(tab);
  // Without a parent the tab is no longer in tabs(), so the store on the next line leaves its
  // group out. The tab itself still exists, and the editor can point to it until forget.
  tab->setParent(nullptr);
  _updateGroupTeams();
  _editor->forget();
  // Deletion waits for the event loop. select_first then shows the first remaining group or, with
  // none left, rebuilds the empty window.
  tab->deleteLater();
  select_first();
}

void TeamManagement::openFileDialog(FileAction action, const QString& text) {
  _fileAction = action;
  ui->File->show();
  ui->File->raise();
  _fileDialog->setWindowTitle(QString());
  ui->FileText->setText(text);
  // open returns at once; the chosen path comes later through _on_File_selected, so the action and
  // the modes must be set before this.
  _fileDialog->open();
}

void TeamManagement::_on_Import_pressed() {
  _fileDialog->setAcceptMode(QFileDialog::AcceptOpen);
  _fileDialog->setFileMode(QFileDialog::ExistingFile);
  openFileDialog(FileAction::Importing, QStringLiteral("Import Group\n"));
}

void TeamManagement::_on_Export_pressed() {
  const TeamGroupBaseButton* tab = _editor->tab();
  if (tab == nullptr) return;
  _fileDialog->setAcceptMode(QFileDialog::AcceptSave);
  _fileDialog->setFileMode(QFileDialog::AnyFile);
  // The name is cleaned first, because a group name may hold characters that a path would read as
  // folders.
  _fileDialog->selectFile(TeamFile::proposedName(TeamGroupRecord::text(tab->group(), "group_name")));
  openFileDialog(FileAction::Exporting, QStringLiteral("Export Group\n"));
}

void TeamManagement::_on_File_selected(const QString& path) {
  // Taking the action also resets it, so one press handles one file and a further selection
  // without a new press does nothing.
  const FileAction action = std::exchange(_fileAction, FileAction::None);
  if (action == FileAction::Exporting && _editor->tab() != nullptr) {
    const bool written = TeamFile::write(path, _editor->tab()->group(), fileWord());
    showMessage(written ? QString() : QStringLiteral("The group could not be written to that file."));
  } else if (action == FileAction::Importing) {
    TeamFile::Imported imported = TeamFile::read(path, fileWord());
    if (!imported.group) {
      showMessage(imported.problem);
      // A refused import returns before any tab is added, so the groups and the record stay as
      // they were.
      return;
    }
    showMessage(QString());
    appendGroup(std::move(*imported.group));
  }
}

void TeamManagement::_on_CLOSE_pressed() {
  // The keyboard is handed back before the overlay that held it is hidden.
  _keys->giveKeyboardBack();
  _overlay.hide();
}

// A store that still fails keeps its message over any other.
void TeamManagement::showMessage(const QString& text) {
  const QString shown = text.isEmpty() && _unsaved ? kNotStored : text;
  ui->Message->setText(shown);
  ui->Message->setVisible(!shown.isEmpty());
}
