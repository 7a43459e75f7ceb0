#pragma once
// The texts of an effect icon: its tooltip lines in markup, one subeffect after another, the
// width a line needs, and the stack label.
#include <QString>
#include <QStringList>

#include "wire/Json.h"

namespace effect_lines {

// For each subeffect: its title, each of its descriptions, then its turns left ("Ends this
// turn" for 0.5). Members of the wrong kind are passed over.
QStringList parseLines(const wire::Json& subeffects);

// The text with every "[...]" and "[/...]" stretch removed.
QString withoutMarkup(const QString& markup);

// The estimated width in pixels of a line without its markup: 9.2 for a capital letter, 7.2
// for any other character.
double getTextSizeNeeded(const QString& text);

// The stack label: the count when above 1, empty otherwise.
QString stacksText(qint64 stacks);
// Whether the count's text is longer than one character (the label then moves left).
bool stacksShiftLeft(qint64 stacks);

}  // namespace effect_lines
