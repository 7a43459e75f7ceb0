#pragma once
// The editor of the selected team group: its name, one row per saved team, and the buttons
// that add the current team or a random one, export the group or remove it. Each change to
// the group is announced, so the window can store it.
#include <QFrame>
#include <QPointer>

#include <memory>

#include "ingame/main/teamgroups/RandomTeam.h"

class TeamGroupBaseButton;
class QVBoxLayout;

namespace Ui {
class TeamGroupBase;
}

class TeamGroupBase : public QFrame {
  Q_OBJECT
 public:
  explicit TeamGroupBase(QWidget* parent = nullptr);
  ~TeamGroupBase() override;

  // Fills the editor from the tab's group; the editor holds that tab until another comes.
  void initTeamGroup(TeamGroupBaseButton* tab);
  TeamGroupBaseButton* tab() const { return _button; }
  void forget() { _button = nullptr; }
  void remove_team(int entry);
  void setExportIcon(const QIcon& icon);

 signals:
  void groupChanged();
  void exportPressed();
  void removePressed();
  // A team string of three unlocked characters, to become the current team.
  void teamChosen(const QString& team);
  // Why a press did nothing, in the player's words.
  void problem(const QString& text);

 private:
  void _on_TeamGroupName_edited(const QString& name);
  void _on_AddTeam_pressed();
  void _on_AddRandom_pressed();
  void addTeam(const TeamGroupRecord::TeamIds& ids);
  void renameTeam(int entry, const QString& name);
  void chooseTeam(int entry);
  void clearRows();

  std::unique_ptr<Ui::TeamGroupBase> ui;
  QPointer<TeamGroupBaseButton> _button;
  RandomTeam _random;
};
