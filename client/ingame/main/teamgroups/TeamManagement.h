#pragma once
// The saved team groups window over the lobby: one tab per group, the editor of the selected
// group, and the window's own file dialog for exporting and importing a group. Every change
// is stored at once; a store that fails is said and the window keeps its changes. Esc closes
// the file dialog, then the window.
#include <QFrame>
#include <QList>

#include <memory>

#include "wire/Json.h"

class OverlayKeys;
class QFileDialog;
class TeamGroupBase;
class TeamGroupBaseButton;
class UserInfo;

namespace Ui {
class TeamManagement;
}

class TeamManagement : public QFrame {
  Q_OBJECT
 public:
  // overlay: the lobby's frame that holds the window, shown and hidden with it; user: the
  // summary whose Manage button opens the window and which takes a chosen team.
  TeamManagement(QWidget& overlay, UserInfo& user);
  ~TeamManagement() override;

  void _on_open();
  void initTeamManagement(const wire::Json& data = wire::Json::array(), bool displayFirst = true);
  void displayGroup(TeamGroupBaseButton* tab);
  void select_first();

 private:
  enum class FileAction { None, Importing, Exporting };

  QList<TeamGroupBaseButton*> tabs() const;
  // The groups to rebuild from: the stored record, or the window's own while a store failed.
  wire::Json groupsToShow() const;
  wire::Json groupsOfTabs() const;
  TeamGroupBaseButton* addTab(wire::Json group);
  // A new or imported group: a tab after the last, the editor filled, stored, the first selected.
  void appendGroup(wire::Json group);
  void _updateGroupTeams();
  void _team_selected(const QString& team);
  void _on_AddGroup_pressed();
  void _on_Remove_pressed();
  void _on_Import_pressed();
  void _on_Export_pressed();
  void openFileDialog(FileAction action, const QString& text);
  void _on_File_selected(const QString& path);
  void _on_CLOSE_pressed();
  void showMessage(const QString& text);
  void placeIcons();

  std::unique_ptr<Ui::TeamManagement> ui;
  QWidget& _overlay;
  UserInfo& _user;
  TeamGroupBase* _editor;
  QFileDialog* _fileDialog;
  OverlayKeys* _keys;
  FileAction _fileAction = FileAction::None;
  // The last store failed: the tabs hold changes the stored record lacks.
  bool _unsaved = false;
};
