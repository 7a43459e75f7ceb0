/*
 * Drives one complete game client in the test process the way a player would, with mouse clicks
 * and typed text, and reports what its window shows. openMatch() logs in and waits for the battle
 * screen; the battle actions then find their widgets by object name and return false when a step
 * cannot be done. view() gathers the visible state as JSON, so that tests can compare what clients
 * show. Every battle step depends on scene(), which is null on any other screen.
 */
#include "BattleClient.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLayout>
#include <QLabel>
#include <QTextDocument>
#include <QtTest>

#include "PlayerInput.h"
#include "TestServices.h"
#include "ingame/Screens.h"
#include "ingame/battle/BattleScene.h"
#include "ingame/battle/panels/CharacterPanel.h"
#include "ingame/battle/TurnClock.h"
#include "ingame/battle/chat/Chat.h"
#include "ingame/battle/chat/ChatRow.h"
#include "ingame/login/LogIn.h"
#include "platform/FrameClock.h"
#include "singletons/BattleManager.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"
#include "window/Menubar.h"
#include "window/TextEntryBox.h"

// The services are built in the initializer list, so they exist before the window is made.
BattleClient::BattleClient(const QString& baseUrl, const QString& dataDir)
    : _services(std::make_unique<GlobalServices>(TestServices::settingsFor(baseUrl), dataDir)) {
  _services->frameClock().start();
  _frame = std::make_unique<Menubar>(gameScreens());
  _frame->resize(1280, 800);
  _frame->show();
}

BattleClient::~BattleClient() {
  // The window must go while the services are still there; the clock is stopped only after it.
  _frame.reset();
  _services->frameClock().stop();
}

bool BattleClient::openMatch(const QString& sessionReply) {
  _frame->openLoadingScreen();
  // The session reply is handed over only once the log-in screen is the current one.
  if (!QTest::qWaitFor([&] { return qobject_cast<LogIn*>(_frame->currentScreen()) != nullptr; }, kWait)) return false;
  _services->loggedUser().login(sessionReply);
  // scene() is asked again at each poll, because the battle screen replaces the log-in screen
  // during the wait.
  return QTest::qWaitFor([&] { return scene() != nullptr && scene()->finished_loading(); }, kWait);
}

BattleScene* BattleClient::scene() const { return qobject_cast<BattleScene*>(_frame->currentScreen()); }

QString BattleClient::screenName() const {
  return _frame->currentScreen() ? _frame->currentScreen()->objectName() : QString();
}

// Both buttons must already exist when looked up, but may be hidden: the wait covers the time
// until the second one is shown by the first click.
bool BattleClient::surrender() {
  for (const char* name : {"Surrender", "SurrenderYes"}) {
    auto* button = _frame->findChild<QAbstractButton*>(QString::fromLatin1(name));
    if (button == nullptr || !QTest::qWaitFor([&] { return button->isVisible(); }, kWait)) return false;
    QTest::mouseClick(button, Qt::LeftButton);
  }
  return true;
}

bool BattleClient::confirmResult() {
  BattleScene* battle = scene();
  if (battle == nullptr) return false;
  for (const char* name : {"Win", "Lose"}) {
    // Both result panels may exist with just one shown. The confirm button is searched for inside
    // the visible panel, because its name does not tell the two apart.
    QWidget* panel = battle->findChild<QWidget*>(QString::fromLatin1(name));
    if (panel == nullptr || !panel->isVisible()) continue;
    auto* confirm = panel->findChild<QAbstractButton*>(QStringLiteral("WinLoseConfirm"));
    if (confirm == nullptr) return false;
    QTest::mouseClick(confirm, Qt::LeftButton);
    return true;
  }
  return false;
}

bool BattleClient::passTurn() {
  BattleScene* battle = scene();
  if (battle == nullptr) return false;
  QTest::mouseClick(battle->findChild<QWidget*>(QStringLiteral("PressWhenReady")), Qt::LeftButton);
  auto* roundOver = battle->findChild<QWidget*>(QStringLiteral("RoundOver"));
  // mouseClick delivers its events before it returns, so the panel is expected to be open already
  // and no wait is needed. True means that the panel opened and that confirming closed it again.
  if (roundOver == nullptr || !roundOver->isVisible()) return false;
  QTest::mouseClick(roundOver->findChild<QAbstractButton*>(QStringLiteral("Confirm")), Qt::LeftButton);
  return !roundOver->isVisible();
}

// True means that the send button was clicked, not that the message arrived; its arrival shows in
// the "chat" rows of view().
bool BattleClient::chat(const QString& text) {
  BattleScene* battle = scene();
  auto* box = battle ? battle->findChild<TextEntryBox*>(QStringLiteral("TextBox")) : nullptr;
  if (box == nullptr) return false;
  QTest::mouseClick(&battle->findChild<Chat*>()->typeField(), Qt::LeftButton);
  if (!QTest::qWaitFor([&] { return box->isVisible(); }, kWait)) return false;
  typeInto(box->entry(), text);
  auto* send = box->findChild<QAbstractButton*>(QStringLiteral("SendButton"));
  if (send == nullptr) return false;
  QTest::mouseClick(send, Qt::LeftButton);
  return true;
}

namespace {

// Reads the label's text as HTML and drops the markup: "<b>Hi</b>" becomes "Hi".
std::string plainOf(const QLabel& label) {
  QTextDocument document;
  document.setHtml(label.text());
  return document.toPlainText().toStdString();
}

std::string plainText(const QWidget* parent, const char* label) {
  const auto* found = parent->findChild<QLabel*>(QString::fromLatin1(label));
  // A missing label gives the same empty string as a label without text.
  return found ? plainOf(*found) : std::string();
}

wire::Json chatRows(const BattleScene& battle) {
  const QWidget* list = battle.findChild<QWidget*>(QStringLiteral("Messages"));
  std::vector<std::pair<int, std::string>> placed;
  for (const ChatRow* row : list->findChildren<ChatRow*>(Qt::FindDirectChildrenOnly)) {
    // findChildren need not follow the order on screen, so each row is paired with its place in
    // the layout and sorted by it. The object name goes in front of the text, which lets a test
    // tell kinds of rows apart.
    placed.emplace_back(list->layout()->indexOf(const_cast<ChatRow*>(row)),
                        row->objectName().toStdString() + ":" + plainOf(row->messageText()));
  }
  std::sort(placed.begin(), placed.end());
  wire::Json rows = wire::Json::array();
  for (const auto& [place, text] : placed) rows.push_back(text);
  return rows;
}

}  // namespace

wire::Json BattleClient::view() const {
  wire::Json seen{{"screen", screenName().toStdString()}};
  BattleScene* battle = scene();
  // Outside a battle only the screen name and three lobby labels are given, so readers must not
  // expect the battle members then. On a screen without those labels they are empty strings.
  if (battle == nullptr) {
    if (QWidget* lobby = _frame->currentScreen()) {
      seen["ratio"] = plainText(lobby, "UserRatio");
      seen["level"] = plainText(lobby, "Level");
      seen["rank"] = plainText(lobby, "UserRank");
    }
    return seen;
  }
  // Stays empty until a result panel is visible; the headline, text and opponent members exist
  // only from then on.
  seen["result"] = "";
  for (const char* name : {"Win", "Lose"}) {
    const QWidget* panel = battle->findChild<QWidget*>(QString::fromLatin1(name));
    if (panel == nullptr || !panel->isVisible()) continue;
    seen["result"] = name;
    seen["headline"] = plainText(panel, "Info1");
    seen["text"] = plainText(panel, "Info2");
    seen["opponent"] = plainText(panel, "EnemyName");
  }
  wire::Json own = wire::Json::array();
  wire::Json enemy = wire::Json::array();
  // Slots 0 to 2 go to the player's own team and 3 to 5 to the enemy's.
  for (int slot = 0; slot < 6; ++slot) (slot < 3 ? own : enemy).push_back(battle->panel(slot).name().toStdString());
  const auto* label = battle->findChild<QLabel*>(QStringLiteral("READY"));
  seen["loaded"] = battle->finished_loading();
  seen["own"] = own;
  seen["enemy"] = enemy;
  // y grows downwards, so the larger value is the team drawn lower.
  seen["ownBelow"] = battle->findChild<QFrame*>("UserTeam")->y() > battle->findChild<QFrame*>("EnemyTeam")->y();
  seen["clock"] = battle->clock().value();
  seen["ready"] = label ? label->text().toStdString() : std::string();
  // Gives JSON null while the match state has no turn.
  seen["turn"] = _services->battleManager().matchState().value("turn", wire::Json());
  seen["chat"] = chatRows(*battle);
  return seen;
}
