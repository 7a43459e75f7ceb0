#pragma once
// The tag boxes of a character list, one per tag type: Era 1, Location 2, Rank 3, Team 4 and
// Clan 6 (type 7 is looked for by name in the search text instead). Each box's first entry,
// id 0, narrows nothing; the others carry a tag id.
#include <QList>

class QComboBox;
class Tag;
class Tags;

struct TagFilterBoxes {
  static constexpr qint64 kSearchedByName = 7;

  QComboBox* era;
  QComboBox* location;
  QComboBox* rank;
  QComboBox* team;
  QComboBox* clan;

  QList<QComboBox*> all() const { return {era, location, rank, team, clan}; }
  // The box of a tag type; null for a type without one.
  QComboBox* boxFor(qint64 type) const;
  // Adds to each box an entry per tag of its type, in the order of the tag catalog.
  void fill(const Tags& tags) const;
  // Every box back on its first entry.
  void reset() const;
  // Selects the tag's entry in the box of its type; false for a type without a box. A box
  // without an entry for the tag stays on its first entry.
  bool select(const Tag& tag) const;
};
