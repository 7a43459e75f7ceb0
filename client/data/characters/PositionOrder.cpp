/*
 * Collects the catalog's characters and sorts them by position. The pointers are borrowed from the
 * store, so the list is good only while those records live.
 */
#include "data/characters/PositionOrder.h"

#include <algorithm>

#include "data/characters/Characters.h"

QList<Character*> charactersByPosition(const Characters& characters) {
  QList<Character*> all;
  for (const auto& [id, character] : characters._characters()) all << character.get();
  std::sort(all.begin(), all.end(), [](const Character* a, const Character* b) {
    if (a->getPosition() != b->getPosition()) return a->getPosition() < b->getPosition();
    // std::sort doesn't keep the order of equal elements, so the id has to settle ties.
    return a->getID() < b->getID();
  });
  return all;
}
