/*
 * Builds the markup strings that the widgets pass through RichText::toQtRichText before showing
 * them. The functions keep no state and take the player as a pointer that may be null, which gives
 * the unmet colour and no progress. Colours follow the rules of MissionStatus, so the texts agree
 * with the list filters.
 */
#include "missions/MissionTexts.h"

#include "data/missions/Missions.h"
#include "data/titles/Title.h"
#include "data/users/User.h"
#include "platform/RichText.h"
#include "wire/Fields.h"

namespace mission_texts {
namespace {

const QString kMet = QStringLiteral("#00ff54");
const QString kUnmet = QStringLiteral("#d71c24");

QString coloured(const QString& colour, const QString& text) {
  // Both values go in with one arg call, so a "%1" inside the text stays as it is; two chained
  // calls would replace it.
  return QStringLiteral("[color=%1]%2[/color]").arg(colour, text);
}

QString name(const Mission& mission) { return RichText::escapeMarkup(mission.getName()); }

}  // namespace

QString tileTitle(const Mission& mission) { return QStringLiteral("[b]") + name(mission) + QStringLiteral("[/b]"); }

QString detailTitle(const Mission& mission) {
  return QStringLiteral("[center]") + name(mission) + QStringLiteral("[/center]");
}

QString rankRequirement(const Mission& mission, const User* player) {
  // The colour depends on the player's level against the required level, although the text shows
  // the rank's name.
  const QString colour = levelRequirementMet(mission, player) ? kMet : kUnmet;
  return QStringLiteral("[b][u]Rank:[/u] ") + coloured(colour, RichText::escapeMarkup(mission.getRequiredRank())) +
         QStringLiteral("[/b]");
}

QString missionsRequirement(const Mission& mission, const User* player, const Missions& missions) {
  const QStringList required = mission.getRequiredMissions();
  if (required.isEmpty()) return {};
  QStringList entries;
  for (const QString& id : required) {
    // The id is looked up as text, in the form the mission lists it. If no id names a mission, the
    // heading still appears with nothing after it.
    const Mission* named = missions.getMission(wire::Json(id.toStdString()));
    if (named == nullptr) continue;
    const QString colour = requiredMissionCompleted(id, player) ? kMet : kUnmet;
    entries << coloured(colour, QStringLiteral("[url=%1]%2[/url]").arg(id, name(*named)));
  }
  return QStringLiteral("[b][u]Missions Completed:[/u] ") + entries.join(QStringLiteral(", ")) + QStringLiteral("[/b]");
}

QString status(MissionStatus status) {
  switch (status) {
    case MissionStatus::Completed: return QStringLiteral("[color=#00ff54][b]Mission Completed![/b][/color]");
    case MissionStatus::InProgress: return QStringLiteral("[color=#ffd200][b]Mission in Progress[/b][/color]");
    case MissionStatus::Unavailable: break;
  }
  // Stands after the switch so that each path returns a string.
  return QStringLiteral("[color=#d71c24][b]Mission Unavailable![/b][/color]");
}

// The status outweighs stored progress: for an amount of 5, a completed mission reads (5/5) and an
// unavailable one (0/5) whatever was counted. In progress, a count of 3 gives an uncoloured (3/5),
// and a count of 5 gives the same green line as a completed mission.
QString goalLine(const wire::Json& goal, MissionStatus status, const User* player) {
  const QString description = Mission::getGoalDescription(goal);
  const qint64 amount = Mission::getGoalAmount(goal);
  const auto line = [&](qint64 progress) {
    // arg works on the literal alone, before the description is joined on, so a "%1" in the
    // description is not replaced.
    return description + QStringLiteral(" [b](%1/%2)[/b]").arg(progress).arg(amount);
  };
  const QString done = QStringLiteral("- ") + coloured(kMet, line(amount));
  switch (status) {
    case MissionStatus::Completed: return done;
    case MissionStatus::Unavailable: return QStringLiteral("- ") + coloured(kUnmet, line(0));
    case MissionStatus::InProgress: break;
  }
  const qint64 id = wire::wholeOr(goal, "id_mission_goal", 0);
  if (player != nullptr && player->hasMissionGoalProgress(id)) {
    const qint64 progress = player->getMissionGoalProgress(id);
    return progress == amount ? done : QStringLiteral("- ") + line(progress);
  }
  return QStringLiteral("- ") + line(0);
}

QString titleReward(const Title& title) {
  return QStringLiteral("[b]Title:[/b] [u]") + RichText::escapeMarkup(title.getName()) + QStringLiteral("[/u]");
}

}  // namespace mission_texts
