/*
 * Keeps two lists: the roster this player may see, and the part of it that passes the search and
 * the boxes, from which one page of slots is drawn. update_filters rebuilds the second list and
 * the page count, and update_characters_page then turns the current page into widgets, so a change
 * of filter needs both, in that order. Presses on a face feed a small frame-driven timer that
 * tells a double press from a single one. Showing a character or skill goes out as a signal to the
 * info box, whose links come back to this page.
 */
#include "ingame/main/characters/CharactersPage.h"

#include <QComboBox>
#include <QEvent>
#include <QIcon>
#include <QTransform>
#include <QVBoxLayout>

#include <algorithm>

#include "data/characters/Characters.h"
#include "data/characters/PositionOrder.h"
#include "data/skills/Skill.h"
#include "data/tags/Tags.h"
#include "data/users/User.h"
#include "ingame/main/LobbyControls.h"
#include "ingame/main/infobox/Infobox.h"
#include "data/characters/CharacterSearch.h"
#include "ingame/main/characters/CharacterSelectionSlot.h"
#include "ingame/main/user/UserInfo.h"
#include "window/TagFilterBoxes.h"
#include "platform/FrameClock.h"
#include "singletons/FileManager.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"
#include "ui_CharactersPage.h"

namespace {

constexpr int kColumns = 6;
constexpr double kDoubleClickSeconds = 0.2;
// From this user level on a player sees the secret characters too.
constexpr qint64 kSeesSecretLevel = 399;

const QString kSearchCaption = QStringLiteral("Search:");
const QString kTagPrefix = QStringLiteral("tag:");

enum Locked { kAll = 0, kUnlockedOnly = 1, kLockedOnly = 2 };
enum LobbyPage { kHomePage = 0, kCharactersPage = 1 };

User* loggedUser() { return services().loggedUser().current_user.get(); }

// Without a logged-in user every character counts as locked.
bool unlocked(const Character& character) {
  const User* user = loggedUser();
  return user != nullptr && user->isCharUnlocked(character.getID());
}

// An item without data reads as 0, the same value as the first item that narrows nothing.
qint64 selectedId(const QComboBox* box) { return box->currentData().toLongLong(); }

}  // namespace

CharactersPage::CharactersPage(LobbyControls& lobby, UserInfo& team, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::CharactersPage>()), _lobby(lobby), _team(team) {
  ui->setupUi(this);
  // The first item of every box narrows nothing; the locked box's items are 0, 1 and 2.
  for (QComboBox* box : boxes()) box->setItemData(0, 0);
  for (int item = 0; item < ui->LockedFilter->count(); ++item) ui->LockedFilter->setItemData(item, item);
  // The activated signal comes from the user's choice only, so code that changes a box has to
  // refilter by itself.
  for (QComboBox* box : boxes()) connect(box, &QComboBox::activated, this, &CharactersPage::_on_Filter_selected);
  connect(ui->PageLeft, &QToolButton::clicked, this, &CharactersPage::_on_PageLeft_pressed);
  connect(ui->PageRight, &QToolButton::clicked, this, &CharactersPage::_on_PageRight_pressed);
  connect(ui->ClearFilters, &QPushButton::clicked, this, &CharactersPage::_on_ClearFilters_pressed);
  // The grid's resize events arrive in eventFilter, which fits the faces to the new width.
  ui->Grid->installEventFilter(this);
  placeInfobox();
  _lobby.routeToTextBox(ui->SearchCharacter, kSearchCaption, [this](const QString&) { refilterFromFirstPage(); });
}

CharactersPage::~CharactersPage() = default;

void CharactersPage::placeInfobox() {
  _infobox = new Infobox(_lobby, ui->InfoBox);
  auto* box = new QVBoxLayout(ui->InfoBox);
  box->setContentsMargins(0, 0, 0, 0);
  box->addWidget(_infobox);
  connect(this, &CharactersPage::characterInfoShown, _infobox, &Infobox::displayCharacterInfo);
  connect(this, &CharactersPage::skillInfoShown, _infobox, &Infobox::displaySkillInfo);
  connect(_infobox, &Infobox::characterLinkClicked, this, &CharactersPage::displayCharacter);
  connect(_infobox, &Infobox::skillLinkClicked, this, &CharactersPage::displaySkill);
  connect(_infobox, &Infobox::tagsLinkClicked, this, &CharactersPage::loadCharactersFilterTags);
}

QList<QComboBox*> CharactersPage::boxes() const {
  return {ui->EraFilter, ui->LocationFilter, ui->RankFilter, ui->LockedFilter, ui->TeamFilter, ui->ClanFilter};
}

// The roster has to be set before update_filters, which reads it. Showing the first character
// brings this page forward, so the switch to the home page comes after it.
void CharactersPage::ready() {
  setCharacters();
  update_filters();
  if (const std::optional<QImage> arrow = services().fileManager().loadTextureAsset(QStringLiteral("page_arrow"))) {
    ui->PageRight->setIcon(QPixmap::fromImage(*arrow));
    // One arrow texture serves both buttons; the left one is mirrored horizontally.
    ui->PageLeft->setIcon(QPixmap::fromImage(arrow->transformed(QTransform().scale(-1, 1))));
  }
  if (!_characters.isEmpty()) displayCharacter(_characters.first());
  _lobby._on_Button_pressed(kHomePage);
  fillBoxes();
}

void CharactersPage::setCharacters() {
  const QList<Character*> all = charactersByPosition(services().characters());
  const User* user = loggedUser();
  const bool seesSecret = user != nullptr && user->getUserLevel().value_or(0) >= kSeesSecretLevel;
  _characters.clear();
  for (Character* character : all) {
    // A secret character is listed when the player's level reaches the limit or the player has
    // already unlocked it.
    if (!character->isSecret() || seesSecret || unlocked(*character)) _characters << character;
  }
}

void CharactersPage::fillBoxes() { tagBoxes().fill(services().tags()); }

TagFilterBoxes CharactersPage::tagBoxes() const {
  return {ui->EraFilter, ui->LocationFilter, ui->RankFilter, ui->TeamFilter, ui->ClanFilter};
}

void CharactersPage::update_filters() {
  const QString search = ui->SearchCharacter->text();
  QString bits;
  if (CharacterSearch::isFieldCode(search)) {
    const QString code = CharacterSearch::fieldCodeOf(search);
    const User* user = loggedUser();
    // The code is parsed once, before the loop, and the result is tested against each character;
    // without a user it stays empty.
    bits = user != nullptr ? user->parseFieldCode(code) : QString();
  }
  const Tags& tags = services().tags();
  _characters_to_draw.clear();
  for (const QPointer<Character>& character : _characters) {
    // The list does not keep characters alive, so an entry can have turned null since the roster
    // was set.
    if (!character) continue;
    const bool found = search.isEmpty() ||
                       (CharacterSearch::isFieldCode(search) ? CharacterSearch::passesFieldCode(*character, bits)
                                                             : CharacterSearch::passesText(*character, search, tags));
    if (found && passesFilters(*character)) _characters_to_draw << character;
  }
  // The last page counted from 0, with the division rounding up: 18 characters give 35 / 18 - 1 =
  // 0, 19 give 36 / 18 - 1 = 1, and an empty list gives 17 / 18 - 1 = -1. The arrows need at least
  // two pages.
  _max_page = (static_cast<int>(_characters_to_draw.size()) - 1 + kPerPage) / kPerPage - 1;
  ui->PageLeft->setVisible(_max_page > 0);
  ui->PageRight->setVisible(_max_page > 0);
}

bool CharactersPage::passesFilters(const Character& character) const {
  const qint64 locked = selectedId(ui->LockedFilter);
  if (locked == kUnlockedOnly && !unlocked(character)) return false;
  if (locked == kLockedOnly && unlocked(character)) return false;
  for (const QComboBox* box : {ui->LocationFilter, ui->RankFilter}) {
    const qint64 tag = selectedId(box);
    // Only a positive id narrows; the boxes' first item holds 0.
    if (tag > 0 && !character.hasTag(tag)) return false;
  }
  return true;
}

// Expects _characters_to_draw and _current_page to be up to date. Any half-finished double press
// is forgotten first, because the faces it referred to are about to be deleted.
void CharactersPage::update_characters_page() {
  stopCounting();
  _double_click_slot.reset();
  _double_click_slot_delta = 0.0;
  // Deleted at once rather than later, so findChildren and the grid's cells hold only the new
  // faces afterwards.
  for (CharacterSelectionSlot* slot : ui->Grid->findChildren<CharacterSelectionSlot*>()) delete slot;
  for (int i = 0; i < kPerPage; ++i) {
    // Page 2 covers the indices 36 to 53; the last page stops early at the end of the list.
    const qsizetype index = i + qsizetype{kPerPage} * _current_page;
    if (index < 0 || index >= _characters_to_draw.size()) break;
    Character* character = _characters_to_draw[index];
    if (character == nullptr) continue;
    auto* slot = new CharacterSelectionSlot(*character, !unlocked(*character), _team.hasCharacterOnTeam(character),
                                            faceSize(), ui->Grid);
    // Held weakly, so a press after the character is gone passes null, which _on_Slot_pressed
    // ignores.
    const QPointer<Character> pressed = character;
    connect(slot, &QPushButton::clicked, this, [this, pressed] { _on_Slot_pressed(pressed); });
    // Fills row by row: i = 7 lands in row 1, column 1.
    ui->GridBox->addWidget(slot, i / kColumns, i % kColumns);
  }
  ui->Label->setText(QStringLiteral("%1/%2").arg(_current_page + 1).arg(_max_page + 1));
}

int CharactersPage::faceSize() const {
  const int spacing = ui->GridBox->horizontalSpacing();
  // Takes the gaps between columns off the width, then the 4 pixels of border a slot adds. A width
  // of 400 with a spacing of 6 gives (400 - 30) / 6 - 4 = 57.
  const int fits = (ui->Grid->width() - spacing * (kColumns - 1)) / kColumns - 4;
  return std::clamp(fits, CharacterSelectionSlot::kSmallestFace, CharacterSelectionSlot::kFaceSize);
}

void CharactersPage::fitFaces() {
  const int size = faceSize();
  for (CharacterSelectionSlot* slot : ui->Grid->findChildren<CharacterSelectionSlot*>()) slot->setFaceSize(size);
  // Reserves the height of three full rows and the two gaps between them, so a page with few faces
  // does not shrink the grid.
  ui->Grid->setMinimumHeight((size + 4) * (kPerPage / kColumns) + ui->GridBox->verticalSpacing() * 2);
}

bool CharactersPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui->Grid && event->type() == QEvent::Resize) fitFaces();
  return QWidget::eventFilter(watched, event);
}

void CharactersPage::_on_PageLeft_pressed() {
  _lobby.playClickSound();
  // Wraps from the first page to the last, as the right arrow wraps from the last to the first.
  _current_page = _current_page - 1 < 0 ? _max_page : _current_page - 1;
  update_characters_page();
}

void CharactersPage::_on_PageRight_pressed() {
  _lobby.playClickSound();
  _current_page = _current_page + 1 > _max_page ? 0 : _current_page + 1;
  update_characters_page();
}

void CharactersPage::refilterFromFirstPage() {
  update_filters();
  // A narrower result may have fewer pages than the one being viewed, so the page returns to 0
  // before the redraw.
  _current_page = 0;
  update_characters_page();
}

void CharactersPage::_on_Filter_selected() { refilterFromFirstPage(); }

void CharactersPage::_on_ClearFilters_pressed() {
  // Setting an index from code does not emit activated, hence the explicit refilter below.
  for (QComboBox* box : boxes()) box->setCurrentIndex(0);
  ui->SearchCharacter->clear();
  refilterFromFirstPage();
}

void CharactersPage::_on_Slot_pressed(Character* character) {
  if (character == nullptr) return;
  emit characterInfoShown(character);
  // Also true when no press is pending, since an empty optional differs from any id. The first
  // press only arms the timer, and a press on another face arms it anew for that one.
  if (_double_click_slot != character->getID()) {
    _double_click_slot = character->getID();
    _double_click_slot_delta = 0.0;
    startCounting();
    return;
  }
  // A delta above 0 means at least one frame has passed since the first press; a delta past the
  // limit never gets here, because onFrame has already forgotten the slot.
  if (_double_click_slot_delta > 0.0 && unlocked(*character)) _team.addTeam(character);
}

void CharactersPage::startCounting() {
  // A second connection would add each frame's time twice.
  if (_counting) return;
  _counting = true;
  connect(&services().frameClock(), &FrameClock::tick, this, &CharactersPage::onFrame);
}

void CharactersPage::stopCounting() {
  if (!_counting) return;
  _counting = false;
  disconnect(&services().frameClock(), &FrameClock::tick, this, &CharactersPage::onFrame);
}

void CharactersPage::onFrame(double seconds) {
  _double_click_slot_delta += seconds;
  // With frames of 0.016 seconds the press is forgotten on the 13th, at 0.208.
  if (_double_click_slot_delta > kDoubleClickSeconds) {
    _double_click_slot.reset();
    _double_click_slot_delta = 0.0;
  }
  // Exact comparison works because the delta was set to 0.0 just above; the frame clock is then
  // left alone until the next press.
  if (_double_click_slot_delta == 0.0 && !_double_click_slot) stopCounting();
}

void CharactersPage::displayCharacter(Character* character) {
  if (character == nullptr) return;
  _lobby._on_Logo_pressed();
  show();
  emit characterInfoShown(character);
}

void CharactersPage::displaySkill(Skill* skill) {
  if (skill == nullptr) return;
  // The owner is shown first and the skill signal is emitted last, so the info box ends on the
  // skill. A skill without an owner makes this call return early, which is why the page is brought
  // forward again below.
  displayCharacter(skill->_owner);
  _lobby._on_Logo_pressed();
  show();
  emit skillInfoShown(skill);
}

void CharactersPage::loadCharactersFilterTags(const QList<qint64>& tags) {
  const TagFilterBoxes boxes = tagBoxes();
  boxes.reset();
  ui->SearchCharacter->clear();
  const bool hidden = isHidden();
  QString search;
  bool applied = false;
  for (const qint64 id : tags) {
    const Tag* tag = services().tags().getTag(id);
    if (tag == nullptr) continue;
    // Tags of this type have no box and go into the search text. The first follows the prefix, by
    // name while the page is visible and by id while it is hidden; later ones are added by id, so
    // ids 5 and 9 on a hidden page give "tag:5|9".
    if (tag->getType() == TagFilterBoxes::kSearchedByName) {
      search += search.isEmpty() ? kTagPrefix + (hidden ? QString::number(id) : tag->getName())
                                 : QStringLiteral("|") + QString::number(id);
    } else if (!boxes.select(*tag)) {
      continue;
    }
    applied = true;
  }
  if (!applied) return;
  ui->SearchCharacter->setText(search);
  refilterFromFirstPage();
  if (hidden) {
    // Cleared only after the refilter has read it, as the text holds bare ids in this case.
    ui->SearchCharacter->clear();
    _lobby._on_Button_pressed(kCharactersPage);
  }
}
