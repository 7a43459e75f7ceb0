/*
 * Runs one match on screen, from the loading overlay to the way back to the lobby. The constructor
 * builds and connects the widgets and starts both profiles; once the gate has passed, startMatch
 * shows the held state, and later turns come in through update_state, which sets up the own or the
 * opponent's side. Choices gather in _turn until pass_turn sends them, and on_pass_turn decides by
 * the reply whether the match ends, a newer state is shown or the sent turn comes back. _leaving
 * is set by whichever way out comes first and blocks the other.
 */
#include "ingame/battle/BattleScene.h"

#include <QDateTime>
#include <QLabel>
#include <QMouseEvent>
#include <QLayout>
#include <QPushButton>
#include <QTimer>

#include "data/characters/Character.h"
#include "data/characters/Characters.h"
#include "data/options/OptionsStore.h"
#include "data/ranks/Ranks.h"
#include "data/users/User.h"
#include "ingame/battle/BattleColours.h"
#include "ingame/battle/BattleSlots.h"
#include "ingame/battle/BattleSounds.h"
#include "ingame/battle/BattleStateCheck.h"
#include "ingame/battle/BattleTextEntry.h"
#include "ingame/battle/EndReply.h"
#include "ingame/battle/EnergyCounters.h"
#include "ingame/battle/LoadingGate.h"
#include "ingame/battle/TurnClock.h"
#include "ingame/battle/TurnManager.h"
#include "ingame/battle/chat/Chat.h"
#include "ingame/battle/end/MatchEnd.h"
#include "ingame/battle/infobox/BattleInfobox.h"
#include "ingame/battle/panels/EffectsHold.h"
#include "ingame/battle/panels/EnemyCharacterPanel.h"
#include "ingame/battle/panels/UserCharacterPanel.h"
#include "ingame/battle/profiles/EnemyProfile.h"
#include "ingame/battle/profiles/UserProfile.h"
#include "ingame/battle/turn/Menus.h"
#include "ingame/battle/turn/ReuseActions.h"
#include "ingame/battle/turn/SkillTargeting.h"
#include "ingame/main/battle/SearchRequests.h"
#include "singletons/BattleManager.h"
#include "singletons/FileManager.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"
#include "singletons/Requests.h"
#include "ui_BattleScene.h"
#include "window/FrameControls.h"
#include "window/ScreenRegistry.h"
#include "window/TextEntryBox.h"
#include "wire/CompactJson.h"
#include "wire/Fields.h"

namespace {

using Step = LoadingGate::Step;

const QString kSurrenderPath = QStringLiteral("battle/classes/surrender/");
const QString kActPath = QStringLiteral("battle/classes/act/");
// The wait between the end of a match and the lobby.
constexpr int kResultSeconds = 2;
// The wait before a surrender that got no reply is sent again.
constexpr int kSurrenderRetryMs = 1000;
// buildTeam turns away a character record with fewer base skills than this before it hands any
// panel its character.
constexpr int kBaseSkills = 4;

const QString kTurnLabelStyle = QStringLiteral("#READY { color: %1; }");

// Seconds of the turn gone by the state's own times; the client's clock stands in for a
// missing server time.
double elapsedInTurn(const wire::Json& state) {
  // A missing turnStartTime falls back to now, so the turn counts as just begun with 0 seconds
  // gone. With matchServerTime 1030 and turnStartTime 1000 the result is 30.
  const long long now = wire::wholeOr(state, "matchServerTime", QDateTime::currentSecsSinceEpoch());
  return double(now - wire::wholeOr(state, "turnStartTime", now));
}

// The server answers a turn it took with the match state.
bool turnTaken(const QString& reply) {
  const wire::Json state = wire::parse(reply.toStdString());
  return state.is_object() && state.contains("users_state");
}

// Gives a whole number as JSON text, so 42 becomes "42". Null stands for a value that is not
// whole, and pass_turn then leaves the match fields out of its request.
wire::Json wholeText(const wire::Json& value) {
  const std::optional<long long> whole = wire::toWhole(value);
  return whole ? wire::Json(std::to_string(*whole)) : wire::Json(nullptr);
}

}  // namespace

BattleScene::BattleScene(FrameControls& frame, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::BattleScene>()), _frame(frame) {
  ui->setupUi(this);
  _clock = new TurnClock(*ui->Timer, services().frameClock(), this);
  _turnManager = new TurnManager(*_clock, this);
  _counters = new EnergyCounters(ui->TurnManager);
  ui->VBox->addWidget(_counters);
  _surrenderPending = new QLabel(QString::fromLatin1(kSurrenderPendingText), ui->TurnManager);
  _surrenderPending->setObjectName(QStringLiteral("SurrenderPending"));
  _surrenderPending->setAlignment(Qt::AlignCenter);
  _surrenderPending->hide();
  ui->VBox->addWidget(_surrenderPending);
  _turnNotSent = new QLabel(QString::fromLatin1(kTurnNotSentText), ui->TurnManager);
  _turnNotSent->setObjectName(QStringLiteral("TurnNotSent"));
  _turnNotSent->setAlignment(Qt::AlignCenter);
  _turnNotSent->hide();
  ui->VBox->addWidget(_turnNotSent);
  _userProfile = new UserProfile(ui->TopContent);
  ui->TopBar->insertWidget(0, _userProfile, 1);
  _enemyProfile = new EnemyProfile(ui->TopContent);
  ui->TopBar->addWidget(_enemyProfile, 1);
  _infobox = new BattleInfobox(frame, ui->BottomContent);
  ui->BottomLayout->addWidget(_infobox, 1);
  _chat = new Chat(ui->BottomContent);
  ui->BottomLayout->addWidget(_chat, 1);
  _sounds = new BattleSounds(this);
  auto* textBox = new TextEntryBox(this);
  textBox->setObjectName(QStringLiteral("TextBox"));
  // The text box, the end layer and the menus all go into cell 0, 0 of the root layout, so they
  // lie over one another and not side by side.
  ui->RootLayout->addWidget(textBox, 0, 0);
  new BattleTextEntry(*textBox, *_chat, this);
  _gate = new LoadingGate(this);
  _end = new MatchEnd(*this, this);
  ui->RootLayout->addWidget(&_end->layer(), 0, 0);
  _end->layer().stackUnder(ui->Overlay);
  _loadingTimer = new QTimer(this);
  _loadingTimer->setObjectName(QStringLiteral("LoadingTimer"));
  _loadingTimer->setSingleShot(true);
  // Deep navy under everything until the background picture is there; white texts.
  setStyleSheet(QStringLiteral("#BackgroundImage { background-color: #0b1622; } QLabel { color: #ffffff; }"
                              " #READY { font-size: 22px; font-weight: bold; }"));
  // The turn's controls keep their room while hidden, so the teams stay put from turn to turn.
  for (QWidget* control : {static_cast<QWidget*>(ui->ExchangeChakra), static_cast<QWidget*>(_counters)}) {
    QSizePolicy policy = control->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    control->setSizePolicy(policy);
  }
  ui->Overlay->setStyleSheet(QStringLiteral("#Overlay { background-color: #0b1622; }"
                                            " #OverlayImage { color: white; font-size: 28px; font-weight: bold; }"));
  auto* effectsHold = new EffectsHold(*this, this);
  for (int slot = 0; slot < battle_slots::kPanels; ++slot) {
    auto* team = slot < 3 ? ui->UserTeam : ui->EnemyTeam;
    if (slot < 3) {
      _panels[slot] = _ownPanels[slot] = new UserCharacterPanel(team);
    } else {
      _panels[slot] = new EnemyCharacterPanel(team);
    }
    // The names repeat in the two teams: slot 4 is the opponent's second panel and becomes
    // Character2, as 4 % 3 + 1 is 2. A lookup by name has to start from the team's own widget.
    _panels[slot]->setObjectName(QStringLiteral("Character%1").arg(slot % 3 + 1));
    team->layout()->addWidget(_panels[slot]);
    effectsHold->follow(*_panels[slot]);
    // The slot is captured by value, since the loop variable is gone by the time a face is
    // pressed.
    connect(_panels[slot], &CharacterPanel::facePressed, this, [this, slot] { _on_Facepic_pressed(slot); });
  }
  // Made after the loop because it is handed the filled panel arrays. It and the menus are given
  // the same _turn that pass_turn later sends.
  _targeting = new SkillTargeting(_panels, _ownPanels, _turn, *_sounds, this);
  _menus = new Menus(_turn, this);
  ui->RootLayout->addWidget(_menus, 0, 0);
  connect(_targeting, &SkillTargeting::poolChanged, this, &BattleScene::update_chakra);
  // A pool change in the menus goes to the targeting and not straight to the counters;
  // update_chakra listens to the targeting alone.
  connect(_menus, &Menus::poolChanged, _targeting, &SkillTargeting::update_skills_chakra_canuse);
  connect(_menus, &Menus::turnConfirmed, this, &BattleScene::pass_turn);
  connect(_targeting, &SkillTargeting::skillShown, _infobox, &BattleInfobox::infoSkill);
  connect(_infobox, &BattleInfobox::clicked, this, &BattleScene::playClick);
  connect(_userProfile, &ProfileBox::pressed, this, [this] { _on_Userpic_pressed(0); });
  connect(_enemyProfile, &ProfileBox::pressed, this, [this] { _on_Userpic_pressed(1); });
  // Both loaded signals are connected before startProfiles runs, so a profile that is ready at
  // once inside init is still heard.
  connect(_userProfile, &ProfileBox::loaded, this, &BattleScene::_on_UserProfile_loaded);
  connect(_enemyProfile, &ProfileBox::loaded, this, &BattleScene::_on_EnemyProfile_loaded);
  connect(_enemyProfile, &EnemyProfile::enemyNameShown, _end, &MatchEnd::setOpponentName);
  // Presses on this widget reach the scene through eventFilter, not through a clicked signal.
  ui->PressWhenReady->installEventFilter(this);
  ui->PressWhenReady->setCursor(Qt::PointingHandCursor);
  connect(_turnManager, &TurnManager::newTurn, this, &BattleScene::update_state);
  connect(_turnManager, &TurnManager::chatChanged, _chat, &Chat::updateChat);
  connect(_chat, &Chat::messageSent, _end, &MatchEnd::winIfNamed);
  connect(_chat, &Chat::userpicPressed, this, &BattleScene::_on_Userpic_pressed);
  connect(_turnManager, &TurnManager::matchEnded, this, &BattleScene::matchEnded);
  // The scene listens to its own signal, so an end found by the turn manager, in a turn reply or
  // in a surrender reply takes one path.
  connect(this, &BattleScene::matchEnded, this, &BattleScene::onMatchEnded);
  connect(_end, &MatchEnd::resultShown, this, &BattleScene::onResultShown);
  connect(_end, &MatchEnd::confirmed, this, &BattleScene::leaveAfterTheEnd);
  // Queued: a clock set to 0 while a state is applied passes the turn once the state is shown.
  connect(_clock, &TurnClock::expired, this, &BattleScene::_on_Timer_timeout, Qt::QueuedConnection);
  connect(_gate, &LoadingGate::passed, this, &BattleScene::startMatch);
  connect(_loadingTimer, &QTimer::timeout, this, &BattleScene::_on_LoadingTimer_timeout);
  connect(ui->ExchangeChakra, &QPushButton::clicked, this, &BattleScene::_on_Exchange_Chakra_pressed);

  // Opening.
  connect(&services().optionsStore(), &OptionsStore::changed, this, &BattleScene::_on_options_changed);
  setUpFrame();
  if (services().optionsStore().record().value("defaultMuted", false) == true) _chat->_on_Silence_pressed();
  _sounds->play(BattleSounds::Sound::Enter);
  _sounds->playTheme();
  BattleManager& battle = services().battleManager();
  battle.set_during_match(true);
  showPictures();
  // Checked before a profile or panel reads the state. On either early return below, the profiles
  // and the loading timer are not started, so startMatch is not reached.
  if (!battle_state::membersPlayable(battle.matchState())) {
    returnToLobby(QStringLiteral("The match state cannot be played; back to the lobby."));
    return;
  }
  if (battle.get_user().is_null()) {
    returnToLobby(QStringLiteral("The match state does not carry this player; back to the lobby."));
    return;
  }
  for (int slot = 0; slot < battle_slots::kPanels; ++slot) {
    // With the player second in the match, panel 0 gets absolute slot 3 and panel 4 gets slot 1;
    // with the player first, both numberings agree.
    _panels[slot]->character_slot = battle_slots::absoluteSlot(slot, battle.user_is_first());
  }
  // Connected only once the state has passed the checks. The connection is kept so that
  // on_surrender_pressed can cut it after the first press.
  _surrender = _frame.onSurrenderPressed(this, [this] { on_surrender_pressed(); });
  loadOpt();
  startProfiles();
  _loadingTimer->start(kLoadingMs);
}

// Defined here and not in the header, because the unique_ptr needs the complete Ui::BattleScene to
// delete it.
BattleScene::~BattleScene() = default;

void BattleScene::setUpFrame() {
  using Button = FrameControls::TopBarButton;
  _frame.setTopBarButtonShown(Button::Surrender, true);
  _frame.setTopBarButtonShown(Button::Missions, true);
  // F5 and Refresh build the screen anew from the held state.
  _frame._f5_set(false);
}

// A picture missing on disk leaves its node as it is.
void BattleScene::showPictures() {
  const FileManager& files = services().fileManager();
  if (const std::optional<QImage> loading = files.loadTextureAsset(QStringLiteral("battle_loading"))) {
    ui->OverlayImage->setPixmap(QPixmap::fromImage(*loading));
  }
  if (const std::optional<QImage> background = files.loadTextureAsset(QStringLiteral("battle_background"))) {
    ui->BackgroundImage->setPixmap(QPixmap::fromImage(*background));
  }
  if (const std::optional<QImage> banners = files.loadTextureAsset(QStringLiteral("banners"))) {
    _end->setBanner(QPixmap::fromImage(*banners));
  }
  ui->Overlay->show();
}

void BattleScene::startProfiles() {
  BattleManager& battle = services().battleManager();
  _userProfile->init(wire::wholeOr(battle.get_user(), "id_user", 0));
  _enemyProfile->init(wire::wholeOr(battle.get_enemy(), "id_user", 0));
}

void BattleScene::_on_UserProfile_loaded() {
  // The team is built once: a later loaded signal of the same box finds the step reached and
  // returns. After a failed buildTeam _leaving stops it as well.
  if (_gate->has(Step::OwnProfile) || _leaving) return;
  _gate->reached(Step::OwnProfile);
  if (!buildTeam(true, *_userProfile)) return;
  _gate->reached(Step::OwnTeam);
}

void BattleScene::_on_EnemyProfile_loaded() {
  // Unlike the own side, this step is recorded only after the team stands. If buildTeam fails,
  // _leaving is already set, so a second signal does not try again.
  if (_gate->has(Step::EnemyProfile) || _leaving) return;
  if (!buildTeam(false, *_enemyProfile)) return;
  _gate->reached(Step::EnemyProfile);
}

bool BattleScene::buildTeam(bool own, const ProfileBox& box) {
  // The box must have loaded its user before this call, because the pointer is dereferenced here.
  const User& profile = *box.baseUser();
  BattleManager& battle = services().battleManager();
  const wire::Json player = own ? battle.get_user() : battle.get_enemy();
  if (player.is_null()) {
    returnToLobby(QStringLiteral("The match state does not carry this player; back to the lobby."));
    return false;
  }
  const Rank* rank = services().ranks().getRank(profile.getRank());
  if (rank == nullptr) {
    returnToLobby(QStringLiteral("A player's rank is unknown; back to the lobby."));
    return false;
  }
  // All three members are checked before the first panel is initialised, so a bad third member
  // does not leave a half-built team behind.
  for (int k = 0; k < 3; ++k) {
    const wire::Json& id = player["team"][k]["id_character"];
    const Character* character = services().characters().getCharacter(id);
    if (character == nullptr) {
      returnToLobby(QStringLiteral("A team member has no character record; back to the lobby."));
      return false;
    }
    if (character->baseSkills.size() < kBaseSkills) {
      returnToLobby(QStringLiteral("A team member has fewer than four skills; back to the lobby."));
      return false;
    }
  }
  // The opponent's members go three slots further on, so its member 1 lands in panel 4.
  for (int k = 0; k < 3; ++k) _panels[own ? k : k + 3]->init(player["team"][k]["id_character"], rank);
  return true;
}

// Keeps the overlay up for the least time when both profiles load faster than the timer runs.
void BattleScene::_on_LoadingTimer_timeout() { _gate->reached(Step::WaitOver); }

bool BattleScene::finished_loading() const { return _gate->isPassed(); }

// The info box opens on the opponent, with its click.
void BattleScene::startMatch() {
  _on_Userpic_pressed(1);
  ui->Overlay->hide();
  _chat->start(_userProfile->baseUser(), _enemyProfile->baseUser());
  update_state();
  _chat->updateChat();
  // Started after update_state, so the held state is on screen before the turn manager reports the
  // next one.
  _turnManager->ready();
  // Read once, so the picture style and the opening animation of all panels agree.
  const bool old = CharacterPanel::facepicOption();
  for (CharacterPanel* panel : _panels) panel->toggle_render_facepic(old);
  for (CharacterPanel* panel : _panels) panel->playAnim(old ? QStringLiteral("oldboom") : QStringLiteral("battleboom"));
}

void BattleScene::update_state() {
  BattleManager& battle = services().battleManager();
  const wire::Json user = battle.get_user();
  // Without the player's own entry nothing is touched, and the panels keep showing the last
  // applied state.
  if (user.is_null()) return;
  const wire::Json enemy = battle.get_enemy();
  // Asked once, so the whole state is applied for one and the same side.
  const bool ownTurn = battle.is_my_turn();
  _targeting->resetTargettables();
  _menus->reset_menus();
  _turnNotSent->hide();
  std::vector<TurnData::Use> reuses;
  for (int slot = 0; slot < battle_slots::kPanels; ++slot) {
    const wire::Json& member = (slot < 3 ? user : enemy)["team"][slot % 3];
    if (ownTurn) {
      // Must run before updateCharacterState: it gets the panel as the previous state left it,
      // together with the member's new state. The results wait in reuses because ownTurnSetUp
      // starts the turn data afresh.
      for (TurnData::Use& use : reuse_actions::ofPanel(*_panels[slot], member, slot < 3, battle.user_is_first())) {
        reuses.push_back(std::move(use));
      }
    }
    _panels[slot]->updateCharacterState(member);
  }
  clearAim();
  _clock->ready(elapsedInTurn(battle.matchState()));
  _counters->update_chakra_pool(user["chakra_pool"]);
  if (ownTurn) {
    ownTurnSetUp(reuses);
  } else {
    ui->READY->setText(QString::fromLatin1(kWaitingText));
    enemyTurnSetUp();
    // Run again because enemyTurnSetUp has just reset the targeting and locked the own panels.
    clearAim();
  }
  // A surrender pressed before the match or the opponent was known goes out here. The in-flight
  // flag keeps a second request from joining one still waiting for its reply.
  if (_surrenderWanted && !_surrenderInFlight) sendSurrender();
}

// Runs for every state that says the player acts, so the working data is fresh each turn.
void BattleScene::ownTurnSetUp(const std::vector<TurnData::Use>& reuses) {
  _sounds->play(BattleSounds::Sound::StartTurn);
  _clock->toggleTimerTurn(QStringLiteral("user"));
  ui->READY->setText(QString::fromLatin1(kReadyText));
  ui->ExchangeChakra->show();
  // Has to come before addReuse and before the panels get their pool, since both build on the turn
  // started here from the held state.
  _turn.startTurn(services().battleManager().get_user()["chakra_pool"]);
  for (const TurnData::Use& use : reuses) _turn.addReuse(use.action, use.skillId);
  _counters->show();
  showWhoseTurn(true);
  for (UserCharacterPanel* panel : _ownPanels) {
    panel->setChakraPool(_turn.chakra_pool());
    panel->unlockAll();
  }
}

// The turn data goes first, so icons sent home by the locks leave nothing to reconcile.
void BattleScene::enemyTurnSetUp() {
  // Also run by pass_turn once the own turn is packed, so the panels are locked while the server's
  // answer is awaited.
  _sounds->play(BattleSounds::Sound::EndTurn);
  _turn.clear();
  _targeting->resetTargettables();
  _clock->toggleTimerTurn(QStringLiteral("enemy"));
  ui->ExchangeChakra->hide();
  _counters->hide();
  showWhoseTurn(false);
  for (UserCharacterPanel* panel : _ownPanels) panel->lockAll();
}

// A new state ends any aim: no target marker and no usage marker stays on the panels.
void BattleScene::clearAim() {
  for (CharacterPanel* panel : _panels) {
    panel->untargettable();
    panel->effects().removeUsageMarkers();
  }
}

void BattleScene::_on_Press_When_Ready_pressed() {
  if (!services().battleManager().is_my_turn()) return;
  playClick();
  // Brings the turn data in line before the menu opens, so the player confirms the choices as they
  // stand.
  _targeting->reconcile();
  _menus->display_menu(QStringLiteral("roundover"));
}

void BattleScene::_on_Exchange_Chakra_pressed() {
  // No turn check is needed for the button: ownTurnSetUp shows it and enemyTurnSetUp hides it.
  playClick();
  _targeting->reconcile();
  _menus->display_menu(QStringLiteral("exchange"));
}

void BattleScene::update_chakra() {
  // The counters take the pool as a JSON array, the form it has in the match state, so amounts of
  // 2, 0, 1 and 3 go in as [2,0,1,3].
  wire::Json pool = wire::Json::array();
  for (const qint64 amount : _turn.chakra_pool()) pool.push_back(amount);
  _counters->update_chakra_pool(pool);
}

bool BattleScene::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui->PressWhenReady && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    // Only the release of the left button counts. Returning true ends that event here, while other
    // events take their normal way.
    _on_Press_When_Ready_pressed();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// The acting side's row is framed in its colour and the turn label takes the same colour.
void BattleScene::showWhoseTurn(bool own) {
  // Remembered for two readers: loadOpt repaints the frames from it, and on_pass_turn learns from
  // it whether the own turn is already on screen.
  _ownTurnShown = own;
  using namespace battle_colours;
  ui->UserTeam->setStyleSheet(teamStyle(ui->UserTeam->objectName(), own ? kOwnTurn : kIdle));
  ui->EnemyTeam->setStyleSheet(teamStyle(ui->EnemyTeam->objectName(), own ? kIdle : kEnemyTurn));
  // The rule names #READY but is set on PressWhenReady, so it reaches the label inside. arg
  // returns a new string and leaves the template as it was.
  ui->PressWhenReady->setStyleSheet(kTurnLabelStyle.arg(own ? kOwnTurn : kEnemyTurn));
}

void BattleScene::_on_options_changed() {
  const bool old = CharacterPanel::facepicOption();
  for (CharacterPanel* panel : _panels) {
    panel->toggle_render_facepic(old);
    panel->updateRenderBackground();
  }
  loadOpt();
}

void BattleScene::loadOpt() {
  const OptionsStore& options = services().optionsStore();
  const QColor window = options.battleWindowColor();
  for (UserCharacterPanel* panel : _ownPanels) panel->setSkillsColor(options.skillBgColor());
  // Repaints the side already shown and does not change whose turn it is. Before the first state
  // is applied that is the opponent's.
  showWhoseTurn(_ownTurnShown);
  _infobox->info().setStyleSheet(battle_colours::windowStyle(_infobox->info().objectName(), window));
  // The rule matches by object name, so the chat's background has to be called Chat or the colour
  // does not show.
  _chat->background().setStyleSheet(battle_colours::windowStyle(QStringLiteral("Chat"), window));
  _chat->setOwnRowColor(options.skillBgColor());
}

void BattleScene::_on_Userpic_pressed(int which) {
  playClick();
  // The cast gives both branches one pointer type, as the two profile classes differ. Any value
  // other than 0 means the opponent.
  _infobox->infoUser((which == 0 ? static_cast<ProfileBox*>(_userProfile) : _enemyProfile)->baseUser());
}

void BattleScene::_on_Facepic_pressed(int slot) {
  playClick();
  _infobox->infoCharacter(_panels[slot]->baseCharacter);
}

bool BattleScene::isUserCharacterFromAbsoluteSlot(int slot) const {
  return battle_slots::isUserCharacterFromAbsoluteSlot(slot, services().battleManager().user_is_first());
}

void BattleScene::_on_Timer_timeout() {
  // The clock runs in the opponent's turn too, and its end then sends nothing. As the signal is
  // queued, the side is asked for now and not when the clock ran out.
  if (services().battleManager().is_my_turn()) pass_turn();
}

void BattleScene::pass_turn() {
  BattleManager& battle = services().battleManager();
  if (!battle.is_my_turn()) return;
  // Stays set until on_pass_turn gets a reply that does not end the match.
  _frame._f5_set(true);
  // Must come before _turn is copied and packed, so that both hold the reconciled choices.
  _targeting->reconcile();
  battle.set_turn_passed_request(true);
  // Lets on_pass_turn tell whether the held state moved on while the request was under way.
  _passedTurn = wire::toWhole(battle.matchState().value("turn", wire::Json()));
  // Copied before enemyTurnSetUp clears _turn, because resumeTurn needs every choice back if the
  // turn is not taken.
  _sentTurn = _turn;
  const QTimer& timer = _clock->timer();
  // A point in time and not a remainder, so the wait for the reply counts against the turn. It is
  // read before the timer is stopped below; with 20 s left it lies 20000 ms ahead, and with an
  // idle timer it is now, which leaves resumeTurn nothing.
  _sentDeadline = QDateTime::currentMSecsSinceEpoch() + (timer.isActive() ? timer.remainingTime() : 0);
  const wire::Json session = SearchRequests::sessionBody();
  wire::Json body{{"actUserID", session["userID"]}, {"actions", wire::compact(_turn.actions())}};
  const wire::Json match = wholeText(battle.current_match_id());
  const wire::Json kind = wholeText(battle.current_match_type());
  // The two fields go together or not at all: a match id without its kind is not sent.
  if (!match.is_null() && !kind.is_null()) {
    body["match_id"] = match;
    body["match_type"] = kind;
  }
  body["sk"] = session["sk"];
  // Clears _turn, so the request body has to be complete by this point.
  enemyTurnSetUp();
  // The clock cannot pass this turn a second time.
  _clock->timer().stop();
  _clock->_stop();
  _menus->reset_menus();
  _turnNotSent->hide();
  services().requests().server_request(SearchRequests::url(kActPath), body, this, &BattleScene::on_pass_turn);
  ui->READY->setText(QString::fromLatin1(kServerText));
}

// A state of the player's next turn may have come first and been shown as the opponent's:
// once the reply is in, such a state is set up as the own turn.
void BattleScene::on_pass_turn(const QString& reply) {
  BattleManager& battle = services().battleManager();
  // Cleared first, because the checks below ask is_my_turn again and should not meet a request
  // that has been answered.
  battle.set_turn_passed_request(false);
  if (const std::optional<QString> payload = end_reply::payload(reply)) {
    emit matchEnded(*payload);
    return;
  }
  _frame._f5_set(false);
  // If turn 7 was sent and the held state still says 7, the turn is not new; with 8 or 9 it is.
  // Two missing numbers compare equal and count as the same turn.
  const bool newTurn = wire::toWhole(battle.matchState().value("turn", wire::Json())) != _passedTurn;
  // The turn comes back only if all three hold: the state has not moved on, it is still the
  // player's turn, and the reply carried no match state.
  if (!newTurn && battle.is_my_turn() && !turnTaken(reply)) {
    resumeTurn();
    return;
  }
  // Skipped when the own turn is already on screen, since applying the state again would throw
  // away choices made in it. In the remaining cases the next state from the turn manager moves the
  // screen on.
  if (newTurn && battle.is_my_turn() && !_ownTurnShown) update_state();
}

// Without time left the server passes the turn itself; nothing is sent again.
void BattleScene::resumeTurn() {
  const qint64 left = _sentDeadline - QDateTime::currentMSecsSinceEpoch();
  if (left <= 0) return;
  const TurnData sent = _sentTurn;
  // No reuses are passed, as _turn is replaced with the sent turn right after.
  ownTurnSetUp({});
  // Has to follow ownTurnSetUp, which starts _turn afresh from the held state and would wipe the
  // restored choices.
  _turn = sent;
  _turn.dropPayment();
  // The clock takes seconds gone, not seconds left: with 12500 ms left it gets kTurnSeconds less
  // 12.5. Dividing by 1000.0 keeps the fraction.
  _clock->ready(TurnClock::kTurnSeconds - left / 1000.0);
  // Needs the restored _turn, so it comes after the copy above.
  _targeting->reselect();
  _turnNotSent->show();
}

// A picture of the own (0) or the opponent's (1) user was pressed: the click sounds.

void BattleScene::playClick() { _sounds->play(BattleSounds::Sound::MouseOver); }

void BattleScene::returnToLobby(const QString& why) {
  if (_leaving) return;
  // Set before anything else, so a second failure in the same loading does not ask for the lobby
  // twice.
  _leaving = true;
  qWarning("%s", qPrintable(why));
  services().battleManager().end_match();
  // Asked for at the next turn of the event loop: the frame may still be building this screen.
  QTimer::singleShot(0, this, [this] { _frame.openScreen(screen_ids::kLobby); });
}

void BattleScene::onMatchEnded(const QString& payload) {
  // Cleared before the winner check, so a surrender retry still waiting on its timer finds nothing
  // wanted and sends nothing.
  _surrenderWanted = false;
  _surrenderPending->hide();
  _end->check_win_conditions(payload);
}

void BattleScene::onResultShown(bool won) {
  _frame.closeOptions();
  _menus->reset_menus();
  // Stops the clock so that it does not run on behind the result.
  _clock->_stop();
  _sounds->endOfMatch(won);
}

void BattleScene::leaveAfterTheEnd() {
  if (_leaving) return;
  // Also keeps sendSurrender quiet during the wait for the lobby.
  _leaving = true;
  _end->layer().hide();
  ui->Overlay->show();
  QTimer::singleShot(kResultSeconds * 1000, this, [this] {
    // Ended only after the wait, so BattleManager keeps the match while the overlay is up. With
    // this as context, the call is dropped if the screen is destroyed first.
    services().battleManager().end_match();
    _frame.openScreen(screen_ids::kLobby);
  });
}

void BattleScene::on_surrender_pressed() {
  playClick();
  // One press is enough: from here on the flag, the next states and the retry timer carry the
  // surrender.
  disconnect(_surrender);
  _surrenderWanted = true;
  _surrenderPending->show();
  sendSurrender();
}

// Sent only when the match, its kind and the opponent are known; until then the next applied
// state tries again.
void BattleScene::sendSurrender() {
  BattleManager& battle = services().battleManager();
  battle.is_my_turn();  // fills the match id and kind from the held state
  const std::optional<long long> match = wire::toWhole(battle.current_match_id());
  const std::optional<long long> kind = wire::toWhole(battle.current_match_type());
  const wire::Json enemy = battle.get_enemy();
  // The wish is tested again because a delayed retry can arrive after the match has ended or the
  // server has refused.
  if (!_surrenderWanted || _leaving || !match || !kind || enemy.is_null()) return;
  const wire::Json session = SearchRequests::sessionBody();
  // The match id and kind go as numbers here, while pass_turn sends them as text.
  const wire::Json body{{"userIDSurrender", session["userID"]},
                        {"match_id", *match},
                        {"match_type", *kind},
                        {"enemyIDSurrender", wire::wholeOr(enemy, "id_user", 0)},
                        {"sk", session["sk"]}};
  // Raised before the request goes out, so the response handler is what lowers it.
  _surrenderInFlight = true;
  services().requests().server_request(SearchRequests::url(kSurrenderPath), body, this,
                                       &BattleScene::_on_surrender_response);
}

// No reply (a failed transfer) sends the surrender again; a refusal ends the wait.
void BattleScene::_on_surrender_response(const QString& reply) {
  _surrenderInFlight = false;
  if (const std::optional<QString> payload = end_reply::payload(reply)) {
    emit matchEnded(*payload);
    return;
  }
  if (reply.isEmpty()) {
    // The wish stays set, so either this timer or the next applied state sends again, whichever
    // comes first; the flag check stops the later one while a request is out.
    QTimer::singleShot(kSurrenderRetryMs, this, [this] {
      if (!_surrenderInFlight) sendSurrender();
    });
    return;
  }
  // The press was disconnected when it came, so after a refusal this screen sends no further
  // surrender.
  _surrenderWanted = false;
  _surrenderPending->hide();
}
