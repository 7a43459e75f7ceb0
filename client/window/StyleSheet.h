#pragma once
// The one style sheet of the client, built from the interface colours: translucent panels in
// the windows colour with thin light borders and a little rounding (dialogs nearly opaque, so
// the screen under them does not show through their text), buttons with hover, pressed and
// disabled looks, accents in the progress colour. Widgets opt in through properties: "panel"
// and "dialog" on frames, "accent" on buttons, "role" (title, subtitle, description, small)
// on labels. The options rebuild it on every
// change of colour; apply() puts it on the whole application, so every screen follows.
// A screen whose own nodes take the colours (the log-in panels, the lobby) adds its part from
// here too.
#include <QColor>
#include <QString>

#include "data/options/OptionsStore.h"

namespace StyleSheet {

using Colors = InterfaceColors;

// The family every text of the client uses.
inline constexpr char kFontFamily[] = "Inter";

QString build(const Colors& colors);
// The sheet on the whole application, and the link colour in its palette.
void apply(const Colors& colors);

// The colour of links in rich text: the accent colour halfway to white, so it reads on the
// windows colour.
QColor link(const Colors& colors);

// A colour as the sheets write it, "rgba(r, g, b, a)".
QString rgba(const QColor& color);

// The log-in screen's sheet: its own look, the titles colour on its fields, buttons and
// captions, the windows colour behind both panels, and behind the two user name fields the
// windows colour with red, green and blue halved.
QString logIn(const Colors& colors);

// The lobby's sheet, for its root: titles, subtitles and descriptions on the lobby's texts and
// their states, the windows colour and its variants behind its boxes and filters, the
// progress colour on its level bars, and the row stripes of its information grids.
QString lobby(const Colors& colors);
// Stripe A: the subtitles colour at alpha 0.5, darkened by 0.75. Stripe B: the windows colour
// at alpha 0.5, lightened by 0.2.
QColor stripeA(const Colors& colors);
QColor stripeB(const Colors& colors);
// Around and under a level bar's filled part: the progress colour lightened by 0.5 and made
// opaque, and the progress colour with 0.9 taken from its alpha.
QColor progressBorder(const Colors& colors);
QColor progressShadow(const Colors& colors);

}  // namespace StyleSheet
