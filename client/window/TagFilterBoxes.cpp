/*
 * boxFor ties a tag type to its box, and both fill and select go through it: a type without a box,
 * such as 7, is skipped by fill and refused by select.
 */
#include "window/TagFilterBoxes.h"

#include <QComboBox>

#include <algorithm>

#include "data/tags/Tags.h"

QComboBox* TagFilterBoxes::boxFor(qint64 type) const {
  switch (type) {
    case 1: return era;
    case 2: return location;
    case 3: return rank;
    case 4: return team;
    case 6: return clan;
    default: return nullptr;
  }
}

void TagFilterBoxes::fill(const Tags& tags) const {
  for (const auto& [id, tag] : tags._tags()) {
    if (QComboBox* box = boxFor(tag->getType())) box->addItem(tag->getName(), QVariant::fromValue<qint64>(id));
  }
}

void TagFilterBoxes::reset() const {
  for (QComboBox* box : all()) box->setCurrentIndex(0);
}

bool TagFilterBoxes::select(const Tag& tag) const {
  QComboBox* box = boxFor(tag.getType());
  if (box == nullptr) return false;
  // findData gives -1 for an id without an entry, which max turns into 0.
  box->setCurrentIndex(std::max(box->findData(QVariant::fromValue<qint64>(tag.getID())), 0));
  return true;
}
