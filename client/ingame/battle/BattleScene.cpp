#include "ingame/battle/BattleScene.h"

#include <QDateTime>
#include <QTimer>

#include "data/ranks/Ranks.h"
#include "data/users/User.h"
#include "ingame/battle/BattleSlots.h"
#include "ingame/battle/BattleStateCheck.h"
#include "ingame/battle/EndReply.h"
#include "ingame/battle/TurnClock.h"
#include "ingame/battle/TurnManager.h"
#include "ingame/battle/panels/ChakraPool.h"
#include "ingame/battle/panels/EffectsHold.h"
#include "ingame/battle/panels/EnemyCharacterPanel.h"
#include "ingame/battle/panels/UserCharacterPanel.h"
#include "ingame/main/battle/SearchRequests.h"
#include "singletons/BattleManager.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"
#include "singletons/Requests.h"
#include "ui_BattleScene.h"
#include "window/FrameControls.h"
#include "window/ScreenRegistry.h"
#include "wire/Fields.h"

namespace {

// The turn's side: a red frame around the own team while it acts, teal around the opponent's.
const QString kTeamFrame = QStringLiteral("#%1 { border: 3px solid %2; }");
const QString kIdle = QStringLiteral("transparent");
const QString kOwnTurnColour = QStringLiteral("#e23232");
const QString kEnemyTurnColour = QStringLiteral("#32e2c7");
const QString kSurrenderPath = QStringLiteral("battle/classes/surrender/");
// The wait between the end of a match and the lobby.
constexpr int kResultSeconds = 2;

// Seconds of the turn gone by the state's own times; the client's clock stands in for a
// missing server time.
double elapsedInTurn(const wire::Json& state) {
  const long long now = wire::wholeOr(state, "matchServerTime", QDateTime::currentSecsSinceEpoch());
  return double(now - wire::wholeOr(state, "turnStartTime", now));
}

}  // namespace

BattleScene::BattleScene(FrameControls& frame, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::BattleScene>()), _frame(frame) {
  ui->setupUi(this);
  _clock = new TurnClock(*ui->Timer, services().frameClock(), this);
  _turnManager = new TurnManager(*_clock, this);
  connect(_turnManager, &TurnManager::newTurn, this, &BattleScene::update_state);
  connect(_turnManager, &TurnManager::matchEnded, this, &BattleScene::matchEnded);
  connect(this, &BattleScene::matchEnded, this, &BattleScene::leaveAfterTheEnd);
  auto* effectsHold = new EffectsHold(*this, this);
  for (int slot = 0; slot < battle_slots::kPanels; ++slot) {
    auto* team = slot < 3 ? ui->UserTeam : ui->EnemyTeam;
    if (slot < 3) {
      _panels[slot] = _ownPanels[slot] = new UserCharacterPanel(team);
    } else {
      _panels[slot] = new EnemyCharacterPanel(team);
    }
    _panels[slot]->setObjectName(QStringLiteral("Character%1").arg(slot % 3 + 1));
    team->layout()->addWidget(_panels[slot]);
    effectsHold->follow(*_panels[slot]);
  }
  setUpFrame();
  services().battleManager().set_during_match(true);
  if (!buildTeams()) return;
  _surrender = _frame.onSurrenderPressed(this, [this] { on_surrender_pressed(); });
  update_state();
  _turnManager->ready();
}

BattleScene::~BattleScene() = default;

void BattleScene::setUpFrame() {
  using Button = FrameControls::TopBarButton;
  _frame.setTopBarButtonShown(Button::Surrender, true);
  _frame.setTopBarButtonShown(Button::Missions, true);
  // F5 and Refresh build the screen anew from the held state.
  _frame._f5_set(false);
}

bool BattleScene::buildTeams() {
  BattleManager& battle = services().battleManager();
  if (!battle_state::membersPlayable(battle.matchState())) {
    returnToLobby("The match state cannot be played; back to the lobby.");
    return false;
  }
  const wire::Json user = battle.get_user();
  if (user.is_null()) {
    returnToLobby("The match state does not carry this player; back to the lobby.");
    return false;
  }
  const wire::Json enemy = battle.get_enemy();
  const User* player = services().loggedUser().current_user.get();
  const Rank* rank = player ? services().ranks().getRank(player->getRank()) : nullptr;
  for (int slot = 0; slot < battle_slots::kPanels; ++slot) {
    CharacterPanel& shown = *_panels[slot];
    shown.character_slot = battle_slots::absoluteSlot(slot, battle.user_is_first());
    shown.init((slot < 3 ? user : enemy)["team"][slot % 3]["id_character"], slot < 3 ? rank : nullptr);
  }
  return true;
}

void BattleScene::update_state() {
  BattleManager& battle = services().battleManager();
  const wire::Json user = battle.get_user();
  if (user.is_null()) return;
  const wire::Json enemy = battle.get_enemy();
  for (int slot = 0; slot < battle_slots::kPanels; ++slot) {
    _panels[slot]->updateCharacterState((slot < 3 ? user : enemy)["team"][slot % 3]);
  }
  _clock->ready(elapsedInTurn(battle.matchState()));
  if (battle.is_my_turn()) {
    showOwnTurn();
  } else {
    showEnemyTurn();
  }
}

void BattleScene::showOwnTurn() {
  ui->READY->setText(QString::fromLatin1(kReadyText));
  _clock->toggleTimerTurn(QStringLiteral("user"));
  markActingTeam(kOwnTurnColour, kIdle);
  // The working pool: the four counts and their sum.
  ChakraPool pool = chakraFrom(services().battleManager().get_user()["chakra_pool"]);
  pool[4] = pool[0] + pool[1] + pool[2] + pool[3];
  for (UserCharacterPanel* own : _ownPanels) {
    own->setChakraPool(pool);
    own->unlockAll();
  }
}

void BattleScene::showEnemyTurn() {
  ui->READY->setText(QString::fromLatin1(kWaitingText));
  _clock->toggleTimerTurn(QStringLiteral("enemy"));
  markActingTeam(kIdle, kEnemyTurnColour);
  for (UserCharacterPanel* own : _ownPanels) own->lockAll();
}

void BattleScene::markActingTeam(const QString& own, const QString& enemy) {
  ui->UserTeam->setStyleSheet(kTeamFrame.arg(ui->UserTeam->objectName(), own));
  ui->EnemyTeam->setStyleSheet(kTeamFrame.arg(ui->EnemyTeam->objectName(), enemy));
}

bool BattleScene::isUserCharacterFromAbsoluteSlot(int slot) const {
  return battle_slots::isUserCharacterFromAbsoluteSlot(slot, services().battleManager().user_is_first());
}

// Asked for at the next turn of the event loop: the frame may still be building this screen.
void BattleScene::returnToLobby(const char* why) {
  qWarning("%s", why);
  services().battleManager().end_match();
  QTimer::singleShot(0, this, [this] { _frame.openScreen(screen_ids::kLobby); });
}

void BattleScene::leaveAfterTheEnd() {
  if (_leaving) return;
  _leaving = true;
  QTimer::singleShot(kResultSeconds * 1000, this, [this] {
    services().battleManager().end_match();
    _frame.openScreen(screen_ids::kLobby);
  });
}

// Sent only when the match, its kind and the opponent are known; used up either way.
void BattleScene::on_surrender_pressed() {
  disconnect(_surrender);
  BattleManager& battle = services().battleManager();
  const std::optional<long long> match = wire::toWhole(battle.current_match_id());
  const std::optional<long long> kind = wire::toWhole(battle.current_match_type());
  const wire::Json enemy = battle.get_enemy();
  if (!match || !kind || enemy.is_null()) return;
  const wire::Json session = SearchRequests::sessionBody();
  const wire::Json body{{"userIDSurrender", session["userID"]},
                        {"match_id", *match},
                        {"match_type", *kind},
                        {"enemyIDSurrender", wire::wholeOr(enemy, "id_user", 0)},
                        {"sk", session["sk"]}};
  services().requests().server_request(SearchRequests::url(kSurrenderPath), body, this,
                                       &BattleScene::_on_surrender_response);
}

// Any reply but an end payload changes nothing.
void BattleScene::_on_surrender_response(const QString& reply) {
  if (const std::optional<QString> payload = end_reply::payload(reply)) emit matchEnded(*payload);
}
