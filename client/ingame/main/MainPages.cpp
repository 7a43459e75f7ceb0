#include "ingame/main/MainPages.h"

#include <QLineEdit>
#include <QPushButton>

#include "data/characters/Character.h"
#include "data/options/OptionsStore.h"
#include "data/users/User.h"
#include "ingame/main/battle/BattlePage.h"
#include "ingame/main/battle/BattleSearchTick.h"
#include "ingame/main/battle/SearchingBox.h"
#include "ingame/main/characters/CharactersPage.h"
#include "ingame/main/clan/ClanProfilePage.h"
#include "ingame/main/missions/LobbyMissions.h"
#include "ingame/main/profile/ProfilePage.h"
#include "ingame/main/profile/TitleManagement.h"
#include "ingame/main/news/DiscordButton.h"
#include "ingame/main/news/NewsReader.h"
#include "ingame/main/news/RecentNews.h"
#include "ingame/main/rankings/Top100s.h"
#include "ingame/main/rankings/TopTenCarousel.h"
#include "ingame/main/teamgroups/TeamManagement.h"
#include "ingame/main/infobox/Infobox.h"
#include "ingame/main/uploads/LobbyBackground.h"
#include "ingame/main/uploads/PictureUploads.h"
#include "ingame/main/user/UserInfo.h"
#include "platform/TintedPicture.h"
#include "platform/audio/SoundPlayer.h"
#include "singletons/FileManager.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"
#include "singletons/SoundManager.h"
#include "ui_MainPages.h"
#include "window/Banner.h"
#include "window/FrameControls.h"
#include "window/ScreenRegistry.h"
#include "window/StyleSheet.h"
#include "window/TextEntryBox.h"
#include "window/WidgetEvents.h"
#include "window/filedialog/FileDialogBorrower.h"

namespace {

// The shipped sounds are paired the other way round: the click is "sfx_mouse_over", the
// hover "sfx_mouse_click" (the battle pairs them the same way).
const QString sfx_mouse_click = QStringLiteral("sfx_mouse_over");
const QString sfx_mouse_over = QStringLiteral("sfx_mouse_click");

// The "menu_icons" sheet: 26 x 26 cells; navigation button i shows the cell at (26 i, 0).
constexpr int kMenuIconCell = 26;

User* loggedUser() { return services().loggedUser().current_user.get(); }

}  // namespace

MainPages::MainPages(FrameControls& frame, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::MainPages>()), _frame(frame) {
  ui->setupUi(this);
  setAttribute(Qt::WA_StyledBackground);
  SoundManager& sounds = services().soundManager();
  _mainTheme = sounds.newPlayer(this);
  _mainTheme->setObjectName(QStringLiteral("MainTheme"));
  _sfxPlayer = sounds.newPlayer(this);
  _sfxPlayer->setObjectName(QStringLiteral("SFXPlayer"));

  _clanPage = new ClanProfilePage(*this, ui->ClanProfile);
  ui->ClanProfileBox->addWidget(_clanPage);
  connect(_clanPage, &ClanProfilePage::pageWanted, ui->ClanProfile, &QWidget::show);
  connect(_clanPage, &ClanProfilePage::profileRequested, this, &MainPages::openProfile);

  _user = new UserInfo(*this, ui->RightPanel);
  ui->RightPanelBox->insertWidget(0, _user);
  _charactersPage = new CharactersPage(*this, *_user, ui->MidPanel);
  ui->Pages->addWidget(_charactersPage, 0, 0);
  _searchingBox = new SearchingBox(services().frameClock(), ui->Control);
  ui->ControlBox->addWidget(_searchingBox);
  _battlePage = new BattlePage(*this, *_searchingBox, ui->MidPanel);
  ui->Pages->addWidget(_battlePage, 0, 0);
  ui->MissionsPageBox->addWidget(newLobbyMissionsPage(_frame, *_charactersPage, ui->MissionsPage));
  _profilePage = new ProfilePage(*this, *ui->UserProfile);
  ui->UserProfileBox->addWidget(_profilePage);
  _titleManagement = new TitleManagement(*ui->TitleManagement);
  new TeamManagement(*ui->TeamManagement, *_user);
  _pages = {ui->HomePage, _charactersPage, _battlePage, ui->UserProfile, ui->ClanProfile, ui->MissionsPage};
  _news = new NewsReader(*this, *ui->HomePage);
  ui->HomePageBox->addWidget(_news);
  _recentNews = new RecentNews(ui->NewsInfo);
  ui->NewsInfoBox->addWidget(_recentNews);
  ui->NewsInfoBox->addWidget(new DiscordButton(ui->NewsInfo));
  _carousel = new TopTenCarousel(ui->Margin);
  ui->MarginBox->addWidget(_carousel);
  _top100s = new Top100s(*ui->Top100s);
  setUpUploads();

  for (int index = 0; index < kPageCount; ++index) {
    QPushButton* button = navigationButtons()[index];
    connect(button, &QPushButton::clicked, this, [this, index] { _on_Button_pressed(index); });
    WidgetEvents::onPointerEnter(button, [this, index] { _on_Button_entered(index); });
  }
  connect(ui->Logo, &QPushButton::clicked, this, &MainPages::_on_Logo_pressed);
  connect(ui->CharactersOK, &QPushButton::clicked, this, &MainPages::_on_3CharactersOK_pressed);
  connect(ui->PrivateErrorOK, &QPushButton::clicked, this, &MainPages::_on_PrivateErrorOK_pressed);
  connect(ui->TextBox, &TextEntryBox::sent, this, &MainPages::_on_TextBox_sent);
  connect(_user, &UserInfo::userpicPressed, this, &MainPages::_on_Userpic_pressed);
  connect(_user, &UserInfo::teamChanged, _charactersPage, &CharactersPage::update_characters_page);
  connect(_user, &UserInfo::characterPressed, _charactersPage, &CharactersPage::displayCharacter);
  connect(_profilePage, &ProfilePage::characterPressed, _charactersPage, &CharactersPage::displayCharacter);
  connect(_profilePage, &ProfilePage::nameLinkClicked, this, &MainPages::_on_Text_meta_clicked);
  connect(_profilePage, &ProfilePage::titleOptionsPressed, this, &MainPages::_on_TitleOptions_pressed);
  connect(_profilePage, &ProfilePage::clanPressed, this, &MainPages::showClan);
  connect(_profilePage, &ProfilePage::linkLookUpStarted, ui->Top100s, &QWidget::hide);
  routeToTextBox(_profilePage->searchField(), QStringLiteral("Username Search:"),
                 [this](const QString& text) { _profilePage->_on_SearchUser_text_entered(text); });
  connect(_news, &NewsReader::characterPressed, _charactersPage, &CharactersPage::displayCharacter);
  connect(_news, &NewsReader::skillPressed, _charactersPage, &CharactersPage::displaySkill);
  connect(_recentNews, &RecentNews::newsPressed, _news, &NewsReader::loadNewsID);
  connect(_carousel, &TopTenCarousel::entryPressed, this, &MainPages::openByName);
  connect(_carousel, &TopTenCarousel::topHundredPressed, _top100s, &Top100s::_on_LadderButton_pressed);
  connect(_top100s, &Top100s::entryPressed, this, &MainPages::openByName);
  Infobox& infobox = _charactersPage->infobox();
  connect(&infobox, &Infobox::manualLinkClicked, this, [this](const QString& link) { _frame.openGameManualAt(link); });
  connect(&infobox, &Infobox::missionLinkClicked, this, &MainPages::showMissionsPage);

  // The pages are ready before the root: the characters page shows its first character and
  // opens the home page.
  _charactersPage->ready();
  _news->ready();
  _recentNews->ready();
  _carousel->ready();
  _top100s->ready();
  // The poller asks at once whether a search or a match is still running.
  _battleSearchTick = new BattleSearchTick(*this, *_battlePage, this);

  setUpFrame();
  sounds.play(*_mainTheme, QStringLiteral("main_theme"));
  placePictures();
  update_interface_options();
  _frame.onInterfaceUpdate(this, [this] { update_interface_options(); });
  _user->ready();
  _charactersPage->update_characters_page();
  if (User* user = loggedUser()) {
    connect(user, &User::data_updated, this, &MainPages::_userinfo_updated);
    user->_update_data();
  }
  _frame._f5_set(false);
}

// The screen's nodes go with it: a reply still in flight finds its guard gone and is passed over.
MainPages::~MainPages() = default;

void MainPages::setUpFrame() {
  using Button = FrameControls::TopBarButton;
  _frame.setTopBarButtonShown(Button::Surrender, false);
  _frame.setTopBarButtonShown(Button::Missions, false);
  _frame.setAccountOptionsEnabled(true);
}

void MainPages::setUpUploads() {
  _fileDialog = new FileDialogBorrower(_frame.sharedFileDialog(), this);
  const ClientSettings& settings = services().settings();
  _uploads = new PictureUploads(*_fileDialog, {settings.maxPictureBytes, settings.maxPicturePixels}, this);
  connect(_profilePage, &ProfilePage::updateProfilePressed, _uploads, &PictureUploads::_on_UpdateProfile_pressed);
  connect(_clanPage, &ClanProfilePage::updateClanProfilePressed, _uploads,
          &PictureUploads::_on_UpdateClanProfile_pressed);
  connect(_uploads, &PictureUploads::userpicChanged, _user, &UserInfo::showUserpic);
  connect(_uploads, &PictureUploads::userpicChanged, _profilePage, &ProfilePage::showOwnUserpic);
  connect(_uploads, &PictureUploads::userVideoStopped, _user, &UserInfo::stopUserpicVideo);
  connect(_uploads, &PictureUploads::clanpicChanged, _clanPage, &ClanProfilePage::showClanpic);
  connect(_uploads, &PictureUploads::clanVideosStopped, _clanPage, &ClanProfilePage::stopClanVideos);
  connect(_uploads, &PictureUploads::clanVideosStopped, _profilePage, &ProfilePage::stopClanVideo);
  _background = new LobbyBackground(*ui->Background);
  _frame.onSelectionBackgroundUpdated(_background, [this] { _background->selection_bg_updated(); });
}

void MainPages::placePictures() {
  FileManager& files = services().fileManager();
  _background->selection_bg_updated();
  Banner::show(*ui->Banner);
  const std::optional<QImage> cardBackground = files.loadTextureAsset(QStringLiteral("playercard_bg"));
  const std::optional<QImage> cardRenders = files.loadTextureAsset(QStringLiteral("playercard_renders"));
  _profilePage->setCardPictures(cardBackground.value_or(QImage()), cardRenders.value_or(QImage()));
  if (const std::optional<QImage> banners = files.loadTextureAsset(QStringLiteral("battle_banners"))) {
    _battlePage->setBanners(*banners);
  }
  if (const std::optional<QImage> icons = files.loadTextureAsset(QStringLiteral("menu_icons"))) {
    for (int i = 0; i < kPageCount; ++i) _menuIcons.append(icons->copy(kMenuIconCell * i, 0, kMenuIconCell, kMenuIconCell));
  }
}

void MainPages::update_interface_options() {
  const InterfaceColors colors = services().optionsStore().interfaceColors();
  // The same colours again leave the lobby as it is, without restyling every node.
  const QString sheet = StyleSheet::lobby(colors);
  if (sheet != styleSheet()) setStyleSheet(sheet);
  for (int i = 0; i < _menuIcons.size(); ++i) {
    navigationButtons()[i]->setIcon(QPixmap::fromImage(tinted(_menuIcons[i], colors.titles)));
  }
}

QList<QPushButton*> MainPages::navigationButtons() const {
  return {ui->Homepage, ui->Characters, ui->Battle, ui->Social, ui->Clans, ui->Missions};
}

QString MainPages::currentTeam() const { return _user->teamString(); }

void MainPages::playClickSound() { services().soundManager().play(*_sfxPlayer, sfx_mouse_click); }

void MainPages::playHoverSound() { services().soundManager().play(*_sfxPlayer, sfx_mouse_over); }

void MainPages::_on_Button_entered(int /*index*/) { playHoverSound(); }

void MainPages::_on_Button_pressed(int index) {
  playClickSound();
  for (int page = 0; page < kPageCount; ++page) {
    _pages[page]->setVisible(page == index && _pages[page]->isHidden());
  }
  if (index == kClanProfile) _clanPage->openedByLobby();
}

void MainPages::openProfile(const QString& name) {
  _on_Logo_pressed();
  ui->UserProfile->show();
  _profilePage->_load_from_username(name);
}

void MainPages::_on_Logo_pressed() {
  playClickSound();
  for (QWidget* page : _pages) page->hide();
}

void MainPages::showNeed3Characters() { ui->Need3Characters->show(); }

void MainPages::prompt_private_error() { ui->WrongPrivate->show(); }

void MainPages::_on_3CharactersOK_pressed() {
  playClickSound();
  ui->Need3Characters->hide();
}

void MainPages::_on_PrivateErrorOK_pressed() { ui->WrongPrivate->hide(); }

void MainPages::_on_Userpic_pressed() {
  _on_Logo_pressed();
  ui->UserProfile->show();
  _profilePage->loadUser(services().loggedUser().current_user);
}

void MainPages::_userinfo_updated() {
  _user->ready(true);
  _profilePage->loadUser(services().loggedUser().current_user);
}

// A name link opens that player's profile, unless it names the player shown (letter case counts).
void MainPages::_on_Text_meta_clicked(const QString& link) {
  const std::shared_ptr<User>& shown = _profilePage->current_user_profile();
  if (shown && shown->getName() != link) _profilePage->_load_from_username(link);
}

void MainPages::_on_TitleOptions_pressed() { _titleManagement->_open(); }

void MainPages::showClan(const std::shared_ptr<Clan>& clan) {
  _on_Logo_pressed();
  ui->ClanProfile->show();
  if (clan) _clanPage->loadClan(clan);
}

void MainPages::openByName(const QString& name, bool clan) {
  ui->Top100s->hide();
  if (!clan) {
    openProfile(name);
    return;
  }
  _on_Logo_pressed();
  ui->ClanProfile->show();
  _clanPage->_on_SearchClan_text_entered(name);
}

void MainPages::showMissionsPage() {
  _on_Logo_pressed();
  ui->MissionsPage->show();
}

void MainPages::routeToTextBox(QLineEdit* field, const QString& caption,
                               std::function<void(const QString& text)> onSend) {
  _textBoxRoutes.insert(field, std::move(onSend));
  WidgetEvents::onFocusIn(field, [this, field, caption] { ui->TextBox->open(field, caption); });
}

void MainPages::_on_TextBox_sent(QLineEdit* field, const QString& /*caption*/) {
  ui->TextBox->forget();
  const auto route = _textBoxRoutes.constFind(field);
  if (route != _textBoxRoutes.constEnd() && route.value()) route.value()(field->text());
}

void MainPages::openBattleScreen() { _frame.openScreen(screen_ids::kBattle); }
