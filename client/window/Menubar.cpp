/*
 * Builds the run's window, swaps the screen shown in it and routes top bar buttons, hot keys and
 * panel signals to one set of handlers. A click arrives through the connections made in
 * connectControls, a key through the application event filter and _input, and both lead to the
 * same handlers. These hide other panels as they show their own. changeScreen does the swap of
 * screens: _screen is the live widget and _screenId the id that F5 builds again. The constructor
 * has to make the panels before it marks and connects them, since both steps use their pointers.
 */
#include "window/Menubar.h"

#include <QApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QWindow>

#include "data/characters/Characters.h"
#include "data/manual/ManualItems.h"
#include "data/options/OptionsStore.h"
#include "data/skills/Skills.h"
#include "data/users/User.h"
#include "platform/FrameClock.h"
#include "platform/RichText.h"
#include "singletons/FileManager.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"
#include "ui_ExitGame.h"
#include "ui_Menubar.h"
#include "window/Banner.h"
#include "window/Cursors.h"
#include "window/ExitGame.h"
#include "window/FocusScope.h"
#include "window/manual/GameManual.h"
#include "window/HotKeys.h"
#include "window/MissionsListBar.h"
#include "window/StyleSheet.h"
#include "window/filedialog/SharedFileDialog.h"
#include "window/options/ConfirmOptions.h"
#include "window/options/Options.h"
#include "window/options/account/AccountDialogs.h"
#include "window/scripts/TopBar.h"
#include "window/scripts/ui_TopBar.h"

namespace {

// The manual items that hold the outside addresses once the catalog is in.
constexpr qint64 kDiscordItem = 21;
constexpr qint64 kForumItem = 22;

const QString kBattleScreen = QStringLiteral("BattleScene");

void useInterfaceFont() {
  const QFont font(QString::fromLatin1(StyleSheet::kFontFamily));
  if (QFontInfo(font).family() != font.family()) qWarning() << "The font" << font.family() << "is not installed";
  QApplication::setFont(font);
}

// Reads the panel's own hidden flag, not isVisible(): a panel that was not hidden itself counts as
// shown even while the whole window is hidden.
bool shown(const QWidget* panel) { return !panel->isHidden(); }

// Takes the keyboard focus from inside a widget about to go away, so that the window does not
// hand it on to the next field, whose focus would open the screen's text-entry box.
void dropFocusFrom(const QWidget* leaving) {
  QWidget* focused = QApplication::focusWidget();
  if (focused != nullptr && (focused == leaving || leaving->isAncestorOf(focused))) focused->clearFocus();
}

}  // namespace

Menubar::Menubar(ScreenRegistry screens, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      ui(std::make_unique<Ui::Menubar>()),
      _cursors(std::make_unique<Cursors>()),
      _screens(std::move(screens)) {
  useInterfaceFont();
  StyleSheet::apply(StyleSheet::Colors{});
  ui->setupUi(this);
  ui->FileDialog->setAttribute(Qt::WA_StyledBackground);
  // The window keeps the size the options choose: the screen and the panels fit themselves
  // into it, whatever they show.
  ui->MenubarLayout->setSizeConstraint(QLayout::SetNoConstraint);
  // The size comes before the move, because centring uses rect(). At 1168 by 730 its centre is
  // (583, 364); on an available area of 1920 by 1040 starting at (0, 0), whose centre is (959,
  // 519), the window lands at (376, 155).
  resize(kDefaultWidth, kDefaultHeight);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());

  // The top bar and the panels with classes of their own are made here: a generated form
  // cannot hold a member named like its class ("GameManual* GameManual").
  _topBar = new TopBar(ui->Screen);
  ui->ScreenLayout->addWidget(_topBar, 0, 0);
  // Stacked from the bottom: the later a panel, the higher it lies.
  _gameManual = addPanel(new GameManual(ui->Menus), ui->Surrender);
  // Each of these calls slips its panel directly under Surrender and so above the ones slipped
  // there before: manual, missions, options, confirmation, from low to high. Changing the order of
  // the calls changes what covers what.
  _missionsListBar = addPanel(new MissionsListBar(ui->Menus), ui->Surrender);
  _options = addPanel(new Options(ui->Menus), ui->Surrender);
  _confirmOptions = addPanel(new ConfirmOptions(*_options, ui->Menus), ui->Surrender);
  _exitGame = addPanel(new ExitGame(ui->Menus), ui->ResetAccount);
  account_dialogs::attach(*_options, *ui->ResetAccount, *ui->PasswordChanged);

  _fileDialog = new SharedFileDialog(*ui->FileDialog, *ui->CenterContainer);
  _options->setFileDialog(_fileDialog);

  FocusScope::mark(ui->ScreenHost);
  for (QWidget* panel : std::initializer_list<QWidget*>{_gameManual, _missionsListBar, _options, _confirmOptions,
                                                        _exitGame, ui->Surrender, ui->ResetAccount,
                                                        ui->PasswordChanged, ui->FileDialog}) {
    FocusScope::mark(panel);
    FocusScope::keyboardOnlyButtons(panel);
  }
  for (QWidget* dialog : std::initializer_list<QWidget*>{_confirmOptions, _exitGame, ui->Surrender, ui->ResetAccount,
                                                         ui->PasswordChanged}) {
    dialog->setProperty("dimsBelow", true);
  }

  // The buttons start enabled: a flag's starting value does not run its setter, and no
  // screen ever sets f2_blocked, so Surrender would stay disabled for good.
  connectControls();

  // Installed on the application, as key events go first to the QWindow behind this widget, which
  // a filter on the widget itself would not see.
  qApp->installEventFilter(this);
  waitForSurrenderBanner();
  // The window holds the keyboard until the player moves it: getting the keyboard back must
  // not put it into a field, whose focus opens the screen's text-entry box.
  setFocus(Qt::OtherFocusReason);
}

// The screen is deleted here, while the form and the registry still exist; left to the QWidget
// destructor, it would outlive the members of the frame it was given.
Menubar::~Menubar() {
  qApp->removeEventFilter(this);
  delete _screen;
}

// The panel has to be a sibling of below, as stackUnder works only between children of one parent.
// The panels share one grid cell and so overlap, and the stacking decides which is on top. The
// concrete type is returned so the members need no cast.
template <class PanelWidget>
PanelWidget* Menubar::addPanel(PanelWidget* panel, QWidget* below) {
  ui->MenusLayout->addWidget(panel, 0, 0, Qt::AlignCenter);
  panel->stackUnder(below);
  panel->hide();
  return panel;
}

void Menubar::connectControls() {
  Ui::TopBar& bar = _topBar->widgets();
  connect(bar.MenuButton, &QAbstractButton::clicked, this, &Menubar::_on_MenuButton_pressed);
  connect(bar.GameManual, &QAbstractButton::clicked, this, &Menubar::_on_GameManual_pressed);
  connect(bar.Surrender, &QAbstractButton::clicked, this, &Menubar::_on_Surrender_pressed);
  connect(bar.Missions, &QAbstractButton::clicked, this, &Menubar::_on_Missions_pressed);
  connect(bar.Refresh, &QAbstractButton::clicked, this, &Menubar::_on_Refresh_pressed);
  connect(bar.Close, &QAbstractButton::clicked, this, &Menubar::_on_Close_pressed);
  connect(bar.Forum, &QAbstractButton::clicked, this, &Menubar::_on_Forum_pressed);
  connect(bar.Discord, &QAbstractButton::clicked, this, &Menubar::_on_Discord_pressed);
  connect(ui->SurrenderYes, &QAbstractButton::clicked, this, &Menubar::_on_SurrenderYes_pressed);
  connect(ui->SurrenderNo, &QAbstractButton::clicked, this, &Menubar::_on_SurrenderNo_pressed);
  Ui::ExitGame& quit = _exitGame->widgets();
  connect(quit.Yes, &QAbstractButton::clicked, this, &Menubar::_on_Yes_pressed);
  connect(quit.No, &QAbstractButton::clicked, this, &Menubar::_on_No_pressed);
  connect(quit.Logout, &QAbstractButton::clicked, this, &Menubar::_on_Logout_pressed);
  // _f1_blocked starts true, so the F1 key does nothing until the manual reports that it is ready.
  connect(_gameManual, &GameManual::readied, this, [this] { _f1_set(false); });
  connect(_gameManual, &GameManual::openRequested, this, &Menubar::_on_GameManual_pressed);
  connect(_gameManual, &GameManual::missionRequested, this, &Menubar::_on_Missions_pressed);
  // One main panel at a time: the options hide the others as they open.
  connect(_options, &Options::opening, this, [this] { hidePanels({_exitGame, ui->Surrender, _gameManual, _missionsListBar}); });
  connect(_missionsListBar, &MissionsListBar::refreshed, this, &Menubar::_on_Missions_pressed_done);
  connect(_fileDialog, &SharedFileDialog::popup_hide, this, &Menubar::_on_FileDialog_popup_hide);
}

// Screens

void Menubar::changeScreen(const QString& id) {
  const ScreenRegistry::Maker* make = _screens.find(id);
  if (make == nullptr) {
    qWarning().noquote() << "No screen is registered as" << id;
    return;
  }
  if (_screen != nullptr) {
    // Has to come before hide(), since hiding a focused widget is what makes Qt look for the next
    // one to focus.
    dropFocusFrom(_screen);
    _screen->hide();
    ui->ScreenHostLayout->removeWidget(_screen);
    _screen->deleteLater();
  }
  // On F5, id is a reference to _screenId itself, so this assigns the string to itself, which
  // QString allows. It is set before the maker runs, so it already names the new screen while
  // _screen still points at the old one.
  _screenId = id;
  _screen = (*make)(*this, ui->ScreenHost);
  ui->ScreenHostLayout->addWidget(_screen);
  _screen->show();
}

// What the screens ask of the frame

void Menubar::setTopBarButtonShown(TopBarButton button, bool shown) {
  Ui::TopBar& bar = _topBar->widgets();
  // A TopBarButton value without a case would leave this null for the setVisible below, so a new
  // value needs a case too.
  QWidget* widget = nullptr;
  switch (button) {
    case TopBarButton::GameManual: widget = bar.GameManual; break;
    case TopBarButton::Surrender: widget = bar.Surrender; break;
    case TopBarButton::Refresh: widget = bar.Refresh; break;
    case TopBarButton::Missions: widget = bar.Missions; break;
  }
  widget->setVisible(shown);
}

void Menubar::openPanel(Panel panel) {
  switch (panel) {
    case Panel::Options: _on_MenuButton_pressed(); break;
    case Panel::GameManual: _on_GameManual_pressed(); break;
    case Panel::Missions: _on_Missions_pressed(); break;
  }
}

void Menubar::closeOptions() {
  // The handler toggles, so calling it with the options closed would open them.
  if (shown(_options)) _on_MenuButton_pressed();
}

QMetaObject::Connection Menubar::onMissionLink(QObject* receiver, std::function<void(const QString& code)> onLink) {
  // The receiver is the connection's context: when a listening screen is deleted, Qt drops the
  // connection, so screens need not disconnect. The two methods below work the same way.
  return connect(_missionsListBar, &MissionsListBar::lobbyLinkPressed, receiver, std::move(onLink));
}

QMetaObject::Connection Menubar::onInterfaceUpdate(QObject* receiver, std::function<void()> onUpdate) {
  return connect(_options, &Options::UIUpdate, receiver, std::move(onUpdate));
}

QMetaObject::Connection Menubar::onSelectionBackgroundUpdated(QObject* receiver, std::function<void()> onUpdated) {
  return connect(_options, &Options::selection_bg_updated, receiver, std::move(onUpdated));
}

// The missions panel's rank box is filled when the manual readies, once per run.
void Menubar::readyGameManual() {
  _gameManual->ready();
  _missionsListBar->ready();
}

void Menubar::openGameManualAt(const QString& link) {
  if (_gameManual->followLink(link)) _on_GameManual_pressed();
}

void Menubar::refreshQuitBanner() { _exitGame->finished_loading(); }

void Menubar::readyOptions() {
  _options->set_can_open(true);
  _options->ready();
}

void Menubar::setAccountOptionsEnabled(bool enabled) {
  if (enabled) _options->enable_account_options();
  else _options->disable_account_options();
}

// Goes by the objectName the screen widget carries, not by _screenId. A battle screen with another
// object name could not open the surrender panel by F2 or by the button.
bool Menubar::battleIsCurrent() const { return _screen != nullptr && _screen->objectName() == kBattleScreen; }

// Flags

void Menubar::_f1_set(bool value) {
  // Flag and button change together: the button's disabled state stops clicks, while the flag
  // stops the F1 key, which does not pass through the button.
  _f1_blocked = value;
  _topBar->widgets().GameManual->setDisabled(value);
}

void Menubar::_f2_set(bool value) {
  _f2_blocked = value;
  _topBar->widgets().Surrender->setDisabled(value);
}

void Menubar::_f5_set(bool value) {
  _f5_blocked = value;
  _topBar->widgets().Refresh->setDisabled(value);
}

// Hot keys

bool Menubar::eventFilter(QObject* watched, QEvent* event) {
  // The window sees each key event once, before any widget of it does.
  const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
  if (key && watched == windowHandle()) _input(*static_cast<QKeyEvent*>(event));
  return QWidget::eventFilter(watched, event);
}

void Menubar::_input(const QKeyEvent& event) {
  const QString action = HotKeys::actionFor(event);
  if (action == HotKeys::kEsc) {
    bool hidSome = false;
    const std::initializer_list<QWidget*> escRow = {ui->FileDialog, _exitGame,         _options,
                                                    _gameManual,    ui->Surrender,     ui->ResetAccount,
                                                    ui->PasswordChanged};
    for (QWidget* panel : escRow) {
      if (!shown(panel)) continue;
      // The file dialog is closed itself, so its borrower hears of it.
      if (panel == ui->FileDialog) _fileDialog->close();
      else panel->hide();
      hidSome = true;
    }
    // Esc closes every listed panel that is open in one go. Only if none was does it turn to the
    // options, so one press does not do both.
    if (!hidSome) _on_MenuButton_pressed();
  } else if (action == HotKeys::kF1) {
    if (_f1_blocked) return;
    if (shown(_gameManual)) _gameManual->hide();
    else _on_GameManual_pressed();
  } else if (action == HotKeys::kF2) {
    if (shown(ui->Surrender)) ui->Surrender->hide();
    else _on_Surrender_pressed();
  } else if (action == HotKeys::kF4) {
    if (shown(_exitGame)) _exitGame->hide();
    else _on_Close_pressed();
  } else if (action == HotKeys::kF5) {
    _on_F5_pressed();
  }
}

// The keyboard

bool Menubar::focusNextPrevChild(bool next) {
  // With no scope Qt's own order applies. Inside a scope the answer is true even when there is no
  // target, so that the focus is not carried out of the panel.
  QWidget* scope = FocusScope::current(this);
  if (scope == nullptr) return QWidget::focusNextPrevChild(next);
  if (QWidget* target = FocusScope::next(scope, QApplication::focusWidget(), next)) {
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  }
  return true;
}

void Menubar::keyPressEvent(QKeyEvent* event) {
  // Enter gets here when the focused widget has not accepted it. A held key goes to the base
  // class, so the button is clicked once per press and not at each repeat.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!enter || event->isAutoRepeat()) {
    QWidget::keyPressEvent(event);
    return;
  }
  // A focused push button wins; the scope's default counts only when the focus is elsewhere, for
  // example in a text field or on the window itself. A disabled button is not clicked, but the
  // event is accepted all the same.
  auto* focusedButton = qobject_cast<QPushButton*>(QApplication::focusWidget());
  QPushButton* pressed = focusedButton;
  if (pressed == nullptr) {
    QWidget* scope = FocusScope::current(this);
    pressed = scope != nullptr ? FocusScope::defaultButton(scope) : nullptr;
  }
  if (pressed != nullptr && pressed->isEnabled()) pressed->click();
  event->accept();
}

// Main panels

void Menubar::hidePanels(std::initializer_list<QWidget*> panels) {
  for (QWidget* panel : panels) panel->hide();
}

// No hidePanels here: the options panel decides whether it opens or closes, and its opening
// signal, connected in connectControls, hides the others.
void Menubar::_on_MenuButton_pressed() { _options->_on_MenuButton_pressed(); }

void Menubar::_on_GameManual_pressed() {
  hidePanels({_exitGame, _options, ui->Surrender, _missionsListBar});
  _gameManual->show();
}

void Menubar::_on_Missions_pressed() {
  LoggedUser& session = services().loggedUser();
  if (session.current_user == nullptr) return;
  User* user = session.current_user.get();
  // The connection is asked for at each press, so UniqueConnection is needed: without it three
  // presses would leave three connections and three rebuilds per signal. It is made before the
  // request, so an answer given at once is not missed. From there the chain runs over
  // _missions_updated and refreshed to _on_Missions_pressed_done, which shows the panel.
  connect(user, &User::cnmupdated, _missionsListBar, &MissionsListBar::_missions_updated, Qt::UniqueConnection);
  user->_update_chars_missions();
}

void Menubar::_on_Missions_pressed_done() {
  hidePanels({_exitGame, _options, ui->Surrender, _gameManual});
  _missionsListBar->show();
}

void Menubar::_on_Surrender_pressed() {
  if (!battleIsCurrent()) return;
  hidePanels({_exitGame, _options, _gameManual, _missionsListBar});
  // Toggles the panel, which is why it is missing from the list above: hidden there first, it
  // would open at every press and could not be closed this way.
  ui->Surrender->setVisible(ui->Surrender->isHidden());
}

void Menubar::_on_SurrenderYes_pressed() {
  emit surrender_pressed();
  hidePanels({_exitGame, _options, ui->Surrender, _gameManual, _missionsListBar});
}

void Menubar::_on_SurrenderNo_pressed() { hidePanels({_exitGame, _options, ui->Surrender, _gameManual, _missionsListBar}); }

// The banner keeps no room until its picture is there.
void Menubar::waitForSurrenderBanner() {
  ui->Banner->hide();
  if (Banner::show(*ui->Banner)) {
    ui->Banner->show();
    return;
  }
  FrameClock& clock = services().frameClock();
  connect(&clock, &FrameClock::tick, this, [this, &clock] {
    if (!Banner::show(*ui->Banner)) return;
    ui->Banner->show();
    // Cuts every connection from tick to this window, not just this lambda's; another tick handler
    // added with this window as receiver would be dropped as well.
    disconnect(&clock, &FrameClock::tick, this, nullptr);
  });
}

void Menubar::_on_F5_pressed() {
  if (_f5_blocked || _screenId.isEmpty()) return;
  changeScreen(_screenId);
}

// Quit dialog

void Menubar::_on_Close_pressed() {
  _fileDialog->close();
  _exitGame->show();
  hidePanels({_options, _confirmOptions, _gameManual, ui->Surrender, ui->ResetAccount, ui->PasswordChanged});
  _exitGame->showLogout(services().loggedUser().current_user != nullptr);
}

void Menubar::_on_Yes_pressed() {
  GlobalServices& globals = services();
  globals.fileManager().startRemoveTemp();
  globals.characters().FreeAll();
  globals.skills().FreeAll();
  // Deleted at once and not by deleteLater, as the click comes from the quit dialog and not from
  // the screen. _screen is a QPointer, so it turns null here and the delete in the destructor does
  // nothing.
  delete _screen;
  hide();
  QCoreApplication::quit();
}

void Menubar::_on_No_pressed() { _exitGame->hide(); }

void Menubar::_on_Logout_pressed() {
  dropFocusFrom(_exitGame);
  _exitGame->hide();
  GlobalServices& globals = services();
  if (globals.loggedUser().current_user != nullptr) {
    globals.loggedUser().logout();
    // Changed before save(), so that the saved options have it switched off.
    globals.optionsStore().setAutologin(false);
    globals.optionsStore().save();
    openLoginScreen();
  }
}

// Outside links

void Menubar::_on_Forum_pressed() { openOutsideLink(kForumItem, services().settings().forumUrl); }

void Menubar::_on_Discord_pressed() { openOutsideLink(kDiscordItem, services().settings().discordUrl); }

// Before the log-in screen shows the Game manual button the catalog may not be in: the
// settings give the address until then.
void Menubar::openOutsideLink(qint64 manualItem, const QString& settingLink) {
  QString link = settingLink;
  // A visible manual button serves as the sign that the catalog is in. The manual item's
  // description is then the address, trimmed of surrounding white space; if the item is missing,
  // there is no return to the settings address.
  if (shown(_topBar->widgets().GameManual)) {
    const ManualItem* item = services().manualItems().getManualItem(wire::Json(manualItem));
    link = item != nullptr ? item->getDescription().trimmed() : QString();
  }
  if (!RichText::isOutsideLink(link)) {
    qWarning().noquote() << "Not opened, not a web address:" << link;
    return;
  }
  QDesktopServices::openUrl(QUrl(link));
}

void Menubar::_on_FileDialog_popup_hide() { _fileDialog->hideOverlay(); }

