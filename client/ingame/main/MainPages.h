#pragma once
// The lobby root: sets the frame up when the lobby opens, switches the six pages of the
// middle panel by the lobby page index, hosts the lobby's overlays, plays the interface
// sounds on its one SFXPlayer and routes the lobby's text-entry box to the lobby's fields.
#include <QHash>
#include <QImage>
#include <QList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include "ingame/main/LobbyControls.h"

class BattlePage;
class BattleSearchTick;
class CharactersPage;
class ClanProfilePage;
class Clan;
class FileDialogBorrower;
class FrameControls;
class LobbyBackground;
class PictureUploads;
class ProfilePage;
class NewsReader;
class QLineEdit;
class QPushButton;
class RecentNews;
class SearchingBox;
class SoundPlayer;
class TitleManagement;
class Top100s;
class TopTenCarousel;
class UserInfo;

namespace Ui {
class MainPages;
}

class MainPages : public QWidget, public LobbyControls {
  Q_OBJECT
 public:
  // The lobby page index.
  enum Page { kHomePage, kCharactersPage, kBattlePage, kUserProfile, kClanProfile, kMissionsPage, kPageCount };

  explicit MainPages(FrameControls& frame, QWidget* parent = nullptr);
  ~MainPages() override;

  CharactersPage& charactersPage() const { return *_charactersPage; }
  UserInfo& userInfo() const { return *_user; }

  // LobbyControls
  void playClickSound() override;
  void playHoverSound() override;
  void _on_Button_pressed(int index) override;
  void _on_Logo_pressed() override;
  void showNeed3Characters() override;
  void prompt_private_error() override;
  void routeToTextBox(QLineEdit* field, const QString& caption,
                      std::function<void(const QString& text)> onSend) override;
  QString currentTeam() const override;
  void setCurrentQueue(std::optional<int> queue) override { _current_queue = queue; }
  std::optional<int> currentQueue() const override { return _current_queue; }
  void openBattleScreen() override;

 public slots:
  // Paints the lobby with the options' interface colours, read afresh: the lobby's sheet on
  // the root and the menu icons in the titles colour. Runs when the lobby opens and at the
  // end of every load of the options panel.
  void update_interface_options();

 private slots:
  void _on_Button_entered(int index);
  void _on_3CharactersOK_pressed();
  void _on_PrivateErrorOK_pressed();
  void _on_Userpic_pressed();
  // A mission link of the info box: the missions page (its detail opens there).
  void showMissionsPage();
  void _userinfo_updated();
  void _on_TextBox_sent(QLineEdit* field, const QString& caption);
  // Where a press on a player's name leads: the profile page, which looks the name up.
  void openProfile(const QString& name);
  void _on_Text_meta_clicked(const QString& link);
  void _on_TitleOptions_pressed();
  // Where the lobby's links to a clan lead.
  void showClan(const std::shared_ptr<Clan>& clan);
  // A ranking row's name: closes the top-hundred window and opens that player's profile, or
  // for a clan the clan page, which look the name up.
  void openByName(const QString& name, bool clan);

 private:
  // In the order of the page index.
  QList<QPushButton*> navigationButtons() const;
  void setUpFrame();
  void setUpUploads();
  void placePictures();

  std::unique_ptr<Ui::MainPages> ui;
  FrameControls& _frame;
  SoundPlayer* _mainTheme;
  SoundPlayer* _sfxPlayer;
  UserInfo* _user;
  CharactersPage* _charactersPage;
  ClanProfilePage* _clanPage;
  SearchingBox* _searchingBox;
  BattlePage* _battlePage;
  BattleSearchTick* _battleSearchTick;
  ProfilePage* _profilePage;
  TitleManagement* _titleManagement;
  NewsReader* _news;
  RecentNews* _recentNews;
  TopTenCarousel* _carousel;
  Top100s* _top100s;
  FileDialogBorrower* _fileDialog;
  PictureUploads* _uploads;
  LobbyBackground* _background;
  QList<QWidget*> _pages;
  // The battle page's queue: -1 undecided from entry until the server answers.
  std::optional<int> _current_queue = -1;
  QHash<QLineEdit*, std::function<void(const QString&)>> _textBoxRoutes;
  // The navigation buttons' cells of "menu_icons", as shipped; empty without the sheet.
  QList<QImage> _menuIcons;
};
