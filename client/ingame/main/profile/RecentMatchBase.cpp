/*
 * Shows one match as two blocks around a VS label, each with a player's name as a link and three
 * face buttons. The constructor builds the widgets once; load_match works out who stands on which
 * side and who won, and fillBlock writes that into them, so a row can be loaded again. Presses
 * leave the row as nameLinkClicked and characterPressed.
 */
#include "ingame/main/profile/RecentMatchBase.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "data/characters/Character.h"
#include "data/characters/Characters.h"
#include "data/characters/FacePicture.h"
#include "ingame/main/profile/MatchRow.h"
#include "ingame/main/profile/MatchLinks.h"
#include "platform/RichText.h"
#include "singletons/GlobalServices.h"

namespace {

constexpr int kFaceSize = 32;

}  // namespace

RecentMatchBase::RecentMatchBase(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("RecentMatchBase"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 2, 2, 2);
  row->addWidget(makeBlock(_first, QStringLiteral("User1"), false));
  auto* versus = new QLabel(QStringLiteral("VS"), this);
  versus->setObjectName(QStringLiteral("VS"));
  versus->setAlignment(Qt::AlignCenter);
  row->addWidget(versus, 1);
  row->addWidget(makeBlock(_second, QStringLiteral("User2"), true));
}

// nameFirst mirrors the second block, so that both names stand next to VS and the faces on the
// outer sides.
QWidget* RecentMatchBase::makeBlock(Block& block, const QString& objectName, bool nameFirst) {
  auto* holder = new QWidget(this);
  holder->setObjectName(objectName);
  auto* layout = new QHBoxLayout(holder);
  layout->setContentsMargins(0, 0, 0, 0);
  block.name = new QLabel(holder);
  block.name->setObjectName(QStringLiteral("Username"));
  block.name->setTextFormat(Qt::RichText);
  block.name->setMinimumWidth(110);
  connect(block.name, &QLabel::linkActivated, this, &RecentMatchBase::nameLinkClicked);
  if (nameFirst) layout->addWidget(block.name);
  for (int slot = 0; slot < 3; ++slot) {
    auto* face = new QToolButton(holder);
    face->setObjectName(QStringLiteral("Face%1").arg(slot + 1));
    face->setProperty("faceSlot", true);
    face->setIconSize(QSize(kFaceSize, kFaceSize));
    face->setFixedSize(kFaceSize + 4, kFaceSize + 4);
    // The block is captured by reference and read at the press, so a button follows the latest
    // load_match. The block must therefore outlive its buttons; a local one would not do.
    connect(face, &QToolButton::clicked, this, [this, &block, slot] {
      if (block.characters[slot] != nullptr) emit characterPressed(block.characters[slot]);
    });
    block.faces[slot] = face;
    layout->addWidget(face);
  }
  if (!nameFirst) layout->addWidget(block.name);
  return holder;
}

// Sides follow the row, not the shown player, so each team stays with its block. With shown id 7,
// first id 9 and winner 7, shownFirst and firstWon are both false: the opponent stands first in
// the loser's colour, the shown player second in the winner's.
void RecentMatchBase::load_match(const MatchRow& row, qint64 shownId, const QString& shownName) {
  const bool shownFirst = row.shownIsFirst(shownId);
  const bool firstWon = row.firstWon(shownId);
  const QString opponent = row.opponentName(shownId);
  fillBlock(_first, shownFirst ? shownName : opponent, firstWon, row.firstTeam);
  fillBlock(_second, shownFirst ? opponent : shownName, !firstWon, row.secondTeam);
  show();
}

void RecentMatchBase::fillBlock(Block& block, const QString& name, bool won, const QList<qint64>& team) {
  block.name->setText(RichText::toQtRichText(QStringLiteral("[center][color=") + MatchLinks::colour(won) +
                                             QStringLiteral("]") + MatchLinks::nameLink(name) +
                                             QStringLiteral("[/color][/center]")));
  // All three slots are written even for a shorter team, so nothing of an earlier match stays
  // behind. A slot with an id of 0 or without a character keeps an empty button, whose press does
  // nothing.
  for (int slot = 0; slot < 3; ++slot) {
    Character* character = slot < team.size() && team[slot] > 0 ? services().characters().getCharacter(team[slot]) : nullptr;
    block.characters[slot] = character;
    block.faces[slot]->setIcon(character != nullptr ? QIcon(facePicture(*character)) : QIcon());
    block.faces[slot]->setToolTip(character != nullptr ? character->getName() : QString());
  }
}
