/*
 * Rebuilds an enemy's effect icons from each state and, in the same pass, gathers the
 * invulnerability kinds that is_targettable later checks a skill's target type against. applyState
 * resets the kinds and the forbidding flag, then hands each effect's subeffects to
 * collectInvulnerability before asking the row for an icon. Death and revival switch the shared
 * dead flag and redraw the picture.
 */
#include "ingame/battle/panels/EnemyCharacterPanel.h"

#include <QVBoxLayout>

#include "ingame/battle/panels/EffectsRow.h"

namespace {

bool holdsAny(const QStringList& kinds, std::initializer_list<const char*> wanted) {
  for (const char* kind : wanted) {
    if (kinds.contains(QLatin1String(kind))) return true;
  }
  return false;
}

}  // namespace

EnemyCharacterPanel::EnemyCharacterPanel(QWidget* parent)
    : CharacterPanel("enemyBG", true, EffectsRow::Order::NewestFirst, parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(4);
  layout->addWidget(pictureHolder(), 0, Qt::AlignHCenter);
  layout->addWidget(&effects(), 0, Qt::AlignHCenter);
}

// Kinds match by exact text. Type 5 with {"enemy"} is refused, type 5 with {"ally"} is not, and
// type 8 is refused by any one of its four words. A type outside 1 to 8 is never refused.
bool EnemyCharacterPanel::refuses(qint64 targetType, const QStringList& kinds) {
  switch (targetType) {
    case 1:
    case 3:
    case 6:
      return kinds.contains(QStringLiteral("ally"));
    case 2:
    case 5:
      return kinds.contains(QStringLiteral("enemy"));
    case 4:
    case 7:
      return kinds.contains(QStringLiteral("team"));
    case 8:
      return holdsAny(kinds, {"enemy", "ally", "team", "all"});
    default:
      return false;
  }
}

bool EnemyCharacterPanel::is_targettable(qint64 targetType) const {
  if (!showsCharacter()) return false;
  return !refuses(targetType, invulnerable);
}

// The target type is ignored, so an invulnerable enemy is highlighted too; the kinds count in
// is_targettable.
void EnemyCharacterPanel::highlight(qint64) { targettable(); }

void EnemyCharacterPanel::applyState(const wire::Json& member) {
  effects().clear();
  if (!showsCharacter()) return;
  // When the panel shows no character the old kinds survive the return above, which does no harm
  // because is_targettable then answers false before reading them.
  invulnerable.clear();
  unable_to_become_invulnerable = false;
  const auto effectList = member.find("effects");
  if (effectList == member.end() || !effectList->is_array()) return;
  for (const wire::Json& effect : *effectList) {
    if (!effect.is_object()) continue;
    const wire::Json subeffects = effect.value("subeffects", wire::Json());
    // Runs before the icon is made, so the kinds count even when newEffect returns none.
    collectInvulnerability(subeffects);
    effects().newEffect(effect.value("effect_pic_id", wire::Json()), effect.value("stacks", wire::Json()), subeffects);
  }
}

// Kinds gathered before a subeffect forbids invulnerability stay.
void EnemyCharacterPanel::collectInvulnerability(const wire::Json& subeffects) {
  if (!subeffects.is_array()) return;
  for (const wire::Json& subeffect : subeffects) {
    if (!subeffect.is_object()) continue;
    const auto unable = subeffect.find("unable_invulnerable");
    // Once true the flag is not read again, and it carries over to the following effects until the
    // next applyState. With effects granting "enemy", then forbidding, then granting "ally", the
    // list ends as {"enemy"}.
    if (unable != subeffect.end() && !unable_to_become_invulnerable) {
      unable_to_become_invulnerable = unable->is_boolean() ? unable->get<bool>() : !unable->is_null();
    }
    if (unable_to_become_invulnerable) continue;
    const auto kinds = subeffect.find("invulnerability");
    if (kinds == subeffect.end() || !kinds->is_array()) continue;
    for (const wire::Json& kind : *kinds) {
      if (kind.is_string()) invulnerable.append(QString::fromStdString(kind.get<std::string>()));
    }
  }
}

void EnemyCharacterPanel::setDead() {
  if (!dead) {
    dead = true;
    // A character that can still be targeted when dead keeps its icons.
    if (!dead_targettable) effects().clear();
    showDead(true);
    toggle_render_facepic(facepicOption());
  }
}

void EnemyCharacterPanel::setAlive() {
  if (dead) {
    dead = false;
    showDead(false);
    toggle_render_facepic(facepicOption());
  }
}
