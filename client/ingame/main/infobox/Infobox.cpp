/*
 * Switches one box between a character page and a skill page and fills whichever is shown.
 * displayCharacterInfo builds the skill icons, an icon's click leads to displaySkillInfo, and the
 * alternate buttons call that again with the linked skill. The character stays remembered while
 * its skills are shown, which gives the skill page its face. Links in the texts are decoded by
 * LinkCode and leave as signals, so the box itself never navigates. Characters and skills are held
 * by QPointer and read as null once destroyed.
 */
#include "ingame/main/infobox/Infobox.h"

#include <QScrollBar>
#include <QStringList>
#include <QToolButton>

#include <algorithm>

#include "data/characters/Character.h"
#include "data/characters/Characters.h"
#include "data/characters/ShownTags.h"
#include "data/classes/ClassesText.h"
#include "data/missions/Mission.h"
#include "data/skills/Skill.h"
#include "data/skills/Skills.h"
#include "data/tags/Tags.h"
#include "data/users/User.h"
#include "data/characters/FacePicture.h"
#include "ingame/main/LobbyControls.h"
#include "platform/RichText.h"
#include "singletons/GlobalServices.h"
#include "singletons/LinkCode.h"
#include "singletons/LoggedUser.h"
#include "singletons/ParseText.h"
#include "ui_Infobox.h"
#include "platform/AtlasPicture.h"
#include "window/EnergyIcons.h"
#include "window/WidgetEvents.h"

namespace {

constexpr QSize kSkillCell(75, 75);
constexpr int kRowIcon = 56;
constexpr int kEnergyIconSize = 18;
// The icon row scrolls to the larger of this and (row width - kRowScrollWidth) / 2.
constexpr int kRowScrollLeast = 50;
constexpr int kRowScrollWidth = 553;

const QString kCompleteColor = QStringLiteral("#00ff54");
const QString kIncompleteColor = QStringLiteral("#d71c24");

// Texts in this box are written in bracket markup such as [color] and [url], which a QLabel does
// not understand, so they are converted here first.
void showMarkup(QLabel* label, const QString& markup) { label->setText(RichText::toQtRichText(markup)); }

bool missionComplete(qint64 mission) {
  const User* user = services().loggedUser().current_user.get();
  return user != nullptr && user->isMissionComplete(mission);
}

// takeAt only detaches an entry from the layout; the widget and the layout item are separate
// objects and both have to be deleted.
void clearIcons(QBoxLayout& row) {
  while (QLayoutItem* item = row.takeAt(0)) {
    delete item->widget();
    delete item;
  }
}

}  // namespace

Infobox::Infobox(LobbyControls& lobby, QWidget* parent)
    : QFrame(parent), ui(std::make_unique<Ui::Infobox>()), _lobby(lobby) {
  ui->setupUi(this);
  setAttribute(Qt::WA_StyledBackground);
  for (QLabel* label : {ui->Description, ui->SkillDescription}) {
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(label, &QLabel::linkActivated, this, &Infobox::_on_Description_meta_clicked);
  }
  ui->Mission->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  connect(ui->Mission, &QLabel::linkActivated, this, &Infobox::_on_Mission_meta_clicked);
  connect(ui->Alt, &QPushButton::clicked, this, &Infobox::_on_Alt_pressed);
  connect(ui->AltBack, &QPushButton::clicked, this, &Infobox::_on_AltBack_pressed);
  // The tags are visible only while the pointer is over the face.
  WidgetEvents::onPointerEnter(ui->Face, [this] { _on_Slot_mouse_entered(); });
  WidgetEvents::onPointerLeave(ui->Face, [this] { _on_Slot_mouse_exited(); });
  ui->Tags->hide();
  ui->SkillInfo->hide();
  ui->Alt->hide();
  ui->AltBack->hide();
  // This already plays the click sound through _lobby, so the lobby must be able to do that when
  // the box is built.
  if (Character* first = services().characters().getCharacter(wire::Json(0))) displayCharacterInfo(first);
}

// Defined here because the header only declares Ui::Infobox, and unique_ptr needs the complete
// type to delete it.
Infobox::~Infobox() = default;

Character* Infobox::current_character() const { return _current_character; }

Skill* Infobox::current_skill() const { return _current_skill; }

// Returns the box to the character page, also from a skill. A null character still switches the
// page but keeps the previous character and its texts.
void Infobox::displayCharacterInfo(Character* character) {
  _lobby.playClickSound();
  ui->DescriptionScroll->verticalScrollBar()->setValue(0);
  ui->Alt->hide();
  ui->AltBack->hide();
  // Cleared so that current_skill() is null whenever the character page is showing.
  _current_skill = nullptr;
  ui->SkillInfo->hide();
  ui->CharacterInfo->show();
  if (character != nullptr) {
    _current_character = character;
    ui->Face->setPixmap(facePicture(*character));
    ui->Title->setText(character->getName());
    showMarkup(ui->Description, services().parseText().parseTextColor(character->getDescription()));
    const QString unlock = unlockLine(*character);
    // Control and Control2 take turns: the first shows when there is an unlock mission, the second
    // when there is none.
    ui->Control->setVisible(!unlock.isEmpty());
    ui->Control2->setVisible(unlock.isEmpty());
    showMarkup(ui->Mission, unlock);
    showMarkup(ui->TagsText, shownTagsLine(*character, services().tags()));
    fillSkillRows(*character);
  }
  ui->SkillRowHost->adjustSize();
  const int rowWidth = ui->SkillRowHost->sizeHint().width();
  // Scrolls a wide row to its middle: a width of 853 gives (853 - 553) / 2 = 150, while 600 gives
  // 23 and is raised to 50. The scroll bar limits the value to its own range.
  ui->SkillScroll->horizontalScrollBar()->setValue(std::max(kRowScrollLeast, (rowWidth - kRowScrollWidth) / 2));
}

// Empty when no mission unlocks the character, which the caller uses to choose what to show.
QString Infobox::unlockLine(const Character& character) const {
  const Mission* mission = character.getUnlockMission();
  if (mission == nullptr) return {};
  const QString color = missionComplete(mission->getID()) ? kCompleteColor : kIncompleteColor;
  // The mission id becomes the link's target, read back in _on_Mission_meta_clicked. The name is
  // put in last, so a percent sign with a digit in it is not taken for a placeholder.
  return QStringLiteral("[u]Requirement to Unlock:[/u] [color=%1][u][url=%2]%3[/url][/u][/color]")
      .arg(color)
      .arg(mission->getID())
      .arg(mission->getName());
}

// Fills both rows with the same skills, the character page's and the skill page's. The old buttons
// are deleted at once, so this must not run from an icon's own click; displaySkillInfo leaves the
// rows alone for that reason to hold.
void Infobox::fillSkillRows(const Character& character) {
  clearIcons(*ui->SkillRow);
  clearIcons(*ui->BaseSkillRow);
  int index = 0;
  for (const QPointer<Skill>& skill : character.baseSkills) {
    // Destroyed skills are skipped without using up an index: if the second of four is gone, the
    // icons are named 0, 1 and 2.
    if (!skill) continue;
    addSkillIcon(*ui->SkillRow, skill, index);
    addSkillIcon(*ui->BaseSkillRow, skill, index);
    ++index;
  }
}

void Infobox::addSkillIcon(QBoxLayout& row, Skill* skill, int index) {
  auto* icon = new QToolButton(row.parentWidget());
  icon->setObjectName(QString::number(index));
  icon->setToolTip(skill->getName());
  icon->setCursor(Qt::PointingHandCursor);
  icon->setIcon(atlasPicture(services().skills().skillpics, skill->getSkillpicOffset(), kSkillCell));
  icon->setProperty("faceSlot", true);
  // An icon of 50 in a button of 56 leaves 3 pixels on each side.
  icon->setIconSize(QSize(kRowIcon - 6, kRowIcon - 6));
  icon->setFixedSize(kRowIcon, kRowIcon);
  // The button can outlive the skill, so the click handler keeps a guarded pointer and does
  // nothing once the skill is gone.
  const QPointer<Skill> pressed = skill;
  connect(icon, &QToolButton::clicked, this, [this, pressed] {
    if (pressed) displaySkillInfo(pressed);
  });
  row.addWidget(icon);
}

// Shows a skill without touching the remembered character. A null skill switches the page and
// clears current_skill(), but leaves the texts as they were.
void Infobox::displaySkillInfo(Skill* skill) {
  _lobby.playClickSound();
  ui->SkillDescriptionScroll->verticalScrollBar()->setValue(0);
  _current_skill = skill;
  ui->CharacterInfo->hide();
  ui->SkillInfo->show();
  if (skill == nullptr) return;
  ui->Icon->setPixmap(atlasPicture(services().skills().skillpics, skill->getSkillpicOffset(), kSkillCell));
  // With no character an empty pixmap clears the face.
  ui->SkillFace->setPixmap(_current_character ? facePicture(*_current_character) : QPixmap());
  ui->SkillTitle->setText(skill->getName());
  showMarkup(ui->SkillDescription, services().parseText().parseTextColor(skill->getDescription()));
  // Classes arrive as one string separated by |, so "A|B" is passed on as two entries.
  displaySkillChakra(*skill);
  showMarkup(ui->Classes, QStringLiteral("Classes: ") + getClassesText(skill->getClasses().split(QLatin1Char('|')),
                                                                         services().classes(), ClassNames::Bare));
  const qint64 cooldown = skill->getCooldown();
  showMarkup(ui->Cooldown, cooldown == 0 ? QStringLiteral("[right]Cooldown: None[/right]")
                                         : QStringLiteral("[right]Cooldown: %1[/right]").arg(cooldown));
  // Both buttons are set anew for each skill, so a chain of alternate forms can be walked step by
  // step in either direction.
  ui->AltBack->setVisible(skill->replace_back != nullptr);
  ui->Alt->setVisible(skill->replace_to != nullptr);
}

void Infobox::displaySkillChakra(const Skill& skill) {
  const EnergyIcons::Counts counts = EnergyIcons::counts(skill.getChakra());
  EnergyIcons::fill(*ui->ChakraCostRow, counts, kEnergyIconSize);
  // When there is a cost the text is only a label, and the icons in the row beside it carry the
  // amounts.
  showMarkup(ui->ChakraText, EnergyIcons::total(counts) == 0 ? QStringLiteral("[right]Chakra Cost: None[/right]")
                                                             : QStringLiteral("[right]Chakra Cost:[/right]"));
}

void Infobox::_on_Alt_pressed() {
  _lobby.playClickSound();
  // The skill is checked again at the click, since it may have been destroyed while its page was
  // open.
  if (_current_skill && _current_skill->replace_to) displaySkillInfo(_current_skill->replace_to);
}

void Infobox::_on_AltBack_pressed() {
  _lobby.playClickSound();
  if (_current_skill && _current_skill->replace_back) displaySkillInfo(_current_skill->replace_back);
}

// The unlock line reacts to mission links only; other kinds are ignored.
void Infobox::_on_Mission_meta_clicked(const QString& link) {
  const LinkCode::Link read = LinkCode::read(link);
  if (read.kind == LinkCode::Kind::Mission) emit missionLinkClicked(read.id);
}

// Sends each kind of link to its own signal. Characters and skills are looked up first, and an id
// that finds nothing emits nothing; missions and tags are passed on as ids.
void Infobox::_on_Description_meta_clicked(const QString& link) {
  const LinkCode::Link read = LinkCode::read(link);
  switch (read.kind) {
    case LinkCode::Kind::Character:
      if (Character* character = services().characters().getCharacter(wire::Json(read.id))) {
        emit characterLinkClicked(character);
      }
      break;
    case LinkCode::Kind::Skill:
      if (Skill* skill = services().skills().getSkill(wire::Json(read.id))) emit skillLinkClicked(skill);
      break;
    case LinkCode::Kind::Tags: emit tagsLinkClicked(read.tags); break;
    case LinkCode::Kind::Concept:
    // The manual gets the link text itself, not the decoded parts.
    case LinkCode::Kind::Overview: emit manualLinkClicked(link); break;
    case LinkCode::Kind::Mission: emit missionLinkClicked(read.id); break;
    // Class links and unknown ones are ignored on purpose of this switch, which names every
    // remaining kind it handles without a default.
    case LinkCode::Kind::Class:
    case LinkCode::Kind::Other: break;
  }
}

void Infobox::_on_Slot_mouse_entered() { ui->Tags->show(); }

void Infobox::_on_Slot_mouse_exited() { ui->Tags->hide(); }
