#pragma once
// The "character" text effect: every glyph between "[character]" and "[/character]" is drawn
// as the glyph of "a", whatever the characters are. Qt rich text has no custom effects, so the
// converter applies it to the text itself.
#include <QString>

namespace CharacterEffect {

inline constexpr char16_t kTagName[] = u"character";

// One "a" per grapheme, so a letter with combining marks or an emoji is still one glyph; line
// breaks are not glyphs and stay.
QString apply(const QString& text);

}  // namespace CharacterEffect
