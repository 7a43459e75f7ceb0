/*
 * Draws the player card as layers stacked in one grid cell: the rank's background at the bottom,
 * the render over it, then the text lines and the team's faces. setPictures stores the two atlases
 * and fill cuts the rank's cells from them, so the pictures must be set before a fill can show
 * them. fill also writes the lines and hands the team text to fillTeam. The hide-team toggle
 * starts hidden; the card's owner decides when to show it and what a press does.
 */
#include "ingame/main/profile/PlayerCard.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "data/characters/Characters.h"
#include "data/clans/Clan.h"
#include "data/users/User.h"
#include "data/characters/FacePicture.h"
#include "ingame/main/profile/AccountVideo.h"
#include "ingame/main/profile/ProfileTexts.h"
#include "ingame/main/user/TeamString.h"
#include "platform/AtlasPicture.h"
#include "singletons/GlobalServices.h"
#include "wire/Level.h"

namespace {

const QSize kBackgroundCell(374, 150);
// Two pixels narrower than the step of 208 between render cells in ProfileTexts, where a cell
// starts at 1: the first one covers x from 1 to 206 and leaves a free column on both sides.
const QSize kRenderCell(206, 150);
const QSize kAvatarSize(40, 40);
constexpr int kFaceSize = 40;

}  // namespace

PlayerCard::PlayerCard(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("PlayerCard"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  _hideTeam = new QCheckBox(QStringLiteral("Hide team"), this);
  _hideTeam->setObjectName(QStringLiteral("HideTeam"));
  // setChecked does not emit clicked, as it would toggled, so showHideTeam can set the box without
  // this signal going out.
  connect(_hideTeam, &QCheckBox::clicked, this, &PlayerCard::hideTeamToggled);
  layout->addWidget(_hideTeam, 0, Qt::AlignLeft);

  auto* card = new QWidget(this);
  card->setObjectName(QStringLiteral("Card"));
  card->setFixedSize(kBackgroundCell);
  auto* stack = new QGridLayout(card);
  stack->setContentsMargins(0, 0, 0, 0);
  _background = new QLabel(card);
  _background->setObjectName(QStringLiteral("Background"));
  stack->addWidget(_background, 0, 0);
  _render = new QLabel(card);
  _render->setObjectName(QStringLiteral("Render"));
  _render->setFixedSize(kRenderCell);
  stack->addWidget(_render, 0, 0, Qt::AlignRight | Qt::AlignBottom);

  _lines = new QWidget(card);
  _lines->setObjectName(QStringLiteral("Lines"));
  auto* lines = new QVBoxLayout(_lines);
  lines->setContentsMargins(8, 6, 8, 6);
  lines->setSpacing(0);
  auto* top = new QHBoxLayout;
  _avatar = new QLabel(_lines);
  _avatar->setObjectName(QStringLiteral("Avatar"));
  _avatar->setFixedSize(kAvatarSize);
  _avatarVideo = new AccountVideo(*_avatar, kAvatarSize);
  top->addWidget(_avatar);
  auto* levelBox = new QVBoxLayout;
  _level = new QLabel(_lines);
  _level->setObjectName(QStringLiteral("Level"));
  _levelBar = new QProgressBar(_lines);
  _levelBar->setObjectName(QStringLiteral("LevelBar"));
  _levelBar->setTextVisible(false);
  _levelBar->setFixedWidth(90);
  levelBox->addWidget(_level);
  levelBox->addWidget(_levelBar);
  levelBox->addStretch();
  top->addLayout(levelBox);
  top->addStretch();
  lines->addLayout(top);
  // These object names are the keys that fill passes to line(), which finds the labels by name.
  // fill uses the result without a null check, so a name changed here must change there too.
  for (const char* name : {"Name", "Rank", "Title", "Clan", "Ladderrank", "Wins", "Loses"}) {
    auto* label = new QLabel(_lines);
    label->setObjectName(QString::fromLatin1(name));
    // Names and titles are shown as written, even when they contain something that looks like a
    // tag.
    label->setTextFormat(Qt::PlainText);
    label->setProperty("role", "small");
    lines->addWidget(label);
  }
  lines->addStretch();
  stack->addWidget(_lines, 0, 0);

  _team = new QWidget(card);
  _team->setObjectName(QStringLiteral("CardTeam"));
  auto* team = new QHBoxLayout(_team);
  team->setContentsMargins(0, 0, 8, 8);
  for (int slot = 0; slot < 3; ++slot) {
    _faces[slot] = new QLabel(_team);
    _faces[slot]->setObjectName(QStringLiteral("Team%1").arg(slot + 1));
    _faces[slot]->setFixedSize(kFaceSize, kFaceSize);
    _faces[slot]->setScaledContents(true);
    team->addWidget(_faces[slot]);
  }
  stack->addWidget(_team, 0, 0, Qt::AlignRight | Qt::AlignBottom);
  layout->addWidget(card);
  hideHideTeam();
}

QLabel* PlayerCard::line(const QString& name) { return _lines->findChild<QLabel*>(name); }

// Only stores the pictures: a card that is already filled keeps its old cells until the next fill.
void PlayerCard::setPictures(const QImage& background, const QImage& renders) {
  _backgrounds = background;
  _renders = renders;
}

void PlayerCard::fill(const User& user) {
  const qint64 rank = user.getRank();
  const QPoint background = ProfileTexts::backgroundCell(rank);
  const QPoint render = ProfileTexts::renderCell(rank);
  _background->setPixmap(atlasPicture(_backgrounds, background, kBackgroundCell));
  _render->setPixmap(atlasPicture(_renders, render, kRenderCell));
  _background->setProperty("cell", background);
  _render->setProperty("cell", render);
  // The video goes along only for image type 2; for other types nullopt leaves just the still
  // picture.
  _avatarVideo->show(user.getUserpic(), user.getHasImageType() == 2 ? user.getUserpicOgv() : std::nullopt);
  _level->setText(QString::number(wire::level(user.getXP())));
  _levelBar->setValue(static_cast<int>(wire::levelProgress(user.getXP())));

  line(QStringLiteral("Name"))->setText(user.getName().toUpper());
  line(QStringLiteral("Rank"))->setText(user.getRankName().toUpper());
  line(QStringLiteral("Title"))->setText(user.getUserTitleName().toUpper());
  const std::shared_ptr<Clan> clan = user.getClan();
  line(QStringLiteral("Clan"))->setText(QStringLiteral("CLAN: ") +
                                        (clan ? clan->getAbbreviation().toUpper() : QStringLiteral("CLANLESS")));
  const QString ladder = user.getLadderRank();
  QLabel* ladderLine = line(QStringLiteral("Ladderrank"));
  ladderLine->setText(QStringLiteral("LADDERRANK: ") + ladder);
  // The label is reused for the next player, so it must be shown again for a ranked one as well as
  // hidden for an unranked one.
  ladderLine->setVisible(ladder != QLatin1String("Unranked"));
  line(QStringLiteral("Wins"))->setText(QStringLiteral("WINS: %1").arg(user.getWins()));
  line(QStringLiteral("Loses"))->setText(QStringLiteral("LOSES: %1").arg(user.getLoses()));

  // Hides the row of faces as a whole. fillTeam fills it all the same, so the toggle can bring it
  // back without another fill.
  setTeamShown(!user.getHideTeam());
  fillTeam(user.getTeam());
}

// A slot without an id is hidden, while an id without a character keeps its place as an empty
// face. With the ids 12, 0 and 7 the middle face goes and the layout closes the gap.
void PlayerCard::fillTeam(const QString& team) {
  const std::array<qint64, 3> ids = TeamString::slotIds(team);
  for (int slot = 0; slot < 3; ++slot) {
    Character* character = ids[slot] > 0 ? services().characters().getCharacter(ids[slot]) : nullptr;
    _faces[slot]->setPixmap(character != nullptr ? facePicture(*character) : QPixmap());
    _faces[slot]->setVisible(ids[slot] > 0);
  }
}

void PlayerCard::stopVideo() { _avatarVideo->stop(); }

void PlayerCard::showHideTeam(bool checked) {
  _hideTeam->setChecked(checked);
  _hideTeam->show();
}

void PlayerCard::hideHideTeam() { _hideTeam->hide(); }

void PlayerCard::setTeamShown(bool shown) { _team->setVisible(shown); }
