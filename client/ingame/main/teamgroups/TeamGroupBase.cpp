/*
 * Edits the group that a tab holds, in place, so the editor has no copy of its own to keep in
 * step. Rows know their team only by its index; adding or removing a team therefore changes the
 * tab's group, rebuilds the rows through initTeamGroup and then emits groupChanged. Renames skip
 * the rebuild. The tab is held by a QPointer that turns null when the tab is destroyed, which is
 * why the handlers test it first.
 */
#include "ingame/main/teamgroups/TeamGroupBase.h"

#include <QVBoxLayout>

#include <algorithm>

#include "data/characters/Characters.h"
#include "data/users/User.h"
#include "ingame/main/teamgroups/TeamBase.h"
#include "ingame/main/teamgroups/TeamGroupBaseButton.h"
#include "ingame/main/user/TeamString.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"
#include "ui_TeamGroupBase.h"

namespace {

User* loggedUser() { return services().loggedUser().current_user.get(); }

// Id 0 stands for an empty slot, so it is ruled out before the user is asked.
bool unlocked(const User& user, qint64 id) { return id != 0 && user.isCharUnlocked(id); }

}  // namespace

TeamGroupBase::TeamGroupBase(QWidget* parent) : QFrame(parent), ui(std::make_unique<Ui::TeamGroupBase>()) {
  ui->setupUi(this);
  connect(ui->TeamGroupName, &QLineEdit::textEdited, this, &TeamGroupBase::_on_TeamGroupName_edited);
  connect(ui->Export, &QPushButton::clicked, this, &TeamGroupBase::exportPressed);
  connect(ui->Remove, &QPushButton::clicked, this, &TeamGroupBase::removePressed);
  connect(ui->AddTeam, &QPushButton::clicked, this, &TeamGroupBase::_on_AddTeam_pressed);
  connect(ui->AddRandom, &QPushButton::clicked, this, &TeamGroupBase::_on_AddRandom_pressed);
}

TeamGroupBase::~TeamGroupBase() = default;

void TeamGroupBase::setExportIcon(const QIcon& icon) { ui->Export->setIcon(icon); }

// A row can be cleared while its own removePressed is still being delivered, by way of
// remove_team. deleteLater puts the deletion off until control is back in the event loop, while
// dropping the parent takes the row out of the Teams frame and its layout at once, so the new rows
// don't mix with the old.
void TeamGroupBase::clearRows() {
  for (TeamBase* row : ui->Teams->findChildren<TeamBase*>(QString(), Qt::FindDirectChildrenOnly)) {
    row->hide();
    row->setParent(nullptr);
    row->deleteLater();
  }
}

void TeamGroupBase::initTeamGroup(TeamGroupBaseButton* tab) {
  _button = tab;
  clearRows();
  // Without a tab the rows are gone but the name field keeps its text; TeamManagement hides the
  // editor when there are no groups.
  if (tab == nullptr) return;
  const wire::Json& group = tab->group();
  ui->TeamGroupName->setText(TeamGroupRecord::text(group, "group_name"));
  const wire::Json& teams = group.at("teams");
  for (int entry = 0; entry < static_cast<int>(teams.size()); ++entry) {
    auto* row = new TeamBase(ui->Teams);
    row->initTeamBase(teams.at(entry));
    // The index is captured by value and stays right only as long as the list keeps its order.
    // Code that inserts, removes or moves teams must call initTeamGroup again.
    connect(row, &TeamBase::renamed, this, [this, entry](const QString& name) { renameTeam(entry, name); });
    connect(row, &TeamBase::selectPressed, this, [this, entry] { chooseTeam(entry); });
    connect(row, &TeamBase::removePressed, this, [this, entry] { remove_team(entry); });
    // Before the stretch that keeps the rows at the top.
    ui->TeamsBox->insertWidget(ui->TeamsBox->count() - 1, row);
  }
  ui->NoTeamsFound->setVisible(teams.empty());
}

void TeamGroupBase::_on_TeamGroupName_edited(const QString& name) {
  if (!_button) return;
  _button->group()["group_name"] = name.toStdString();
  emit groupChanged();
}

void TeamGroupBase::renameTeam(int entry, const QString& name) {
  if (!_button) return;
  wire::Json& teams = _button->group()["teams"];
  if (entry >= static_cast<int>(teams.size())) return;
  teams[static_cast<std::size_t>(entry)]["team_name"] = name.toStdString();
  // The rows stay as they are: a rebuild would replace the very field the player is typing in.
  emit groupChanged();
}

void TeamGroupBase::remove_team(int entry) {
  if (!_button) return;
  wire::Json& teams = _button->group()["teams"];
  if (entry < 0 || entry >= static_cast<int>(teams.size())) return;
  teams.erase(static_cast<std::size_t>(entry));
  // Erasing shifts the later teams: with three teams, removing entry 1 turns entry 2 into entry 1,
  // while its row would still send 2. The rebuild numbers the rows afresh.
  initTeamGroup(_button);
  emit groupChanged();
}

void TeamGroupBase::chooseTeam(int entry) {
  const User* user = loggedUser();
  if (!_button || user == nullptr) return;
  const wire::Json& teams = _button->group().at("teams");
  if (entry >= static_cast<int>(teams.size())) return;
  const TeamGroupRecord::TeamIds ids = TeamGroupRecord::teamIds(teams.at(static_cast<std::size_t>(entry)));
  // A stored team may hold a 0 or a character this user has not unlocked, for example after an
  // import. Such a team is not sent on.
  if (!std::all_of(ids.begin(), ids.end(), [&](qint64 id) { return unlocked(*user, id); })) return;
  emit teamChosen(TeamString::join(ids));
}

void TeamGroupBase::_on_AddTeam_pressed() {
  const User* user = loggedUser();
  if (!_button || user == nullptr) return;
  const TeamGroupRecord::TeamIds ids = TeamString::slotIds(user->getTeam());
  // The current team is saved only when its three slots are filled.
  if (std::find(ids.begin(), ids.end(), 0) != ids.end()) return;
  addTeam(ids);
}

void TeamGroupBase::_on_AddRandom_pressed() {
  const User* user = loggedUser();
  if (!_button || user == nullptr) return;
  QList<qint64> fieldable;
  // Ids are tried from 1 to the catalog's size, so each goes into the list at most once, as draw
  // requires.
  const auto count = static_cast<qint64>(services().characters()._characters().size());
  for (qint64 id = 1; id <= count; ++id) {
    if (user->isCharUnlocked(id)) fieldable << id;
  }
  QList<TeamGroupRecord::TeamIds> taken;
  for (const wire::Json& entry : _button->group().at("teams")) taken << TeamGroupRecord::teamIds(entry);
  const auto drawn = _random.draw(fieldable, taken);
  // draw returns either the ids or the reason there are none, and each reason gets its own
  // message.
  if (const auto* ids = std::get_if<TeamGroupRecord::TeamIds>(&drawn)) {
    addTeam(*ids);
  } else if (std::get<RandomTeam::NoTeam>(drawn) == RandomTeam::NoTeam::TooFewUnlocked) {
    emit problem(QStringLiteral("A random team needs three unlocked characters."));
  } else {
    emit problem(QStringLiteral("This group already holds every team your unlocked characters can make."));
  }
}

void TeamGroupBase::addTeam(const TeamGroupRecord::TeamIds& ids) {
  // The same three ids in another order count as another team, so 1, 2, 3 does not block 3, 2, 1.
  if (TeamGroupRecord::hasTeam(_button->group(), ids)) return;
  _button->group()["teams"].push_back(TeamGroupRecord::newTeam(ids));
  initTeamGroup(_button);
  emit groupChanged();
}
