/*
 * Builds a tile as a button with a picture layer below and a hover overlay above, which
 * initMissionBase() then fills from a mission and the current player. The pointer entering and
 * leaving shows and hides the overlay; a click on the tile, or on a link to a required mission,
 * hides it and emits missionPressed(). Before it is filled, a tile shows the default picture and
 * has id 0.
 */
#include "missions/MissionBase.h"

#include <QLabel>
#include <QVBoxLayout>

#include "data/missions/Mission.h"
#include "data/missions/Missions.h"
#include "missions/MissionPictures.h"
#include "missions/MissionStatus.h"
#include "missions/MissionTexts.h"
#include "platform/RichText.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"

namespace {

QLabel* label(const QString& name, QWidget* parent) {
  auto* made = new QLabel(parent);
  made->setObjectName(name);
  made->setTextFormat(Qt::RichText);
  made->setWordWrap(true);
  return made;
}

}  // namespace

MissionBase::MissionBase(QWidget* parent) : QPushButton(parent) {
  setObjectName(QStringLiteral("MissionBase"));
  // Four pixels of border on each side, matching the sprite's offset of 4 below.
  setFixedSize(mission_pictures::kSize + QSize(8, 8));
  setCursor(Qt::PointingHandCursor);
  auto* border = new QWidget(this);
  border->setObjectName(QStringLiteral("Border"));
  border->setGeometry(rect());
  // Lets presses through to the button, which this widget covers completely.
  border->setAttribute(Qt::WA_TransparentForMouseEvents);
  _sprite = label(QStringLiteral("Sprite"), border);
  _sprite->setGeometry(4, 4, mission_pictures::kSize.width(), mission_pictures::kSize.height());
  _sprite->setPixmap(mission_pictures::defaultMissionpic());
  _completed = label(QStringLiteral("Completed"), border);
  _completed->setText(QStringLiteral("\u2714"));
  _completed->setGeometry(width() - 34, 6, 28, 28);
  _completed->setAlignment(Qt::AlignCenter);
  _completed->hide();
  _unavailable = label(QStringLiteral("Unavailable"), border);
  _unavailable->setGeometry(rect());
  _unavailable->hide();

  // Created after the border widget, so it is stacked above it.
  _overlay = new QWidget(this);
  _overlay->setObjectName(QStringLiteral("Overlay"));
  _overlay->setAttribute(Qt::WA_StyledBackground);
  _overlay->setGeometry(rect());
  auto* column = new QVBoxLayout(_overlay);
  column->setContentsMargins(8, 6, 8, 6);
  _title = label(QStringLiteral("MissionTitle"), _overlay);
  _title->setAttribute(Qt::WA_TransparentForMouseEvents);
  column->addWidget(_title);
  column->addStretch();
  auto* requirements = new QWidget(_overlay);
  requirements->setObjectName(QStringLiteral("Requirements"));
  auto* lines = new QVBoxLayout(requirements);
  lines->setContentsMargins(0, 0, 0, 0);
  _rankRequirement = label(QStringLiteral("RankRequirement"), requirements);
  _rankRequirement->setAttribute(Qt::WA_TransparentForMouseEvents);
  _missionsRequirement = label(QStringLiteral("MissionsRequirement"), requirements);
  // Unlike the title and the rank line, this label takes the mouse, because its links have to be
  // clickable.
  _missionsRequirement->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  lines->addWidget(_rankRequirement);
  lines->addWidget(_missionsRequirement);
  column->addWidget(requirements);
  _overlay->hide();

  connect(this, &QPushButton::clicked, this, [this] {
    showOverlay(false);
    emit missionPressed(_missionId);
  });
  connect(_missionsRequirement, &QLabel::linkActivated, this, [this](const QString& link) {
    bool isNumber = false;
    // A link's target must be a bare mission id: "42" asks for mission 42, while a target that is
    // no number only hides the overlay.
    const qint64 id = link.toLongLong(&isNumber);
    showOverlay(false);
    if (isNumber) emit missionPressed(id);
  });
}

void MissionBase::initMissionBase(const Mission& mission) {
  const User* player = services().loggedUser().current_user.get();
  _missionId = mission.getID();
  _completed->setVisible(missionStatus(mission, player) == MissionStatus::Completed);
  // Without an image the tile keeps the picture it has, which on a new tile is the default one.
  if (mission.hasImage()) _sprite->setPixmap(QPixmap::fromImage(mission.missionpic));
  _title->setText(RichText::toQtRichText(mission_texts::tileTitle(mission)));
  _rankRequirement->setText(RichText::toQtRichText(mission_texts::rankRequirement(mission, player)));
  const QString required = mission_texts::missionsRequirement(mission, player, services().missions());
  _missionsRequirement->setText(RichText::toQtRichText(required));
  _missionsRequirement->setVisible(!mission.getRequiredMissions().isEmpty());
  // Worked out once here and only read on hover, so the tile has to be filled again after the
  // player's progress changes.
  _requirementsMet = requirementsMet(mission, player);
  setToolTip(mission.getName());
}

void MissionBase::enterEvent(QEnterEvent* event) {
  // The base call keeps the button's own hover handling working.
  QPushButton::enterEvent(event);
  showOverlay(true);
}

void MissionBase::leaveEvent(QEvent* event) {
  QPushButton::leaveEvent(event);
  showOverlay(false);
}

void MissionBase::showOverlay(bool shown) {
  _overlay->setVisible(shown);
  _unavailable->setVisible(shown && !_requirementsMet);
}
