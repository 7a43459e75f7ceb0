/*
 * Holds a row's effect icons and usage markers. newEffect and newUseEffect both get their icon
 * from place, which adds it at the same end of _icons and of the layout so that the two orders
 * agree. Removal takes an icon out of both and leaves its deletion to the event loop.
 */
#include "ingame/battle/panels/EffectsRow.h"

#include <QHBoxLayout>

#include "data/options/OptionsRecord.h"
#include "ingame/battle/panels/EffectIcon.h"
#include "ingame/battle/panels/EffectLines.h"
#include "wire/Fields.h"

EffectsRow::EffectsRow(Order order, QWidget* parent) : QWidget(parent), _order(order) {
  setObjectName(QStringLiteral("Effects"));
  _layout = new QHBoxLayout(this);
  _layout->setContentsMargins(0, 0, 0, 0);
  _layout->setSpacing(2);
  _layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setMinimumHeight(26);
}

EffectIcon* EffectsRow::newEffect(const wire::Json& effectPicId, const wire::Json& stacks,
                                  const wire::Json& subeffects) {
  // Checked before place, so an effect without subeffects takes up no slot.
  if (!subeffects.is_array() || subeffects.empty()) return nullptr;
  EffectIcon* icon = place();
  if (icon == nullptr) return nullptr;
  icon->effect_skill_id = wire::toWhole(effectPicId).value_or(0);
  icon->setPicture(icon->effect_skill_id);
  for (const QString& line : effect_lines::parseLines(subeffects)) icon->insertLine(line);
  icon->setStacks(options_record::wholeNumber(stacks));
  icon->show();
  return icon;
}

EffectIcon* EffectsRow::newUseEffect(qint64 skillId, qint64 stacks, const QStringList& lines) {
  EffectIcon* icon = place();
  if (icon == nullptr) return nullptr;
  icon->effect_skill_id = skillId;
  icon->usage_effect = true;
  icon->setPicture(skillId);
  for (const QString& line : lines) icon->insertLine(line);
  icon->setStacks(stacks);
  icon->show();
  return icon;
}

EffectIcon* EffectsRow::place() {
  // A full row refuses the new icon and keeps the ones it has.
  if (_icons.size() >= kMostIcons) return nullptr;
  auto* icon = new EffectIcon(this);
  // Passed on as the row's own signals, so a listener needs no connection to single icons.
  connect(icon, &EffectIcon::pressed, this, &EffectsRow::held);
  connect(icon, &EffectIcon::released, this, &EffectsRow::released);
  // Adding A and then B gives B, A here and A, B in the other order.
  if (_order == Order::NewestFirst) {
    _icons.prepend(icon);
    _layout->insertWidget(0, icon);
  } else {
    _icons.append(icon);
    _layout->addWidget(icon);
  }
  return icon;
}

// Later, not at once: the icon may be in the middle of its own press.
void EffectsRow::remove(EffectIcon* icon) {
  // Does not touch _icons; the two callers drop the pointer themselves.
  _layout->removeWidget(icon);
  icon->hide();
  icon->deleteLater();
}

void EffectsRow::clear() {
  for (EffectIcon* icon : std::as_const(_icons)) remove(icon);
  _icons.clear();
}

void EffectsRow::removeUsageMarkers() {
  for (auto it = _icons.begin(); it != _icons.end();) {
    if ((*it)->usage_effect) {
      remove(*it);
      // erase returns the next icon, so the iterator steps forward only past icons that stay;
      // otherwise the second of two neighbouring markers would be skipped.
      it = _icons.erase(it);
    } else {
      ++it;
    }
  }
}
