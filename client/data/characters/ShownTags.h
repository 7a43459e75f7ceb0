#pragma once
// The tags a character's page lists: its "|"-joined tag ids in order, leaving out empty
// entries, ids without a tag record and the tags named "", "Alive" or "Unknown".
#include <QList>
#include <QString>

class Character;
class Tag;
class Tags;

QList<const Tag*> shownTags(const Character& character, const Tags& tags);

// "[u]Tags:[/u] " and the names of those tags joined by ", ".
QString shownTagsLine(const Character& character, const Tags& tags);
