#pragma once
// A character panel's effects row: one icon per effect of the last state and one usage marker
// per skill aimed at the character this turn. Own panels add icons at the end, enemy panels at
// the front, so an enemy row shows its newest icon first.
#include <QList>
#include <QStringList>
#include <QWidget>

#include "wire/Json.h"

class EffectIcon;
class QHBoxLayout;

class EffectsRow : public QWidget {
  Q_OBJECT
 public:
  enum class Order { NewestLast, NewestFirst };
  // More icons than this are not shown: a hold gives each icon its own strip of the display.
  static constexpr int kMostIcons = 64;

  explicit EffectsRow(Order order, QWidget* parent = nullptr);

  // The icon of a state effect (entry members "effect_pic_id", "stacks", "subeffects"), or
  // none for an entry without subeffects or a full row.
  EffectIcon* newEffect(const wire::Json& effectPicId, const wire::Json& stacks, const wire::Json& subeffects);
  // A usage marker with ready markup lines, or none for a full row.
  EffectIcon* newUseEffect(qint64 skillId, qint64 stacks, const QStringList& lines);

  // Frees every icon, usage markers included.
  void clear();
  void removeUsageMarkers();

  // In row order.
  const QList<EffectIcon*>& icons() const { return _icons; }

 signals:
  // A button down or up on one of the icons.
  void held();
  void released();

 private:
  EffectIcon* place();
  void remove(EffectIcon* icon);

  Order _order;
  QHBoxLayout* _layout;
  QList<EffectIcon*> _icons;
};
