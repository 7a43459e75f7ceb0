/*
 * Builds one fixed widget tree in the constructor, then turns it into a player, clan, character or
 * skill view by hiding some parts and filling others. The info methods are the entry points, and
 * the press handlers call the same methods, so moving around inside the box takes the same path as
 * a call from outside. _current_userinfo, _current_facepic_char and _current_skillpic_skill
 * remember what is shown and decide where the small pictures and the alternate buttons lead. The
 * large picture is shared by the four views, so each one stops its video before setting a new
 * image.
 */
#include "ingame/battle/infobox/BattleInfobox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "data/characters/Character.h"
#include "data/characters/FacePicture.h"
#include "data/characters/ShownTags.h"
#include "data/characters/Characters.h"
#include "data/clans/Clan.h"
#include "data/skills/Skill.h"
#include "data/skills/Skills.h"
#include "data/users/User.h"
#include "ingame/battle/infobox/InfoboxTexts.h"
#include "ingame/battle/panels/ChakraPool.h"
#include "ingame/main/profile/AccountVideo.h"
#include "platform/AtlasPicture.h"
#include "platform/NodePath.h"
#include "platform/RichText.h"
#include "singletons/BattleManager.h"
#include "singletons/GlobalServices.h"
#include "singletons/LinkCode.h"
#include "singletons/ParseText.h"
#include "window/EnergyIcons.h"
#include "window/FrameControls.h"
#include "window/WidgetEvents.h"

namespace {

constexpr QSize kSkillCell(75, 75);
constexpr int kSkillIcon = 44;
constexpr int kEnergyIcon = 16;
constexpr int kTeamFace = 40;
// The resting text of _tags, put back when the face is released.
const QString kTagsCaption = QStringLiteral("[u]Tags:[/u] ");
// Object names for the entries of _lines, in order, so this needs at least as many names as _lines
// has entries. They follow the player view; in the clan view the same labels hold other texts, for
// example the clan's name in "Rank".
const char* const kLineNames[] = {"Rank", "Title", "Clan", "Level", "Ladderrank", "HighestStreak", "HighestLevel"};

QLabel* markupLabel(const QString& name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::RichText);
  return label;
}

// Converts bracket markup such as [u] to the rich text Qt labels read. Player-chosen names must be
// escaped before they come here, since brackets in the text count as markup.
void showMarkup(QLabel* label, const QString& markup) { label->setText(RichText::toQtRichText(markup)); }

// A flat picture button with a picture label inside, so a video can play on the label.
QPushButton* pictureButton(const QString& name, int size, QWidget* parent, QLabel** sprite) {
  auto* button = new QPushButton(parent);
  button->setObjectName(name);
  button->setFlat(true);
  button->setFixedSize(size, size);
  button->setCursor(Qt::PointingHandCursor);
  // The label covers the whole button, so it has to let mouse events through or the button would
  // get no clicks. Callers that pass null use the button's icon or leave it as a bare press area.
  if (sprite != nullptr) {
    *sprite = new QLabel(button);
    (*sprite)->setObjectName(QStringLiteral("Sprite"));
    (*sprite)->setGeometry(0, 0, size, size);
    (*sprite)->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  return button;
}

QPixmap scaled(const QPixmap& picture, int size) {
  // Keeps the proportions, so size is a limit for both sides: a 100x50 picture scaled to 38
  // becomes 38x19. A null picture is returned as it is, because there is nothing to scale.
  return picture.isNull() ? picture : picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// The top-left region of an account picture that the main picture shows; a smaller picture
// is shown whole.
QImage corner(const QImage& picture) {
  const int side = BattleInfobox::kPicture;
  // Both sides must reach 75: a 200x100 picture is cut to 75x75, but a 200x60 one comes back
  // whole. Copying beyond the edge would add blank pixels.
  if (picture.width() < side || picture.height() < side) return picture;
  return picture.copy(0, 0, side, side);
}

QPixmap skillPicture(const Skill& skill) {
  return atlasPicture(services().skills().skillpics, skill.getSkillpicOffset(), kSkillCell);
}

// The team of a user in the held state: the entry with the user's id, else the other one.
wire::Json teamOf(qint64 userId) {
  const wire::Json& players = services().battleManager().matchState().value("users_state", wire::Json());
  if (!players.is_array() || players.empty()) return {};
  const wire::Json* chosen = nullptr;
  for (const wire::Json& player : players) {
    // The loop runs to the end, so with duplicate ids the last entry wins.
    if (player.is_object() && wire::toWhole(player.value("id_user", wire::Json())) == userId) chosen = &player;
  }
  // No id matched, so the last object entry is taken: with entries for users 5 and 9, asking for 7
  // gives the team of 9.
  if (chosen == nullptr) {
    for (const wire::Json& player : players) {
      if (player.is_object()) chosen = &player;
    }
  }
  if (chosen == nullptr) return {};
  const wire::Json team = chosen->value("team", wire::Json());
  // Null stands for "no team"; infoUser then clears its face slots.
  return team.is_array() ? team : wire::Json();
}

// Five class fields as texts, from a state's numbers.
QStringList classFields(const wire::Json& numbers) {
  QStringList fields;
  // chakraFrom also reads the class numbers here. Turning them into texts gives the same form as
  // splitting a skill's own class string, so infoSkill can pass either to classesLine.
  for (const qint64 field : chakraFrom(numbers)) fields << QString::number(field);
  return fields;
}

}  // namespace

// The widget pointers get their values in the three build methods, so nothing that touches a view
// may run before them. The order of the calls is also the order of the columns from left to right.
BattleInfobox::BattleInfobox(FrameControls& frame, QWidget* parent) : QFrame(parent), _frame(frame) {
  setObjectName(QStringLiteral("Infobox"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  _info = new QFrame(this);
  _info->setObjectName(QStringLiteral("Info"));
  outer->addWidget(_info);
  auto* infoLayout = new QVBoxLayout(_info);
  infoLayout->setContentsMargins(0, 0, 0, 0);
  QWidget* margin = newNode(QStringLiteral("Margin"), _info);
  infoLayout->addWidget(margin);
  auto* row = new QHBoxLayout(margin);
  row->setObjectName(QStringLiteral("HBox"));
  row->setContentsMargins(10, 8, 10, 8);
  row->setSpacing(10);
  buildPictures(*row);
  buildDescriptions(*row);
  buildUserData(*row);
  // The selectors match the object names and the "lines" property set in the build methods, so a
  // renamed widget silently loses its style. The #FPClick rule names two ids and therefore beats
  // the general button rule for #Pics, which keeps the cover button invisible over the picture.
  setStyleSheet(QStringLiteral(
      "#Info QLabel { color: white; }"
      " #VBox > #Title, #UserTeam > #Title { font-size: 15px; font-weight: bold; }"
      " #Description, #Classes, #Cooldown, #Cost, #Tags { font-size: 12px; }"
      " QWidget[lines=\"true\"] QLabel { font-size: 11px; font-weight: bold; }"
      " #Pics QPushButton, #Characters QToolButton, #Skills QToolButton {"
      " border: 1px solid rgba(255, 255, 255, 110); border-radius: 3px; background-color: rgba(0, 0, 0, 60); }"
      " #Pics QPushButton:hover, #Characters QToolButton:hover, #Skills QToolButton:hover {"
      " border-color: white; }"
      " #Pics #FPClick { border: none; background: transparent; }"
      " #Infopic > QLabel { border: 1px solid rgba(255, 255, 255, 110); border-radius: 3px;"
      " background-color: rgba(0, 0, 0, 60); }"
      " #AltBack, #Alt { color: white; font-weight: bold; background-color: rgba(171, 30, 44, 220); }"
      " #TagsHolder { background-color: rgb(0, 32, 60); border: 1px solid rgba(255, 255, 255, 110);"
      " border-radius: 3px; }"));
  setDescriptionsOpaque(false);
  // The state before the first view is chosen. The casts give the list one common element type.
  for (QWidget* hidden : {static_cast<QWidget*>(_altBack), static_cast<QWidget*>(_alt),
                          static_cast<QWidget*>(_tagsHolder), static_cast<QWidget*>(_userData)}) {
    hidden->hide();
  }
}

BattleInfobox::~BattleInfobox() = default;

// The large picture is a stack without a layout: the sprite, the press area over it, then the
// strip with the alternate buttons. Widgets made later lie on top, so the order of creation
// matters.
void BattleInfobox::buildPictures(QHBoxLayout& row) {
  QWidget* pics = newNode(QStringLiteral("Pics"), _info);
  auto* column = new QVBoxLayout(pics);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  QWidget* infopic = newNode(QStringLiteral("Infopic"), pics);
  infopic->setFixedSize(kPicture, kPicture);
  _sprite = new QLabel(infopic);
  _sprite->setObjectName(QStringLiteral("Sprite"));
  _sprite->setGeometry(0, 0, kPicture, kPicture);
  _sprite->setAlignment(Qt::AlignCenter);
  _video = new AccountVideo(*_sprite, QSize(kPicture, kPicture));
  // Covers the large picture to catch press and release; it has no label of its own because
  // _sprite below shows the image.
  _fpClick = pictureButton(QStringLiteral("FPClick"), kPicture, infopic, nullptr);
  _fpClick->move(0, 0);
  _fpClick->setToolTip(QStringLiteral("Hold to see the tags"));
  QWidget* alts = newNode(QStringLiteral("HBox"), infopic);
  auto* altRow = new QHBoxLayout(alts);
  altRow->setContentsMargins(0, 0, 0, 0);
  QWidget* altBackHold = newNode(QStringLiteral("AltBackC"), alts);
  QWidget* altHold = newNode(QStringLiteral("AltC"), alts);
  _altBack = new QPushButton(QStringLiteral("<"), altBackHold);
  _altBack->setObjectName(QStringLiteral("AltBack"));
  _altBack->setToolTip(QStringLiteral("The skill this one replaces"));
  _alt = new QPushButton(QStringLiteral(">"), altHold);
  _alt->setObjectName(QStringLiteral("Alt"));
  _alt->setToolTip(QStringLiteral("The skill that replaces this one"));
  for (QPushButton* button : {_altBack, _alt}) {
    button->setFixedSize(20, 20);
    button->setCursor(Qt::PointingHandCursor);
  }
  // The fixed holders stay in the row while infoSkill shows or hides the buttons inside them, so
  // the row does not shift.
  for (QWidget* hold : {altBackHold, altHold}) hold->setFixedSize(20, 20);
  altRow->addWidget(altBackHold);
  altRow->addStretch(1);
  altRow->addWidget(altHold);
  // Lays the strip over the bottom of the picture: it starts at 75 - 20 = 55 and ends at the lower
  // edge.
  alts->setGeometry(0, kPicture - 20, kPicture, 20);
  column->addWidget(infopic);
  auto* small = new QHBoxLayout();
  small->setSpacing(4);
  _facepic = pictureButton(QStringLiteral("Facepic"), kSmallPicture, pics, nullptr);
  _facepic->setIconSize(QSize(kSmallPicture - 2, kSmallPicture - 2));
  _userpic = pictureButton(QStringLiteral("Userpic"), kSmallPicture, pics, &_userSprite);
  _userVideo = new AccountVideo(*_userSprite, QSize(kSmallPicture, kSmallPicture));
  _clanpic = pictureButton(QStringLiteral("Clanpic"), kSmallPicture, pics, &_clanSprite);
  _clanVideo = new AccountVideo(*_clanSprite, QSize(kSmallPicture, kSmallPicture));
  for (QPushButton* button : {_facepic, _userpic, _clanpic}) {
    small->addWidget(button);
    // Hidden until a view has a picture and a destination for the button.
    button->hide();
  }
  small->addStretch(1);
  column->addLayout(small);
  column->addStretch(1);
  row.addWidget(pics, 0, Qt::AlignTop);

  // Uses pressed and released rather than clicked, since the tags show only while the button is
  // held down.
  connect(_fpClick, &QPushButton::pressed, this, &BattleInfobox::_on_FPClick_button_down);
  connect(_fpClick, &QPushButton::released, this, &BattleInfobox::_on_FPClick_button_up);
  connect(_altBack, &QPushButton::clicked, this, &BattleInfobox::_on_AltBack_pressed);
  connect(_alt, &QPushButton::clicked, this, &BattleInfobox::_on_Alt_pressed);
  connect(_facepic, &QPushButton::clicked, this, &BattleInfobox::_on_Facepic_pressed);
  connect(_userpic, &QPushButton::clicked, this, &BattleInfobox::_on_Userpic_Clan_pressed);
  connect(_clanpic, &QPushButton::clicked, this, &BattleInfobox::_on_Clanpic_pressed);
}

// Builds the middle column shared by the character and skill views. The description takes the
// spare height; below it come the cost row, the classes row and the skill icons, which the two
// views show or hide as they need.
void BattleInfobox::buildDescriptions(QHBoxLayout& row) {
  _descriptions = new QFrame(_info);
  _descriptions->setObjectName(QStringLiteral("Descriptions"));
  auto* outer = new QVBoxLayout(_descriptions);
  outer->setContentsMargins(4, 0, 4, 0);
  QWidget* vbox = newNode(QStringLiteral("VBox"), _descriptions);
  outer->addWidget(vbox);
  auto* column = new QVBoxLayout(vbox);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(3);
  _title = markupLabel(QStringLiteral("Title"), vbox);
  column->addWidget(_title);
  auto* scroll = new QScrollArea(vbox);
  scroll->setObjectName(QStringLiteral("DescriptionScroll"));
  // Lets the label take the width of the scroll area, so long text wraps and only vertical
  // scrolling is needed.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
  _description = markupLabel(QStringLiteral("Description"), scroll);
  _description->setWordWrap(true);
  _description->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  // Makes links work by mouse and keyboard; their activation ends in _on_Description_meta_clicked.
  _description->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  scroll->setWidget(_description);
  column->addWidget(scroll, 1);

  _costInfo = newNode(QStringLiteral("Info"), vbox);
  // Not the box's own background, which shares the name.
  _costInfo->setStyleSheet(QStringLiteral("#Info { background: transparent; border: none; }"));
  auto* cost = new QHBoxLayout(_costInfo);
  cost->setContentsMargins(0, 0, 0, 0);
  cost->setSpacing(3);
  cost->addStretch(1);
  _cost = markupLabel(QStringLiteral("Cost"), _costInfo);
  cost->addWidget(_cost);
  QWidget* chakras = newNode(QStringLiteral("Chakras"), _costInfo);
  _chakras = new QHBoxLayout(chakras);
  _chakras->setContentsMargins(0, 0, 0, 0);
  _chakras->setSpacing(2);
  cost->addWidget(chakras);

  // This row has no member of its own. The views reach it through _classes->parentWidget(), so the
  // label must stay its direct child.
  QWidget* classesRow = newNode(QStringLiteral("HBox"), vbox);
  auto* classes = new QHBoxLayout(classesRow);
  classes->setContentsMargins(0, 0, 0, 0);
  _classes = markupLabel(QStringLiteral("Classes"), classesRow);
  _cooldown = markupLabel(QStringLiteral("Cooldown"), classesRow);
  classes->addWidget(_classes, 1);
  classes->addWidget(_cooldown);
  QVBoxLayout* bottom = column;
  bottom->addWidget(_costInfo);
  bottom->addWidget(classesRow);

  _skills = newNode(QStringLiteral("Skills"), vbox);
  _skillRow = new QHBoxLayout(_skills);
  _skillRow->setContentsMargins(0, 0, 0, 0);
  _skillRow->setSpacing(6);
  _skillRow->addStretch(1);
  column->addWidget(_skills);

  // Left out of the layout on purpose, as it has to lie over the column rather than take a place
  // in it. _on_FPClick_button_down gives it its size.
  _tagsHolder = new QFrame(_descriptions);
  _tagsHolder->setObjectName(QStringLiteral("TagsHolder"));
  auto* tags = new QVBoxLayout(_tagsHolder);
  tags->setObjectName(QStringLiteral("MarginContainer"));
  _tags = markupLabel(QStringLiteral("Tags"), _tagsHolder);
  _tags->setWordWrap(true);
  showMarkup(_tags, kTagsCaption);
  tags->addWidget(_tags);
  tags->addStretch(1);
  row.addWidget(_descriptions, 1);
  connect(_description, &QLabel::linkActivated, this, &BattleInfobox::_on_Description_meta_clicked);
}

void BattleInfobox::buildUserData(QHBoxLayout& row) {
  _userData = newNode(QStringLiteral("UserData"), _info);
  // The lines at the left, the heading and the team faces at the right.
  auto* column = new QHBoxLayout(_userData);
  column->setContentsMargins(0, 0, 0, 0);
  QWidget* team = newNode(QStringLiteral("Margin2"), _userData);
  auto* teamColumn = new QVBoxLayout(team);
  teamColumn->setContentsMargins(0, 0, 0, 0);
  QWidget* userTeam = newNode(QStringLiteral("UserTeam"), team);
  teamColumn->addWidget(userTeam);
  auto* userTeamColumn = new QVBoxLayout(userTeam);
  userTeamColumn->setContentsMargins(0, 0, 0, 0);
  _heading = markupLabel(QStringLiteral("Title"), userTeam);
  userTeamColumn->addWidget(_heading);
  _characters = newNode(QStringLiteral("Characters"), userTeam);
  auto* faces = new QHBoxLayout(_characters);
  faces->setContentsMargins(0, 0, 0, 0);
  faces->addStretch(1);
  // The captured slot indexes _team when the face is pressed, so _faces and _team must keep the
  // same order.
  for (int slot = 0; slot < kTeamFaces; ++slot) {
    auto* face = new QToolButton(_characters);
    face->setObjectName(QStringLiteral("Character%1").arg(slot + 1));
    face->setProperty("faceSlot", true);
    face->setFixedSize(kTeamFace, kTeamFace);
    face->setIconSize(QSize(kTeamFace - 4, kTeamFace - 4));
    face->setCursor(Qt::PointingHandCursor);
    connect(face, &QToolButton::clicked, this, [this, slot] { _on_Character_pressed(slot); });
    faces->addWidget(face);
    _faces[slot] = face;
  }
  userTeamColumn->addWidget(_characters);
  userTeamColumn->addStretch(1);
  QWidget* linesMargin = newNode(QStringLiteral("Margin"), _userData);
  auto* marginColumn = new QVBoxLayout(linesMargin);
  marginColumn->setContentsMargins(0, 0, 0, 0);
  // Shares its object name with _userData, so the style sheet picks it by the "lines" property
  // instead.
  QWidget* lines = newNode(QStringLiteral("UserData"), linesMargin);
  lines->setProperty("lines", true);
  marginColumn->addWidget(lines);
  auto* linesColumn = new QVBoxLayout(lines);
  linesColumn->setContentsMargins(0, 0, 0, 0);
  linesColumn->setSpacing(1);
  for (int k = 0; k < int(_lines.size()); ++k) {
    _lines[k] = markupLabel(QString::fromLatin1(kLineNames[k]), lines);
    linesColumn->addWidget(_lines[k]);
  }
  // The lines are added first and so stand at the left, although the team part was built before
  // them.
  column->addWidget(linesMargin, 1, Qt::AlignTop);
  column->addWidget(team, 0, Qt::AlignTop);
  row.addWidget(_userData, 2);
}

// Forgetting the skill as well as hiding the buttons means a later alternate press finds nothing
// to open. The callers run this before their null check.
void BattleInfobox::leaveSkillView() {
  _altBack->hide();
  _alt->hide();
  _current_skillpic_skill = nullptr;
}

// The part the player and clan views share; team decides whether the faces show. _userpic is left
// to the caller, and infoUser shows _clanpic again when there is a clan.
void BattleInfobox::showUserData(bool team) {
  _fpClick->hide();
  _facepic->hide();
  _clanpic->hide();
  _descriptions->hide();
  _characters->setVisible(team);
  _userData->show();
}

void BattleInfobox::showLines(const QString& heading, const std::array<QString, 7>& lines) {
  showMarkup(_heading, heading);
  for (int k = 0; k < int(_lines.size()); ++k) showMarkup(_lines[k], lines[k]);
}

void BattleInfobox::infoUser(const std::shared_ptr<User>& user) {
  leaveSkillView();
  if (user == nullptr) return;
  _video->stop();
  _userVideo->stop();
  _clanVideo->stop();
  _current_facepic_char = nullptr;
  // user may be a reference to _current_userinfo itself, as when _on_Userpic_Clan_pressed calls.
  // The member must therefore not be cleared earlier in this method, or user would become null
  // halfway.
  _current_userinfo = user;
  showUserData(true);
  _userpic->hide();
  showLines(infobox_texts::userHeading(*user), infobox_texts::userLines(*user));
  if (const std::shared_ptr<Clan> clan = user->getClan()) {
    // The small button gets the whole picture, while the large one gets only its corner. The Ogv
    // value is passed only for image type 2; otherwise nullopt leaves just the still picture.
    _clanVideo->show(clan->getClanpic(), clan->getHasImageType() == 2 ? clan->getClanpicOgv() : std::nullopt);
    _clanpic->show();
  }
  _video->show(corner(user->getUserpic()), user->getHasImageType() == 2 ? user->getUserpicOgv() : std::nullopt);
  const wire::Json team = teamOf(user->id());
  for (int slot = 0; slot < kTeamFaces; ++slot) {
    // A missing team, a short team or an entry that is no object gives a null id. With two
    // members, slot 2 ends up with no character, no icon and no tooltip, so nothing of the
    // previous player's team remains.
    const wire::Json id = team.is_array() && slot < int(team.size()) && team[slot].is_object()
                              ? team[slot].value("id_character", wire::Json())
                              : wire::Json();
    _team[slot] = id.is_null() ? nullptr : services().characters().getCharacter(id);
    _faces[slot]->setIcon(_team[slot] ? QIcon(scaled(facePicture(*_team[slot]), kTeamFace - 4)) : QIcon());
    _faces[slot]->setToolTip(_team[slot] ? _team[slot]->getName() : QString());
  }
}

// Leaves _current_userinfo in place, because the small player picture uses it to lead back to the
// player.
void BattleInfobox::infoClan(const std::shared_ptr<Clan>& clan) {
  leaveSkillView();
  if (clan == nullptr) return;
  _video->stop();
  _userVideo->stop();
  _current_facepic_char = nullptr;
  showUserData(false);
  showLines(infobox_texts::clanHeading(*clan), infobox_texts::clanLines(*clan));
  _video->show(corner(clan->getClanpic()), clan->getHasImageType() == 2 ? clan->getClanpicOgv() : std::nullopt);
  // After a character or skill view no player is remembered, so the clan view then has no button
  // back.
  if (const User* user = _current_userinfo.get()) {
    _userVideo->show(user->getUserpic(), user->getHasImageType() == 2 ? user->getUserpicOgv() : std::nullopt);
    _userpic->show();
  } else {
    _userpic->hide();
  }
}

void BattleInfobox::infoCharacter(Character* character) {
  leaveSkillView();
  if (character == nullptr) return;
  // Dropping the player here keeps a later clan view from offering a way back to someone no longer
  // on show.
  _current_userinfo = nullptr;
  _current_facepic_char = character;
  _video->stop();
  _userVideo->stop();
  _clanVideo->stop();
  _fpClick->show();
  // The strip of alternate buttons was made later and would otherwise lie over the bottom 20
  // pixels of this press area.
  _fpClick->raise();
  _descriptions->show();
  _skills->show();
  for (QWidget* hidden : {static_cast<QWidget*>(_facepic), static_cast<QWidget*>(_clanpic),
                          static_cast<QWidget*>(_userpic), _costInfo, static_cast<QWidget*>(_classes),
                          static_cast<QWidget*>(_cooldown), _userData}) {
    hidden->hide();
  }
  // Hides the row as well as its labels, so that it takes no space in the column.
  _classes->parentWidget()->hide();
  showSkillIcons(*character);
  _sprite->setPixmap(scaled(facePicture(*character), kPicture));
  showMarkup(_title, infobox_texts::title(character->getName()));
  showMarkup(_description, services().parseText().parseTextColor(character->getDescription()));
}

void BattleInfobox::showSkillIcons(const Character& character) {
  // takeAt hands over the item but not its widget, so both are deleted; for the stretch, widget()
  // is null and deleting it does nothing. An icon's click leads to infoSkill, which must not
  // rebuild this row, or the button would be deleted during its own click.
  while (QLayoutItem* item = _skillRow->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  for (const QPointer<Skill>& skill : character.baseSkills) {
    // The list holds guarded pointers, so a skill that has been deleted reads as null and gets no
    // icon.
    if (!skill) continue;
    auto* icon = new QToolButton(_skills);
    icon->setObjectName(QStringLiteral("skill%1").arg(skill->getID()));
    icon->setToolTip(skill->getName());
    icon->setCursor(Qt::PointingHandCursor);
    icon->setProperty("faceSlot", true);
    icon->setIcon(scaled(skillPicture(*skill), kSkillIcon - 4));
    icon->setIconSize(QSize(kSkillIcon - 4, kSkillIcon - 4));
    icon->setFixedSize(kSkillIcon, kSkillIcon);
    // The icon can outlive its skill. This guarded copy turns null in that case, and it is tested
    // after the signal because a listener may run code in between.
    const QPointer<Skill> pressed = skill;
    connect(icon, &QToolButton::clicked, this, [this, pressed] {
      emit clicked();
      if (pressed) infoSkill(pressed);
    });
    _skillRow->addWidget(icon);
  }
  // The old stretch went with the icons; a new one at the end keeps them to the left.
  _skillRow->addStretch(1);
}

// Null returns before anything changes, so the current view stays. Values in updated take
// precedence one by one, and each one that is missing falls back to the skill's own.
void BattleInfobox::infoSkill(Skill* skill, const wire::Json& updated) {
  if (skill == nullptr) return;
  _current_skillpic_skill = skill;
  _current_userinfo = nullptr;
  // Makes the owner the current character, so that _facepic leads to the owner's view.
  _current_facepic_char = skill->_owner;
  _video->stop();
  _userVideo->stop();
  _clanVideo->stop();
  _descriptions->show();
  _costInfo->show();
  _classes->parentWidget()->show();
  _classes->show();
  _cooldown->show();
  for (QWidget* hidden : {static_cast<QWidget*>(_fpClick), static_cast<QWidget*>(_clanpic),
                          static_cast<QWidget*>(_userpic), _skills, _userData}) {
    hidden->hide();
  }
  // Needs no scaling, since a skill cell is 75 pixels wide and high, the same as kPicture.
  _sprite->setPixmap(skillPicture(*skill));
  _facepic->setIcon(_current_facepic_char ? QIcon(scaled(facePicture(*_current_facepic_char), kSmallPicture - 2))
                                          : QIcon());
  _facepic->setVisible(true);
  showMarkup(_title, infobox_texts::title(skill->getName()));
  showMarkup(_description, services().parseText().parseTextColor(skill->getDescription()));
  const wire::Json useCooldown = updated.is_object() ? updated.value("use_cooldown", wire::Json()) : wire::Json();
  // With a use_cooldown of 3 and a skill cooldown of 4 this shows 3; if the value is absent or not
  // a whole number it shows 4.
  showMarkup(_cooldown, infobox_texts::cooldownText(wire::toWhole(useCooldown).value_or(skill->getCooldown())));
  showCost(*skill, updated);
  const bool fromState = updated.is_object() && updated.contains("classes");
  // Splitting a class string such as "1|0|2|0|0" gives five fields, the same form classFields
  // returns.
  const QStringList fields = fromState ? classFields(updated["classes"]) : skill->getClasses().split(QLatin1Char('|'));
  showMarkup(_classes, infobox_texts::classesLine(fields, services().classes()));
  // Each button shows only when there is a skill to go to.
  _altBack->setVisible(skill->replace_back != nullptr);
  _alt->setVisible(skill->replace_to != nullptr);
}

// One set of counts feeds both the icons and the caption, so they agree: counts of 1 and 2 make a
// total of 3 and the plain caption, while a total of 0 makes "None".
void BattleInfobox::showCost(const Skill& skill, const wire::Json& updated) {
  const bool fromState = updated.is_object() && updated.contains("chakra");
  const EnergyIcons::Counts counts =
      fromState ? EnergyIcons::counts(chakraFrom(updated["chakra"])) : EnergyIcons::counts(skill.getChakra());
  EnergyIcons::fill(*_chakras, counts, kEnergyIcon);
  showMarkup(_cost, infobox_texts::costText(EnergyIcons::total(counts)));
}

void BattleInfobox::_on_Clanpic_pressed() {
  emit clicked();
  // A player without a clan passes null, which infoClan ignores apart from leaving the skill view.
  if (_current_userinfo != nullptr) infoClan(_current_userinfo->getClan());
}

void BattleInfobox::_on_Userpic_Clan_pressed() {
  emit clicked();
  infoUser(_current_userinfo);
}

void BattleInfobox::_on_Facepic_pressed() {
  emit clicked();
  infoCharacter(_current_facepic_char);
}

void BattleInfobox::_on_Character_pressed(int slot) {
  emit clicked();
  // A slot without a character still takes the press and signals it, but the null passed on keeps
  // the current view.
  infoCharacter(_team[slot]);
}

void BattleInfobox::_on_AltBack_pressed() {
  emit clicked();
  // Passes no updated values, so the other form shows its own cost, classes and cooldown. The
  // pointers are tested again because they may have changed since the buttons were shown.
  if (_current_skillpic_skill && _current_skillpic_skill->replace_back) infoSkill(_current_skillpic_skill->replace_back);
}

void BattleInfobox::_on_Alt_pressed() {
  emit clicked();
  if (_current_skillpic_skill && _current_skillpic_skill->replace_to) infoSkill(_current_skillpic_skill->replace_to);
}

// Characters, skills, tag selections and concepts open in the game manual; the manual opens
// whatever the link named.
void BattleInfobox::_on_Description_meta_clicked(const QString& target) {
  // For the four known kinds the manual is first sent to the target and then opened. A link of
  // another kind just opens the manual.
  switch (LinkCode::read(target).kind) {
    case LinkCode::Kind::Character:
    case LinkCode::Kind::Skill:
    case LinkCode::Kind::Tags:
    case LinkCode::Kind::Concept: _frame.openGameManualAt(target); break;
    default: break;
  }
  _frame.openPanel(FrameControls::Panel::GameManual);
}

void BattleInfobox::_on_FPClick_button_down() {
  // Without a character there are no tags, so the cover stays hidden.
  if (_current_facepic_char == nullptr) return;
  showMarkup(_tags, shownTagsLine(*_current_facepic_char, services().tags()));
  setDescriptionsOpaque(true);
  // The holder is a child of _descriptions, so rect() covers the column exactly. It is set on each
  // press because the column may have changed size since the last one.
  _tagsHolder->setGeometry(_descriptions->rect());
  _tagsHolder->raise();
  _tagsHolder->show();
}

// Undoes every step of the press and also works when the press returned early.
void BattleInfobox::_on_FPClick_button_up() {
  setDescriptionsOpaque(false);
  _tagsHolder->hide();
  showMarkup(_tags, kTagsCaption);
}

// Replaces the whole style sheet of _descriptions, so one set from outside through descriptions()
// lasts only until the next call. The id selector keeps the colour from spreading to the child
// widgets.
void BattleInfobox::setDescriptionsOpaque(bool opaque) {
  _descriptions->setStyleSheet(QStringLiteral("#Descriptions { background-color: %1; }")
                                   .arg(opaque ? QStringLiteral("rgba(0, 32, 60, 255)") : QStringLiteral("rgba(0, 0, 0, 0)")));
}
