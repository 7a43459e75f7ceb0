#pragma once
// Every character of the catalog, secret and non-public ones included, by "position"
// ascending; equal positions by id, so the order is the same every time.
#include <QList>

class Character;
class Characters;

QList<Character*> charactersByPosition(const Characters& characters);
