#pragma once
// The lobby's missions page (lobby page index 5): the missions page with the lobby's
// differences, rebuilt at every lobby entry. Its links, and the frame panel's description
// links while this lobby lives, open the lobby's characters page.
#include <QString>

#include "missions/MissionsPage.h"

class CharactersPage;
class FrameControls;

MissionsPage* newLobbyMissionsPage(FrameControls& frame, CharactersPage& characters, QWidget* parent);

// The lobby's routing of mission links: "c" + id a character, "s" + id a skill, "t" + tag
// ids joined by "|" the characters filtered by those tags. Other codes and ids without a
// record do nothing.
void routeLobbyMissionLink(CharactersPage& characters, const QString& code);
