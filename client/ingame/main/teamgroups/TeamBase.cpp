/*
 * Shows one saved team as a row and passes its clicks and typing on as signals. initTeamBase
 * copies the name and faces into widgets and keeps no link to the entry, so the code that makes
 * the row must remember which entry its signals concern.
 */
#include "ingame/main/teamgroups/TeamBase.h"

#include <QLabel>

#include "data/characters/Character.h"
#include "data/characters/Characters.h"
#include "data/characters/FacePicture.h"
#include "ingame/main/teamgroups/TeamGroupRecord.h"
#include "singletons/GlobalServices.h"
#include "ui_TeamBase.h"

TeamBase::TeamBase(QWidget* parent) : QFrame(parent), ui(std::make_unique<Ui::TeamBase>()) {
  ui->setupUi(this);
  // textEdited fires for the player's typing but not for setText, so filling the row in
  // initTeamBase announces no rename.
  connect(ui->TeamName, &QLineEdit::textEdited, this, &TeamBase::renamed);
  connect(ui->Select, &QPushButton::clicked, this, &TeamBase::selectPressed);
  connect(ui->Remove, &QPushButton::clicked, this, &TeamBase::removePressed);
}

// Defined here because the unique_ptr needs the complete Ui::TeamBase to delete it.
TeamBase::~TeamBase() = default;

// An id the catalog lacks leaves its picture empty, marked with a question mark.
void TeamBase::initTeamBase(const wire::Json& entry) {
  ui->TeamName->setText(TeamGroupRecord::text(entry, "team_name"));
  const TeamGroupRecord::TeamIds ids = TeamGroupRecord::teamIds(entry);
  const std::array<QLabel*, 3> faces = {ui->Face0, ui->Face1, ui->Face2};
  for (std::size_t slot = 0; slot < faces.size(); ++slot) {
    const Character* character = services().characters().getCharacter(wire::Json(ids[slot]));
    if (character != nullptr) {
      faces[slot]->setPixmap(facePicture(*character));
    } else {
      faces[slot]->setText(QStringLiteral("?"));
    }
    faces[slot]->setToolTip(character != nullptr ? character->getName() : QString());
  }
}
