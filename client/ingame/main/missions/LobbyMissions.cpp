/*
 * Builds the lobby's missions page and turns short link codes into views on the lobby's characters
 * page. Links from the page itself and links from the frame controls take the same route through
 * routeLobbyMissionLink. That function reads the first character as the kind of target and the
 * rest as its id or ids.
 */
#include "ingame/main/missions/LobbyMissions.h"

#include "data/characters/Characters.h"
#include "data/skills/Skills.h"
#include "ingame/main/characters/CharactersPage.h"
#include "missions/MissionsPage.h"
#include "singletons/GlobalServices.h"
#include "window/FrameControls.h"

MissionsPage* newLobbyMissionsPage(FrameControls& frame, CharactersPage& characters, QWidget* parent) {
  MissionsHost host{.ownPanel = true};
  // Both callbacks hold the characters page by reference, so that page must stay alive for as long
  // as either callback can run.
  host.routeLink = [&characters](const QString& code, MissionLinkSource /*source*/) {
    routeLobbyMissionLink(characters, code);
  };
  auto* page = new MissionsPage(std::move(host), parent);
  frame.onMissionLink(page, [&characters](const QString& code) { routeLobbyMissionLink(characters, code); });
  return page;
}

void routeLobbyMissionLink(CharactersPage& characters, const QString& code) {
  // front() needs at least one character, so the empty code has to leave here.
  if (code.isEmpty()) return;
  const QString rest = code.mid(1);
  // The id goes to the lookups as a JSON string, not a number: "c12" asks for "12".
  const wire::Json id(rest.toStdString());
  switch (code.front().toLatin1()) {
    case 'c':
      if (Character* character = services().characters().getCharacter(id)) characters.displayCharacter(character);
      break;
    case 's':
      if (Skill* skill = services().skills().getSkill(id)) characters.displaySkill(skill);
      break;
    case 't': {
      QList<qint64> tags;
      // Parts that are not whole numbers are dropped and the others kept: "t3|x|7" filters by 3
      // and 7. A bare "t" still loads the page, with an empty tag list.
      for (const QString& part : rest.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        bool isNumber = false;
        const qint64 tag = part.toLongLong(&isNumber);
        if (isNumber) tags << tag;
      }
      characters.loadCharactersFilterTags(tags);
      break;
    }
    default: break;
  }
}
