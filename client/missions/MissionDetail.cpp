/*
 * Fills one widget with a mission and turns presses inside it into signals. initMission may run
 * again on the same widget: it resets the fixed labels, works out the status once for the picture,
 * the status line and the goal lines, then clears the rows of the last fill before building new
 * ones. Mission ids go into the requirement line as link text and come back as numbers through
 * missionPressed; goal and description links leave unchanged through linkPressed.
 */
#include "missions/MissionDetail.h"

#include <QLabel>

#include "data/missions/Missions.h"
#include "data/titles/Titles.h"
#include "missions/MissionCharacterBase.h"
#include "missions/MissionPictures.h"
#include "missions/MissionStatus.h"
#include "missions/MissionTexts.h"
#include "platform/RichText.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"
#include "singletons/ParseText.h"
#include "ui_MissionDetail.h"
#include "wire/Fields.h"

namespace {

enum RewardType { kCharacterReward = 0, kTitleReward = 1 };

QLabel* markupLine(const QString& name, const QString& markup, QWidget* parent) {
  auto* line = new QLabel(parent);
  line->setObjectName(name);
  line->setTextFormat(Qt::RichText);
  line->setWordWrap(true);
  line->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  line->setText(RichText::toQtRichText(markup));
  return line;
}

}  // namespace

MissionDetail::MissionDetail(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::MissionDetail>()) {
  ui->setupUi(this);
  connect(ui->MissionsRequirement, &QLabel::linkActivated, this, &MissionDetail::_on_MissionsRequirement_meta_clicked);
  connect(ui->Description, &QLabel::linkActivated, this,
          [this](const QString& link) { emit linkPressed(link, MissionLinkSource::Description); });
}

// Defined here because unique_ptr needs the complete Ui::MissionDetail to delete it, and the
// header only declares that class.
MissionDetail::~MissionDetail() = default;

void MissionDetail::initMission(const Mission& mission) {
  const User* player = services().loggedUser().current_user.get();
  const QPixmap picture =
      mission.hasImage() ? QPixmap::fromImage(mission.missionpic) : mission_pictures::defaultMissionpic();
  ui->Characters->hide();
  ui->MissionTitle->setText(RichText::toQtRichText(mission_texts::detailTitle(mission)));
  ui->RankRequirement->setText(RichText::toQtRichText(mission_texts::rankRequirement(mission, player)));
  // Hidden first, so that a mission without requirements does not keep the line of the mission
  // shown before it.
  ui->MissionsRequirement->hide();
  if (!mission.getRequiredMissions().isEmpty()) {
    ui->MissionsRequirement->setText(
        RichText::toQtRichText(mission_texts::missionsRequirement(mission, player, services().missions())));
    ui->MissionsRequirement->show();
  }

  // A null player can only give Unavailable, so with nobody logged in the picture is greyed and
  // the goals read 0.
  const MissionStatus status = missionStatus(mission, player);
  const bool unavailable = status == MissionStatus::Unavailable;
  ui->Unavailable->setVisible(unavailable);
  ui->Sprite->setPixmap(unavailable ? mission_pictures::greyed(picture) : picture);
  ui->Status->setText(RichText::toQtRichText(mission_texts::status(status)));
  ui->Description->setText(RichText::toQtRichText(mission.getDescription()));

  clearGoalsAndRewards();
  ParseText& links = services().parseText();
  for (const wire::Json& goal : mission.getGoals()) {
    QLabel* line =
        markupLine(QStringLiteral("GoalBase"), links.parseTextColor(mission_texts::goalLine(goal, status, player)),
                   ui->GoalList);
    connect(line, &QLabel::linkActivated, this,
            [this](const QString& link) { emit linkPressed(link, MissionLinkSource::Goal); });
    ui->GoalListBox->addWidget(line);
  }
  for (const wire::Json& reward : mission.getRewards()) {
    const qint64 id = wire::wholeOr(reward, "reward_id", 0);
    // The fallback of -1 matches no case, so a reward without a type is skipped; a fallback of 0
    // would make it a character reward.
    switch (wire::wholeOr(reward, "reward_type", -1)) {
      case kCharacterReward: {
        ui->Characters->show();
        auto* button = new MissionCharacterBase(ui->Characters);
        button->initMissionCharacter(id);
        // The handler runs long after this loop, so it holds its own copy of the id; a reward_id
        // of 7 is sent as "c7".
        connect(button, &QPushButton::clicked, this, [this, id] {
          emit linkPressed(QStringLiteral("c%1").arg(id), MissionLinkSource::Reward);
        });
        ui->CharactersBox->addWidget(button);
        break;
      }
      case kTitleReward:
        if (const Title* title = services().titles().getTitle(id)) {
          ui->RewardListBox->addWidget(
              markupLine(QStringLiteral("RewardBaseTitle"), mission_texts::titleReward(*title), ui->RewardList));
        }
        break;
      default: break;
    }
  }
}

// Goal lines, title lines and reward buttons may be asking for this fill: they go when it is over.
void MissionDetail::clearGoalsAndRewards() {
  // Labels are taken by position: one placed straight into GoalList or RewardList by the form
  // would go with the rows, while one nested deeper stays. Buttons are found by their type at any
  // depth.
  QList<QWidget*> gone;
  for (QLabel* line : ui->GoalList->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) gone << line;
  for (QLabel* line : ui->RewardList->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) gone << line;
  for (auto* button : ui->Characters->findChildren<MissionCharacterBase*>()) gone << button;
  for (QWidget* widget : gone) {
    widget->hide();
    // Without a parent the widget leaves the layout and the next findChildren at once, although
    // the object itself lives on until the event loop deletes it.
    widget->setParent(nullptr);
    widget->deleteLater();
  }
}

// The link is the id that missionsRequirement wrote into its url tag: "12" emits
// missionPressed(12), and text that is not a whole number emits nothing.
void MissionDetail::_on_MissionsRequirement_meta_clicked(const QString& link) {
  bool isNumber = false;
  const qint64 id = link.toLongLong(&isNumber);
  if (isNumber) emit missionPressed(id);
}
