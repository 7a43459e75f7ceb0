/*
 * Shows either a tile grid of filtered characters or one character's page, on which the tags panel
 * and the skill panel replace each other. Changes to the boxes or the search text run
 * updateFilters, which collects the choice, tests each character and rebuilds the grid. Clicks on
 * tiles and arrows do not change the page directly: they emit requests, and the owner answers by
 * calling displayCharacter or displaySkill. The tag boxes have to be filled by ready() before they
 * offer the catalog's tags.
 */
#include "window/manual/ManualBrowser.h"

#include <QComboBox>
#include <QLabel>

#include "data/characters/Character.h"
#include "data/characters/Characters.h"
#include "data/characters/PositionOrder.h"
#include "data/characters/ShownTags.h"
#include "data/classes/ClassesText.h"
#include "data/skills/Skill.h"
#include "data/skills/Skills.h"
#include "data/tags/Tags.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"
#include "singletons/ParseText.h"
#include "platform/RichText.h"
#include "ui_ManualBrowser.h"
#include "platform/AtlasPicture.h"
#include "window/EnergyIcons.h"
#include "window/TagFilterBoxes.h"
#include "window/manual/ManualTile.h"

namespace {

constexpr int kColumns = 10;
constexpr int kEnergyIconSize = 20;
constexpr QSize kFaceCell(90, 90);
constexpr QSize kSkillCell(75, 75);

const QString kTagPrefix = QStringLiteral("tag:");

// An entry without data, or a box with no selection, converts to 0, which the filter treats as no
// restriction.
qint64 selectedId(const QComboBox* box) { return box->currentData().toLongLong(); }

}  // namespace

ManualBrowser::ManualBrowser(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::ManualBrowser>()) {
  ui->setupUi(this);
  // The first entry of each tag box stands for no choice, so it carries id 0.
  for (QComboBox* box : tagBoxes().all()) box->setItemData(0, 0);
  // The entry's index doubles as its value, so the entries must stay in the order of
  // ManualFilterChoice::Locked: 1 keeps unlocked characters and 2 locked ones.
  for (int entry = 0; entry < ui->LockedFilter->count(); ++entry) ui->LockedFilter->setItemData(entry, entry);
  for (QComboBox* box : tagBoxes().all() + QList<QComboBox*>{ui->LockedFilter}) {
    // activated, like textEdited below, fires for the player's input and not for changes made in
    // code. filter_tags can therefore set several boxes and the text, then filter once.
    connect(box, &QComboBox::activated, this, &ManualBrowser::updateFilters);
  }
  connect(ui->SearchText, &QLineEdit::textEdited, this, &ManualBrowser::updateFilters);
  connect(ui->Back, &QPushButton::clicked, this, &ManualBrowser::_on_Back_pressed);
  connect(ui->Facepic, &QToolButton::clicked, this, &ManualBrowser::_on_Facepic_pressed);
  connect(ui->Left, &QToolButton::clicked, this, &ManualBrowser::_on_SkillLeftArrow_pressed);
  connect(ui->Right, &QToolButton::clicked, this, &ManualBrowser::_on_SkillRightArrow_pressed);
  for (QLabel* label : {ui->Description, ui->TagsText, ui->SkillDescription, ui->Classes}) {
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(label, &QLabel::linkActivated, this, &ManualBrowser::linkClicked);
  }
  ui->Character->hide();
  ui->Left->hide();
  ui->Right->hide();
}

ManualBrowser::~ManualBrowser() = default;

TagFilterBoxes ManualBrowser::tagBoxes() const {
  return {ui->EraFilter, ui->LocationFilter, ui->RankFilter, ui->TeamFilter, ui->ClanFilter};
}

void ManualBrowser::ready() {
  tagBoxes().fill(services().tags());
  updateFilters();
}

ManualFilterChoice ManualBrowser::filterChoice() const {
  ManualFilterChoice choice;
  choice.era = selectedId(ui->EraFilter);
  choice.location = selectedId(ui->LocationFilter);
  choice.rank = selectedId(ui->RankFilter);
  choice.team = selectedId(ui->TeamFilter);
  choice.clan = selectedId(ui->ClanFilter);
  choice.locked = selectedId(ui->LockedFilter);
  choice.search = ui->SearchText->text();
  return choice;
}

void ManualBrowser::updateFilters() {
  const ManualFilterChoice choice = filterChoice();
  const Tags& tags = services().tags();
  const User* user = services().loggedUser().current_user.get();
  QList<Character*> kept;
  for (Character* character : charactersByPosition(services().characters())) {
    if (passesManualFilter(*character, choice, tags, user)) kept << character;
  }
  loadCharacterList(kept);
}

void ManualBrowser::loadCharacterList(const QList<Character*>& characters) {
  // Deleting at once, rather than later, takes the old tiles out of the grid before new ones are
  // placed in the same cells.
  for (ManualTile* tile : ui->CharacterGrid->findChildren<ManualTile*>()) delete tile;
  int index = 0;
  for (const Character* character : characters) {
    auto* tile = new ManualTile(ui->CharacterGrid);
    tile->initCharacterBase(*character);
    connect(tile, &QToolButton::clicked, this, [this, tile] {
      // The tile keeps an id, and the record is looked up at the time of the click, so no
      // character pointer is held between the two.
      emit characterRequested(services().characters().getCharacter(wire::Json(tile->recordId())));
    });
    // With ten columns, index 23 lands in row 2, column 3, both counted from 0.
    ui->GridBox->addWidget(tile, index / kColumns, index % kColumns);
    ++index;
  }
}

void ManualBrowser::showRichText(QLabel* label, const QString& markup) {
  label->setText(RichText::toQtRichText(markup));
}

bool ManualBrowser::displayCharacter(const Character* character) {
  // Returning before any change leaves the page as it was; displaySkill relies on the false to
  // notice a missing owner.
  if (character == nullptr) return false;
  ui->Facepic->setIcon(atlasPicture(services().characters().facepics, character->getFacepicOffset(), kFaceCell));
  ui->Name->setText(character->getName());
  showRichText(ui->Description, services().parseText().parseTextColor(character->getDescription()));
  fillSkillTiles(*character);
  showRichText(ui->TagsText, tagText(*character));
  ui->CharacterList->hide();
  ui->Character->show();
  ui->Back->setEnabled(true);
  // Each newly shown character starts on its tags. displaySkill calls this method first and brings
  // up the skill panel afterwards, so its own panel wins.
  showTagsPanel();
  return true;
}

void ManualBrowser::fillSkillTiles(const Character& character) {
  for (ManualTile* tile : ui->SkillList->findChildren<ManualTile*>()) delete tile;
  for (const QPointer<Skill>& skill : character.baseSkills) {
    // A QPointer turns null when its skill is destroyed, and such a slot gets no tile.
    if (!skill) continue;
    auto* tile = new ManualTile(ui->SkillList);
    tile->initBaseSkill(*skill);
    connect(tile, &QToolButton::clicked, this, [this, tile] {
      // The true says that the owner's page is already showing, so displaySkill leaves the page
      // and this tile in place.
      emit skillRequested(services().skills().getSkill(wire::Json(tile->recordId())), true);
    });
    ui->SkillRow->addWidget(tile);
  }
}

QString ManualBrowser::tagText(const Character& character) const {
  QStringList links;
  for (const Tag* tag : shownTags(character, services().tags())) {
    // Tag 12 named A becomes [url=t12]A[/url], and pressing it sends its code out through
    // linkClicked.
    links << QStringLiteral("[url=t%1]%2[/url]").arg(tag->getID()).arg(tag->getName());
  }
  return QStringLiteral("Character Tags:\n") + links.join(QStringLiteral(", "));
}

bool ManualBrowser::displaySkill(const Skill* skill, bool from_owner) {
  if (skill == nullptr) return false;
  // With from_owner set, displayCharacter is skipped; it would rebuild the skill row and so delete
  // the tile whose click is still being handled. Without an owner, displayCharacter returns false
  // and changes nothing, so the page is brought up here for the skill alone.
  if (!from_owner && !displayCharacter(skill->_owner)) {
    ui->CharacterList->hide();
    ui->Character->show();
    ui->Back->setEnabled(true);
  }
  ui->SkillName->setText(skill->getName());
  ui->Skillpic->setPixmap(atlasPicture(services().skills().skillpics, skill->getSkillpicOffset(), kSkillCell));
  showRichText(ui->SkillDescription, services().parseText().parseTextColor(skill->getDescription()));
  showRichText(ui->Classes, QStringLiteral("Classes: ") +
                                getClassesText(skill->getClasses().split(QLatin1Char('|')), services().classes(),
                                               ClassNames::Links));
  const qint64 cooldown = skill->getCooldown();
  ui->Cooldown->setText(cooldown == 0 ? QStringLiteral("Cooldown: None") : QStringLiteral("Cooldown: %1").arg(cooldown));
  const EnergyIcons::Counts counts = EnergyIcons::counts(skill->getChakra());
  EnergyIcons::fill(*ui->ChakraRow, counts, kEnergyIconSize);
  ui->None->setVisible(EnergyIcons::total(counts) == 0);
  // Both are QPointers, so they turn null if the skill they name is destroyed while the page is
  // open; the arrow handlers test for that before emitting.
  prev = skill->replace_back;
  next = skill->replace_to;
  ui->Left->setVisible(prev != nullptr);
  ui->Right->setVisible(next != nullptr);
  ui->Skill->show();
  ui->Tags->hide();
  return true;
}

void ManualBrowser::filter_tags(const QList<qint64>& tags) {
  const TagFilterBoxes boxes = tagBoxes();
  boxes.reset();
  QString search;
  for (const qint64 id : tags) {
    const Tag* tag = services().tags().getTag(wire::Json(id));
    // Ids unknown to the catalog are skipped, and the remaining tags still apply.
    if (tag == nullptr) continue;
    if (tag->getType() == TagFilterBoxes::kSearchedByName) {
      // The search field holds one text, so only the first tag of this type counts and later ones
      // are dropped.
      if (search.isEmpty()) search = kTagPrefix + tag->getName();
    } else {
      boxes.select(*tag);
    }
  }
  // An empty search clears what the player had typed. setText does not emit textEdited, so the
  // list has to be refreshed explicitly below.
  ui->SearchText->setText(search);
  updateFilters();
  ui->CharacterList->show();
  ui->Character->hide();
  ui->Back->setEnabled(false);
}

void ManualBrowser::_on_Back_pressed() {
  ui->Back->setEnabled(false);
  // isHidden reads the list's own flag, so the answer holds even while the tab or the whole panel
  // is not on screen, where isVisible would be false.
  if (!ui->CharacterList->isHidden()) {
    ui->Character->hide();
    return;
  }
  ui->CharacterList->show();
  ui->Character->hide();
}

void ManualBrowser::showTagsPanel() {
  ui->Skill->hide();
  ui->Tags->show();
}

void ManualBrowser::_on_Facepic_pressed() { showTagsPanel(); }

void ManualBrowser::_on_SkillLeftArrow_pressed() {
  // An alternate form is shown on the page already open, so true keeps the current character in
  // place.
  if (prev) emit skillRequested(prev, true);
}

void ManualBrowser::_on_SkillRightArrow_pressed() {
  if (next) emit skillRequested(next, true);
}
