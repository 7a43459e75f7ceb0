/*
 * Takes a press on a match button through to the server queue and undoes it again. A press checks
 * the team, and for a private match first looks up the opponent, whose answer re-enters
 * on_battle_pressed_continue as verified. The queue is set before the team is saved, because the
 * later steps take no kind and read it back from current_queue. A refused or failed entry leaves
 * through cancel, as the player's own does, while end_search closes a search that is over on the
 * server. Search animations wait in a queue per player, which _on_frame empties.
 */
#include "ingame/main/battle/BattlePage.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <array>

#include "data/users/User.h"
#include "data/users/Users.h"
#include "ingame/main/LobbyControls.h"
#include "ingame/main/battle/AnimationPlayer.h"
#include "ingame/main/battle/MatchKinds.h"
#include "ingame/main/battle/Reveal.h"
#include "ingame/main/battle/SearchRequests.h"
#include "ingame/main/battle/SearchingBox.h"
#include "ingame/main/user/TeamString.h"
#include "platform/FrameClock.h"
#include "platform/RichText.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"
#include "singletons/Requests.h"
#include "ui_BattlePage.h"
#include "window/WidgetEvents.h"
#include "wire/Fields.h"

namespace {

constexpr int kLockMs = 2000;
constexpr double kSearchRevealSeconds = 0.35;
constexpr double kHoverSeconds = 0.2;
// Counts as a queue but not as a kind: has_value holds, so presses are ignored, while isKind(-1)
// is false, so no request goes out for it.
constexpr int kUndecided = -1;

const QString kEntryFailed =
    QStringLiteral("Cannot reach the game server: the search did not start. Please try again.");

// The one-shot taker of a name look-up's reply.
class NameLookup : public QObject {
 public:
  NameLookup(QObject* parent, std::function<void(const QString&)> answer)
      : QObject(parent), _answer(std::move(answer)) {}
  void answer(const QString& reply) {
    // The callback moves to the stack, so it stays alive while it runs even if this object is
    // deleted meanwhile.
    const auto take = std::move(_answer);
    deleteLater();
    take(reply);
  }

 private:
  std::function<void(const QString&)> _answer;
};

User* player() { return services().loggedUser().current_user.get(); }

// The team string is full when each of its three slots names a character.
bool isFullTeam(const QString& team) {
  const std::array<qint64, 3> ids = TeamString::slotIds(team);
  return std::all_of(ids.begin(), ids.end(), [](qint64 id) { return id > 0; });
}

// The found opponent of a look-up reply: an object whose "id_user" is a whole number.
std::optional<qint64> foundUser(const QString& reply) {
  // With exceptions off, a malformed or empty reply gives a discarded value, which is no object
  // and so finds nobody.
  const wire::Json found = wire::Json::parse(reply.toStdString(), nullptr, false);
  if (!found.is_object()) return std::nullopt;
  const auto id = found.find("id_user");
  if (id == found.end() || !id->is_number()) return std::nullopt;
  const std::optional<long long> whole = wire::toWhole(*id);
  if (!whole || *whole < 1) return std::nullopt;
  return *whole;
}

}  // namespace

BattlePage::BattlePage(LobbyControls& controls, SearchingBox& searching, QWidget* parent)
    : QWidget(parent),
      ui(std::make_unique<Ui::BattlePage>()),
      _controls(controls),
      _searching(searching),
      _clock(services().frameClock()) {
  ui->setupUi(this);
  // The rows must stand in the order of the kind numbers, since a kind's number is its index here;
  // the loop below fills in the two players.
  _kinds = {{
      {ui->RankedBattle, ui->RankedHover, ui->RankedSearching, ui->RankedCounter, ui->RankedCancel, nullptr, nullptr},
      {ui->QuickBattle, ui->QuickHover, ui->QuickSearching, ui->QuickCounter, ui->QuickCancel, nullptr, nullptr},
      {ui->PrivateBattle, ui->PrivateHover, ui->PrivateSearching, ui->PrivateCounter, ui->PrivateCancel, nullptr,
       nullptr},
  }};
  for (const MatchKinds::Kind& kind : MatchKinds::all()) {
    KindNodes& nodes = _kinds[static_cast<std::size_t>(kind.number)];
    const int number = kind.number;
    nodes.searchPlayer = new AnimationPlayer(_clock, nodes.button);
    nodes.searchPlayer->setObjectName(QStringLiteral("AnimationPlayer"));
    nodes.searchPlayer->add(kind.searchAnimation, kSearchRevealSeconds, Reveal::fade(nodes.searching));
    nodes.hoverPlayer = new AnimationPlayer(_clock, nodes.button);
    nodes.hoverPlayer->setObjectName(QStringLiteral("HoverPlayer"));
    nodes.hoverPlayer->add(kind.hoverAnimation, kHoverSeconds, Reveal::fade(nodes.hover));
    // add only registers an animation, so both overlays are put by hand at 0, where a new
    // animation rests.
    Reveal::fade(nodes.searching)(0.0);
    Reveal::fade(nodes.hover)(0.0);
    nodes.hover->setAttribute(Qt::WA_TransparentForMouseEvents);
    _animationQueue.emplace_back(nodes.searchPlayer, std::deque<Entry>());
    connect(nodes.button, &QPushButton::clicked, this, [this, number] { _on_Battle_pressed(number); });
    connect(nodes.cancel, &QPushButton::clicked, this, [this, number] { _on_BattleCancel_pressed(number); });
    WidgetEvents::onPointerEnter(nodes.button, [this, number] { _on_Battle_mouse_entered(number); });
    WidgetEvents::onPointerLeave(nodes.button, [this, number] { _on_Battle_mouse_exited(number); });
  }
  _animationQueue.emplace_back(&_searching.animationPlayer(), std::deque<Entry>());
  ui->EntryMessage->hide();

  _lockTimer = new QTimer(this);
  _lockTimer->setObjectName(QStringLiteral("Timer"));
  _lockTimer->setSingleShot(true);
  // A coarse timer may end the lock up to 5 % early.
  _lockTimer->setTimerType(Qt::PreciseTimer);
  connect(_lockTimer, &QTimer::timeout, this, &BattlePage::_on_Timer_timeout);
  connect(&_searching, &SearchingBox::QueueCancel_pressed, this, &BattlePage::_on_QueueCancel_pressed);
  connect(ui->EnemyName, &QLineEdit::returnPressed, this, [this] { _on_PrivateName_entered(ui->EnemyName->text()); });
  _controls.routeToTextBox(ui->EnemyName, kPrivateNameCaption,
                           [this](const QString& text) { _on_PrivateName_entered(text); });

  // As undecided counts as a queue, frames start here and the queue clock runs from now until
  // resume finds the page idle or carries the count on.
  setQueue(kUndecided);
  update_counters();
}

BattlePage::~BattlePage() = default;

void BattlePage::setBanners(const QImage& sheet) {
  // The division rounds down: a sheet 902 wide gives cells of 300 and leaves its last 2 columns
  // out.
  const int width = sheet.width() / MatchKinds::kCount;
  for (const MatchKinds::Kind& kind : MatchKinds::all()) {
    QPushButton* button = _kinds[static_cast<std::size_t>(kind.number)].button;
    const QPixmap cell = QPixmap::fromImage(sheet.copy(width * kind.number, 0, width, sheet.height()));
    button->setIcon(QIcon(cell));
    button->setIconSize(cell.size());
  }
}

std::optional<int> BattlePage::current_queue() const { return _controls.currentQueue(); }

void BattlePage::_on_Battle_pressed(int kind) {
  // An opponent found earlier is forgotten, so a private entry cannot go out with an id from a
  // previous press.
  _privateFoundId.reset();
  _controls.playClickSound();
  on_battle_pressed_continue(kind, kind != MatchKinds::kPrivate);
}

void BattlePage::on_battle_pressed_continue(int kind, bool nameVerified) {
  if (current_queue().has_value()) return;
  const QString team = _controls.currentTeam();
  if (!isFullTeam(team)) {
    _controls.showNeed3Characters();
    return;
  }
  if (kind == MatchKinds::kPrivate && !nameVerified) {
    const QString name = ui->EnemyName->text();
    if (privateNameRefused(name)) {
      _controls.prompt_private_error();
    } else {
      lookUp(name);
    }
    return;
  }
  User* user = player();
  if (user == nullptr) return;
  ui->EntryMessage->hide();
  searching_anim(kind);
  queueAnimation(&_searching.animationPlayer(), SearchingBox::kInQueue, false);
  setQueue(kind);
  user->setTeam(team, this, &BattlePage::_on_team_updated);
}

bool BattlePage::privateNameRefused(const QString& name) const {
  const User* user = player();
  // Case is ignored, so a player called Ninja7 is refused for ninja7 as well; with no user only an
  // empty name is refused.
  return name.isEmpty() || (user != nullptr && name.compare(user->getName(), Qt::CaseInsensitive) == 0);
}

void BattlePage::lookUp(const QString& name) {
  // _lookup is null once an answered look-up has deleted itself, and delete on null does nothing.
  delete _lookup;
  auto* lookup = new NameLookup(this, [this](const QString& reply) { _on_private_getuser_answer(reply); });
  _lookup = lookup;
  services().users().getUserFromName(name, lookup, &NameLookup::answer);
}

void BattlePage::_on_PrivateName_entered(const QString& name) {
  if (privateNameRefused(name)) {
    _controls.prompt_private_error();
    return;
  }
  lookUp(name);
}

// An answer that comes while a search runs leaves that search's opponent as it is.
void BattlePage::_on_private_getuser_answer(const QString& reply) {
  const std::optional<qint64> found = foundUser(reply);
  if (!found) {
    _controls.prompt_private_error();
    return;
  }
  if (current_queue().has_value()) return;
  _privateFoundId = found;
  on_battle_pressed_continue(MatchKinds::kPrivate, true);
}

void BattlePage::_on_team_updated() {
  User* user = player();
  if (user == nullptr) return;
  // Taken off after one answer, so that a later team save does not enter a queue by itself.
  disconnect(user, &User::team_updated, this, &BattlePage::_on_team_updated);
  if (user->team_updated_success()) {
    matchmake();
  } else {
    cancel(current_queue());
  }
  user->reset_team_updated_success();
}

void BattlePage::matchmake() {
  // A cancel during the team save has cleared the queue, so the late answer ends here and no enter
  // request follows.
  const std::optional<int> kind = current_queue();
  if (!kind || !MatchKinds::isKind(*kind)) return;
  if (*kind == MatchKinds::kPrivate && !_privateFoundId) return;
  // Ladder and quick have no opponent and pass 0, which foundUser never accepts as an id.
  services().requests().server_request(SearchRequests::url(MatchKinds::path(*kind, QStringLiteral("enter"))),
                                       SearchRequests::enterBody(*kind, _privateFoundId.value_or(0)), this,
                                       &BattlePage::_on_enter_response);
  _searching.setQueueText(MatchKinds::kind(*kind).queueName);
}

// "F" is a refused entry; an empty reply is an entry that never reached the server. Either
// way the search is undone as the player's cancel undoes it, and the second is told.
void BattlePage::_on_enter_response(const QString& reply) {
  if (reply == QLatin1String("F")) {
    cancel(current_queue());
  } else if (reply.isEmpty()) {
    failedEntry();
  } else {
    emit entered();
  }
}

void BattlePage::failedEntry() {
  // The player may have cancelled before the empty reply came; then there is nothing to undo and
  // no message shows.
  if (!current_queue().has_value()) return;
  cancel(current_queue());
  ui->EntryMessage->setText(kEntryFailed);
  ui->EntryMessage->show();
}

void BattlePage::_on_QueueCancel_pressed() { _on_BattleCancel_pressed(current_queue().value_or(kUndecided)); }

void BattlePage::_on_BattleCancel_pressed(int kind) {
  _controls.playClickSound();
  cancel(kind);
}

// The page goes idle at once, without waiting for the exit reply. The buttons, disabled since
// searching_anim, stay so until enable_queues runs. A kind that is undecided or absent sends no
// exit request, but still plays the searching box backwards and starts the lock.
void BattlePage::cancel(std::optional<int> kind) {
  if (kind && MatchKinds::isKind(*kind)) {
    services().requests().server_request(SearchRequests::url(MatchKinds::path(*kind, QStringLiteral("exit"))),
                                         SearchRequests::exitBody(*kind), this, &BattlePage::_on_exit_response);
    queueAnimation(_kinds[static_cast<std::size_t>(*kind)].searchPlayer, MatchKinds::kind(*kind).searchAnimation,
                   true);
  }
  queueAnimation(&_searching.animationPlayer(), SearchingBox::kInQueue, true);
  becomeIdle();
  _lockTimer->start(kLockMs);
}

void BattlePage::_on_exit_response(const QString&) {
  // A reply within the lock only leaves the flag for the timeout to act on; one that comes, say,
  // 2.5 s after the cancel unlocks here directly.
  if (!_lockTimer->isActive()) enable_queues();
  _cancel = true;
}

void BattlePage::_on_Timer_timeout() {
  if (_cancel) enable_queues();
  _cancel = false;
}

void BattlePage::searching_anim(int kind) {
  if (MatchKinds::isKind(kind)) {
    queueAnimation(_kinds[static_cast<std::size_t>(kind)].searchPlayer, MatchKinds::kind(kind).searchAnimation,
                   false);
  }
  for (const KindNodes& nodes : _kinds) nodes.button->setEnabled(false);
  setPointerTaken(false);
}

void BattlePage::enable_queues() {
  for (const KindNodes& nodes : _kinds) nodes.button->setEnabled(true);
  setPointerTaken(true);
}

void BattlePage::setPointerTaken(bool taken) {
  for (const KindNodes& nodes : _kinds) nodes.button->setAttribute(Qt::WA_TransparentForMouseEvents, !taken);
  ui->EnemyName->setAttribute(Qt::WA_TransparentForMouseEvents, !taken);
}

void BattlePage::resume(std::optional<int> kind) {
  if (!kind || !MatchKinds::isKind(*kind)) {
    becomeIdle();
    return;
  }
  setQueue(*kind);
  _controls._on_Logo_pressed();
  show();
  // Played directly instead of queued, so the box starts to open at once; the button's reveal
  // waits for the next frame.
  _searching.animationPlayer().play(SearchingBox::kInQueue);
  searching_anim(*kind);
}

// Only a running search ends here: a late reply after a cancel keeps the cancel's lock.
void BattlePage::end_search() {
  const std::optional<int> kind = current_queue();
  if (!kind || !MatchKinds::isKind(*kind)) return;
  // Unlike cancel, this posts no exit request and starts no lock, so the buttons are free again at
  // once.
  queueAnimation(&_searching.animationPlayer(), SearchingBox::kInQueue, true);
  queueAnimation(_kinds[static_cast<std::size_t>(*kind)].searchPlayer, MatchKinds::kind(*kind).searchAnimation, true);
  becomeIdle();
  enable_queues();
}

void BattlePage::_on_Battle_mouse_entered(int kind) {
  _controls.playHoverSound();
  // Hover skips the queue so that leaving turns the fade round midway: after 0.1 s of its 0.2 s it
  // stands at 0.5 and needs 0.1 s to fade out.
  _kinds[static_cast<std::size_t>(kind)].hoverPlayer->play(MatchKinds::kind(kind).hoverAnimation);
}

void BattlePage::_on_Battle_mouse_exited(int kind) {
  _kinds[static_cast<std::size_t>(kind)].hoverPlayer->play_backwards(MatchKinds::kind(kind).hoverAnimation);
}

// Lets a running animation finish before the next begins: a cancel right after a press shows the
// whole 0.35 s reveal, then its reverse. A player without a slot in _animationQueue is passed
// over.
void BattlePage::queueAnimation(AnimationPlayer* player, const QString& name, bool backward) {
  for (auto& [queued, entries] : _animationQueue) {
    if (queued == player) entries.emplace_back(name, backward);
  }
  followFrames();
}

// Idle: the clocks show 00:00 and hold it.
void BattlePage::becomeIdle() {
  setQueue(std::nullopt);
  _queueClock.reset();
  update_counters();
}

void BattlePage::setQueue(std::optional<int> queue) {
  _controls.setCurrentQueue(queue);
  followFrames();
}

// Frames are taken only while the clock counts or an animation waits.
void BattlePage::followFrames() {
  bool needed = current_queue().has_value();
  for (const auto& [player, entries] : _animationQueue) needed = needed || !entries.empty();
  // The _frames test keeps a single connection; a second would advance the queue clock twice per
  // frame.
  if (needed && !_frames) {
    _frames = connect(&_clock, &FrameClock::tick, this, &BattlePage::_on_frame);
  } else if (!needed && _frames) {
    disconnect(_frames);
    _frames = {};
  }
}

void BattlePage::_on_frame(double elapsedSeconds) {
  for (auto& [player, entries] : _animationQueue) {
    // Each player starts at most one entry per frame, and none while it still plays, so players do
    // not hold each other up.
    if (player->is_playing() || entries.empty()) continue;
    // Copied, since pop_front destroys the entry.
    const auto [name, backward] = entries.front();
    entries.pop_front();
    if (backward) {
      player->play_backwards(name);
    } else {
      player->play(name);
    }
  }
  if (current_queue().has_value()) {
    _queueClock.advance(elapsedSeconds);
  } else {
    _queueClock.reset();
  }
  update_counters();
  // The last entry may just have been taken; its player follows the clock through its own
  // connection, so this page can let go of the frames.
  followFrames();
}

void BattlePage::update_counters() {
  const QString text = _queueClock.text();
  _searching.setClockText(text);
  const std::optional<int> kind = current_queue();
  if (kind && MatchKinds::isKind(*kind)) {
    _kinds[static_cast<std::size_t>(*kind)].counter->setText(
        RichText::toQtRichText(QStringLiteral("[center]") + text + QStringLiteral("[/center]")));
  }
}
