/*
 * Shows the logged-in player's summary and keeps the editable team. ready() copies the record into
 * the widgets and the slots; addTeam(), removeTeam() and double presses change _userTeam, and
 * updateTeam() redraws the slots and writes the team string back, so _userTeam is the working copy
 * between two reloads. Edits are refused unless the queue is idle. The double-press window is
 * timed by frame ticks, which the widget listens to only while a window is open.
 */
#include "ingame/main/user/UserInfo.h"

#include <QIcon>
#include <QToolButton>

#include "data/characters/Characters.h"
#include "data/clans/Clan.h"
#include "data/options/OptionsStore.h"
#include "data/users/User.h"
#include "data/characters/FacePicture.h"
#include "ingame/main/LobbyControls.h"
#include "ingame/main/user/TeamString.h"
#include "platform/FrameClock.h"
#include "platform/RichText.h"
#include "platform/video/VideoPlayer.h"
#include "singletons/FileManager.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"
#include "ui_UserInfo.h"
#include "wire/Level.h"

namespace {

// A second press on a slot within this time empties it.
constexpr double kDoubleClickSeconds = 0.2;

// The "menu_icons" sheet's cells are 26 x 26.
constexpr int kMenuIconCell = 26;

const QString kReady = QStringLiteral("READY TO START A GAME");
// _on_CanStart_pressed() tests for the leading "NOT", so a new wording must keep it or change that
// test too.
const QString kNotReady = QStringLiteral("NOT READY TO START A GAME");

enum LobbyPage { kCharactersPage = 1, kBattlePage = 2 };

User* loggedUser() { return services().loggedUser().current_user.get(); }

}  // namespace

UserInfo::UserInfo(LobbyControls& lobby, QWidget* parent)
    : QFrame(parent), ui(std::make_unique<Ui::UserInfo>()), _lobby(lobby) {
  ui->setupUi(this);
  _slotButtons = {ui->TeamSlot0, ui->TeamSlot1, ui->TeamSlot2};
  for (int slot = 0; slot < kSlots; ++slot) {
    connect(_slotButtons[slot], &QToolButton::clicked, this, [this, slot] { _on_TeamSlot_pressed(slot); });
  }
  connect(ui->CanStart, &QPushButton::clicked, this, &UserInfo::_on_CanStart_pressed);
  connect(ui->Userpic, &QToolButton::clicked, this, &UserInfo::userpicPressed);
  connect(ui->Manage, &QToolButton::clicked, this, &UserInfo::managePressed);
  placeManageIcon();
  _video = new VideoPlayer(services().frameClock(), this);
  connect(_video, &VideoPlayer::frameChanged, this,
          [this] { ui->Userpic->setIcon(QPixmap::fromImage(_video->currentFrame())); });
  connect(_video, &VideoPlayer::finished, this, &UserInfo::_on_Userpic_finished);
}

// Defined here because the unique_ptr needs the complete Ui::UserInfo to delete it, and the header
// only declares that class.
UserInfo::~UserInfo() = default;

// The "menu_icons" sheet's cell at (156, 0); a text while the sheet is missing.
void UserInfo::placeManageIcon() {
  const std::optional<QImage> icons = services().fileManager().loadTextureAsset(QStringLiteral("menu_icons"));
  if (!icons) {
    ui->Manage->setText(QStringLiteral("TEAMS"));
    return;
  }
  ui->Manage->setIcon(QPixmap::fromImage(icons->copy(156, 0, kMenuIconCell, kMenuIconCell)));
}

void UserInfo::ready(bool update) {
  User* user = loggedUser();
  if (user == nullptr) return;
  drawPicture(*user);
  // The name is escaped before the markup goes round it, so brackets in a name show as text and do
  // not act as tags.
  ui->Username->setText(
      RichText::toQtRichText(QStringLiteral("[center]") + RichText::escapeMarkup(user->getName().toUpper()) +
                             QStringLiteral("[/center]")));
  ui->UserRank->setText(user->getRankName().toUpper());
  const std::shared_ptr<Clan> clan = user->getClan();
  ui->UserClan->setText(QStringLiteral("CLAN: ") +
                        (clan ? clan->getAbbreviation().toUpper() : QStringLiteral("CLANLESS")));
  ui->Level->setText(QString::number(wire::level(user->getXP())));
  ui->ProgressBar->setValue(wire::levelProgress(user->getXP()));
  const QString ladder = user->getLadderRank();
  ui->Ladderrank->setText(QStringLiteral("LADDERRANK: ") +
                          (ladder == QLatin1String("Unranked") ? QStringLiteral("None") : ladder));
  ui->UserRatio->setText(QStringLiteral("RATIO: ") + user->getRatio());
  fillTeam(user->getTeam());
  if (!update) updateTeam();
}

void UserInfo::drawPicture(const User& user) {
  // Only image type 2 plays a video; with another type the record's video path is not even asked
  // for.
  showUserpic(user.getUserpic(), user.getHasImageType() == 2 ? user.getUserpicOgv() : std::nullopt);
}

void UserInfo::showUserpic(const QImage& still, const std::optional<QString>& video) {
  ui->Userpic->setIcon(QPixmap::fromImage(still));
  // A video that does not open is closed again, which leaves the still as the icon.
  if (video && _video->open(*video)) {
    _video->play();
  } else {
    _video->close();
  }
}

void UserInfo::stopUserpicVideo() { _video->close(); }

void UserInfo::_on_Userpic_finished() {
  // Replaying at the end makes the video loop; with animations off it ends after one run.
  if (services().optionsStore().animations()) _video->play();
}

// Idle means that there is no queue value at all; -1 is a value, so an undecided queue is not
// idle.
bool UserInfo::queueIdle() const { return !_lobby.currentQueue().has_value(); }

void UserInfo::fillTeam(const QString& team) {
  const std::array<qint64, kSlots> ids = TeamString::slotIds(team);
  for (int slot = 0; slot < kSlots; ++slot) {
    _userTeam[slot] = ids[slot] > 0 ? services().characters().getCharacter(ids[slot]) : nullptr;
  }
}

QString UserInfo::teamString() const {
  std::array<qint64, kSlots> ids{};
  // A slot also counts as empty once its character has been destroyed, since a QPointer then turns
  // null.
  for (int slot = 0; slot < kSlots; ++slot) ids[slot] = _userTeam[slot] ? _userTeam[slot]->getID() : 0;
  return TeamString::join(ids);
}

void UserInfo::updateTeam(const std::optional<QString>& new_team) {
  const std::optional<int> queue = _lobby.currentQueue();
  const bool undecided = queue.has_value() && *queue == -1;
  // With no queue everything passes. At -1 a plain redraw passes but a new team is refused; at any
  // other value both are.
  if (!(queueIdle() || (undecided && !new_team))) return;
  if (new_team) {
    fillTeam(*new_team);
    emit teamChanged();
  }
  bool complete = true;
  for (int slot = 0; slot < kSlots; ++slot) {
    if (_userTeam[slot]) {
      _slotButtons[slot]->setIcon(facePicture(*_userTeam[slot]));
    } else {
      complete = false;
      _slotButtons[slot]->setIcon(QIcon());
    }
  }
  ui->CanStart->setText(complete ? kReady : kNotReady);
  // An incomplete team is written back too: characters 5 and 9 in the outer slots give "5|0|9".
  if (User* user = loggedUser()) user->setTeamText(teamString());
}

void UserInfo::addTeam(Character* character) {
  // The same character cannot fill two slots. With a full team the loop finds no free slot, and
  // nothing is changed or emitted.
  if (character == nullptr || !queueIdle() || hasCharacterOnTeam(character)) return;
  for (QPointer<Character>& slot : _userTeam) {
    if (!slot) {
      slot = character;
      // Called without a team string, updateTeam() does not emit teamChanged(), so the signal is
      // sent here.
      updateTeam();
      emit teamChanged();
      return;
    }
  }
}

void UserInfo::removeTeam(int slot) {
  if (slot < 0 || slot >= kSlots || !queueIdle() || !_userTeam[slot]) return;
  _userTeam[slot] = nullptr;
  updateTeam();
  emit teamChanged();
}

bool UserInfo::hasCharacterOnTeam(const Character* character) const {
  if (character == nullptr) return false;
  for (const QPointer<Character>& slot : _userTeam) {
    if (slot == character) return true;
  }
  return false;
}

void UserInfo::_on_TeamSlot_pressed(int slot) {
  if (!_userTeam[slot]) return;
  if (queueIdle()) {
    // The first press opens the window. A second one on the same slot 0.1 s later empties it;
    // after 0.3 s the window has closed and the press opens a new one. A press on another slot
    // moves the window there. At least one frame must have passed between the two presses.
    if (_windowSlot == slot && _windowTime > 0.0) {
      closeWindow();
      removeTeam(slot);
    } else {
      openWindow(slot);
    }
  }
  emit characterPressed(_userTeam[slot]);
}

void UserInfo::_on_CanStart_pressed() {
  // The label's text decides the page: an incomplete team leads to the characters, a complete one
  // to the battle page.
  _lobby._on_Button_pressed(ui->CanStart->text().startsWith(QLatin1String("NOT")) ? kCharactersPage : kBattlePage);
}

// The window counts frames only while it is open.
void UserInfo::openWindow(int slot) {
  // Connected only when no window is open: moving the window to another slot would otherwise
  // connect again and count each frame twice.
  if (!_windowSlot) connect(&services().frameClock(), &FrameClock::tick, this, &UserInfo::onFrame);
  _windowSlot = slot;
  _windowTime = 0.0;
}

void UserInfo::closeWindow() {
  if (_windowSlot) disconnect(&services().frameClock(), &FrameClock::tick, this, &UserInfo::onFrame);
  _windowSlot.reset();
  _windowTime = 0.0;
}

void UserInfo::onFrame(double seconds) {
  // Entering a queue ends the window, so a press before the search cannot pair with one after it.
  if (!queueIdle()) {
    closeWindow();
    return;
  }
  _windowTime += seconds;
  if (_windowTime > kDoubleClickSeconds) closeWindow();
}
