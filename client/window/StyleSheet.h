#pragma once
// The one style sheet of the client, built from the interface colours: translucent panels in
// the windows colour with thin light borders and a little rounding (dialogs nearly opaque, so
// the screen under them does not show through their text), buttons with hover, pressed and
// disabled looks, accents in the progress colour. Widgets opt in through properties: "panel"
// and "dialog" on frames, "accent" on buttons, "role" (title, subtitle, description, small)
// on labels. The options rebuild it on every
// change of colour; apply() puts it on the whole application, so every screen follows.
#include <QColor>
#include <QString>

namespace StyleSheet {

struct Colors {
  QColor titles{0xff, 0xff, 0xff};
  QColor subtitles{0xff, 0xff, 0xff};
  QColor descriptions{0xff, 0xff, 0xff};
  QColor windows{0x00, 0x20, 0x3c};
  QColor progress{0xab, 0x1e, 0x2c};
};

// The family every text of the client uses.
inline constexpr char kFontFamily[] = "Inter";

QString build(const Colors& colors);
void apply(const Colors& colors);

}  // namespace StyleSheet
