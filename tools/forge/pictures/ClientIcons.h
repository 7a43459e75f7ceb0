#pragma once
// The small interface glyphs of the client: the menu icon sheet, the password eye, the
// chat's sound buttons and the page arrow.
#include <QImage>

namespace forge {

// 26 x 26 cells addressed by their corners: the lobby pages at (26 i, 0) for i 0 home,
// 1 characters, 2 battle, 3 profile, 4 clan, 5 missions; the team's Manage button at
// (156, 0); Import at (0, 26) and Export at (26, 26).
QImage menuIcons();
// 24 x 24, the show-password button.
QImage eyeIcon();
// 24 x 24: "mute" is the speaker sounding (the chat is heard, press to silence it);
// "unmute" the speaker struck through (the chat is silent).
QImage muteIcon();
QImage unmuteIcon();
// 32 x 32, pointing right; the pages' left arrow shows it mirrored.
QImage pageArrow();

}  // namespace forge
