/*
 * Turns presses on skills, targets and selected icons into uses in the turn. A skill press checks
 * the button, lights its targets and remembers the aim; a target press books the use with its
 * cost, marks the targets and moves the icon to the selected place; a press on that icon takes the
 * use back. reconcile() drops skill uses whose character no longer has a selected skill, and
 * reselect() restores the icons from the turn. After such changes showMarkers() or addMarkers(),
 * and update_skills_chakra_canuse(), bring the panels in line.
 */
#include "ingame/battle/turn/SkillTargeting.h"

#include <QScopeGuard>

#include "data/skills/Skill.h"
#include "ingame/battle/BattleSlots.h"
#include "ingame/battle/BattleSounds.h"
#include "ingame/battle/panels/BattleHealthBar.h"
#include "ingame/battle/panels/CharacterPanel.h"
#include "ingame/battle/panels/SkillButton.h"
#include "ingame/battle/panels/TargetMask.h"
#include "ingame/battle/panels/UserCharacterPanel.h"
#include "singletons/BattleManager.h"
#include "singletons/GlobalServices.h"
#include "wire/Fields.h"

namespace {

constexpr int kSkillsPerPanel = 4;

bool userIsFirst() { return services().battleManager().user_is_first(); }

}  // namespace

SkillTargeting::SkillTargeting(const std::array<CharacterPanel*, 6>& panels,
                               const std::array<UserCharacterPanel*, 3>& own, TurnData& turn, BattleSounds& sounds,
                               QObject* parent)
    : QObject(parent), _panels(panels), _own(own), _turn(turn), _sounds(sounds) {
  for (int slot = 0; slot < battle_slots::kPanels; ++slot) {
    connect(_panels[slot], &CharacterPanel::targetPressed, this, [this, slot] { _on_Target_pressed(slot); });
  }
  for (int index = 0; index < int(_own.size()); ++index) {
    // Skill presses share one running number: skill 2 of character 1 becomes 4 * 1 + 2 = 6, which
    // _on_Skill_pressed() splits again.
    connect(_own[index], &UserCharacterPanel::skillPressed, this,
            [this, index](int skillSlot) { _on_Skill_pressed(kSkillsPerPanel * index + skillSlot); });
    connect(_own[index], &UserCharacterPanel::selectedPressed, this, [this, index] { _on_Selected_pressed(index); });
    // The panel hears its bar first, so a death or revival has already sent the icon home.
    connect(&_own[index]->health(), &BattleHealthBar::dead, this, &SkillTargeting::reconcile);
    connect(&_own[index]->health(), &BattleHealthBar::alive, this, &SkillTargeting::reconcile);
  }
}

// Reads the health from the battle state, while callers test the panel's own dead flag separately.
// A missing team, member or health counts as not alive. The index must not be negative, as only
// the upper end is checked.
bool SkillTargeting::aliveInState(int index) const {
  const wire::Json user = services().battleManager().get_user();
  if (!user.is_object() || !user.contains("team") || !user["team"].is_array()) return false;
  const wire::Json& team = user["team"];
  if (index >= int(team.size()) || !team[index].is_object()) return false;
  return wire::toWhole(team[index].value("health", wire::Json())).value_or(0) > 0;
}

void SkillTargeting::_on_Skill_pressed(int n) {
  _sounds.play(BattleSounds::Sound::MouseOver);
  // Stale uses go first, so that the pool and the selected skills tested below match the turn.
  reconcile();
  if (n < 0 || n >= kSkillsPerPanel * int(_own.size())) return;
  const int index = n / kSkillsPerPanel;
  UserCharacterPanel& owner = *_own[index];
  SkillButton& button = owner.skill(n % kSkillsPerPanel);
  const auto amounts = [](const ChakraPool& pool) { return wire::Json(std::vector<qint64>(pool.begin(), pool.end())); };
  const wire::Json info{{"chakra", amounts(button.skill_chakra_cost)},
                        {"classes", amounts(button.skill_classes)},
                        {"cooldown", button.skill_cooldown},
                        {"use_cooldown", button.skill_use_cooldown},
                        {"targetType", button.skill_target_type},
                        {"canUse", button.skill_can_use},
                        {"hasEnoughChakra", button.hasEnoughChakra(_turn.chakra_pool())}};
  // Shown once the aim is settled, whatever it came to.
  const QPointer<Skill> skill = button.baseSkill;
  // Runs on each return from here on, so a refused skill is shown too; skill and info are declared
  // earlier and therefore outlive it.
  const auto show = qScopeGuard([&] { emit skillShown(skill, info); });
  if (owner.using_skill != nullptr || owner.dead || !aliveInState(index)) return;
  // An earlier aim ends here, even when the new skill is then refused; the return above leaves it
  // in place.
  resetTargettables();
  BattleManager& battle = services().battleManager();
  if (!battle.is_my_turn() || !button.skill_can_use || !button.hasEnoughChakra(_turn.chakra_pool()) ||
      button.skill_cooldown > 0) {
    return;
  }
  if (const std::optional<QList<int>> targets = target_mask::decode(button.skill_target_type)) {
    for (const int slot : *targets) _panels[slot]->highlight(button.skill_target_type);
  }
  // Both fields are set together here and cleared together in resetTargettables(), so a non-null
  // _aimed goes with a valid owner index.
  _aimed = &button;
  _aimedOwner = index;
}

void SkillTargeting::_on_Target_pressed(int panelSlot) {
  _sounds.play(BattleSounds::Sound::SkillSelect);
  if (_aimed == nullptr || !_aimed->baseSkill || panelSlot < 0 || panelSlot >= battle_slots::kPanels) return;
  SkillButton& button = *_aimed;
  UserCharacterPanel& owner = *_own[_aimedOwner];
  // The pressed slot is a panel's place on screen, while the action carries absolute slots, hence
  // the conversion.
  const TurnData::Use use{
      turn_actions::useSkill(owner.character_slot, button.skill_slot,
                             battle_slots::absoluteSlot(panelSlot, userIsFirst())),
      button.baseSkill->getID(), button.skill_chakra_cost};
  _turn.addUse(use.action, use.skillId, use.cost);
  addMarkers(use);
  owner.useSkillLock();
  owner.move_to_selected(button);
  resetTargettables();
  update_skills_chakra_canuse();
}

void SkillTargeting::_on_Selected_pressed(int index) {
  if (index >= 0 && index < int(_own.size()) && _own[index]->using_skill != nullptr) {
    UserCharacterPanel& owner = *_own[index];
    // Uses are removed by the character's absolute slot, and the markers are then rebuilt from
    // what remains in the turn.
    _turn.removeUsesOf(battle_slots::absoluteSlot(index, userIsFirst()));
    showMarkers();
    owner.skill_return();
    owner.useSkillUnlock();
  }
  update_skills_chakra_canuse();
}

void SkillTargeting::resetTargettables() {
  _aimed = nullptr;
  _aimedOwner = -1;
  for (CharacterPanel* panel : _panels) panel->untargettable();
}

void SkillTargeting::update_skills_chakra_canuse() {
  for (UserCharacterPanel* panel : _own) {
    // The pool goes in before updateSkills(), which is given none itself.
    panel->setChakraPool(_turn.chakra_pool());
    panel->updateSkills();
  }
  emit poolChanged();
}

void SkillTargeting::reconcile() {
  bool dropped = false;
  // Walks a copy, because removeUsesOf() changes the list.
  for (const TurnData::Use& use : std::vector<TurnData::Use>(_turn.skill_list())) {
    // Other kinds of action, such as re-uses, are left alone, since the test below applies to a
    // character's selected skill.
    if (turn_actions::kindOf(use.action) != turn_actions::kUseSkill) continue;
    const UserCharacterPanel* owner = ownerOf(use.action);
    if (owner != nullptr && owner->using_skill != nullptr) continue;
    _turn.removeUsesOf(turn_actions::field(use.action, "who"));
    dropped = true;
  }
  if (_aimedOwner >= 0 && (_own[_aimedOwner]->dead || !aliveInState(_aimedOwner))) resetTargettables();
  // With no use dropped, markers and pool are unchanged, so the redraw and poolChanged() are
  // skipped.
  if (!dropped) return;
  showMarkers();
  update_skills_chakra_canuse();
}

// Puts the icons back for uses that are already in the turn, without booking them again.
void SkillTargeting::reselect() {
  for (const TurnData::Use& use : _turn.skill_list()) {
    UserCharacterPanel* owner = ownerOf(use.action);
    SkillButton* button = buttonOf(use.action);
    if (owner == nullptr || button == nullptr || turn_actions::kindOf(use.action) != turn_actions::kUseSkill) continue;
    owner->useSkillLock();
    owner->move_to_selected(*button);
  }
  showMarkers();
  // Must follow the loop above: run earlier, it would drop skill uses whose icons are not selected
  // yet.
  reconcile();
  update_skills_chakra_canuse();
}

UserCharacterPanel* SkillTargeting::ownerOf(const wire::Json& action) const {
  const qint64 who = turn_actions::field(action, "who");
  for (UserCharacterPanel* panel : _own) {
    if (panel->character_slot == who) return panel;
  }
  return nullptr;
}

// Gives null for an unknown character or a skill outside 0 to 3, so callers have to check.
SkillButton* SkillTargeting::buttonOf(const wire::Json& action) const {
  UserCharacterPanel* owner = ownerOf(action);
  const qint64 what = turn_actions::field(action, "what");
  if (owner == nullptr || what < 0 || what >= kSkillsPerPanel) return nullptr;
  return &owner->skill(int(what));
}

void SkillTargeting::addMarkers(const TurnData::Use& use) {
  const SkillButton* button = buttonOf(use.action);
  if (button == nullptr || !button->baseSkill) return;
  QList<int> targets;
  // A multiple skill is marked on each slot its target type decodes to, a single one only on its
  // "to" slot; a "to" outside the panels, such as -1, gets no marker.
  if (button->skill_target_multiple) {
    targets = target_mask::decode(button->skill_target_type).value_or(QList<int>());
  } else {
    const qint64 to = turn_actions::field(use.action, "to");
    // Here absoluteSlot() turns an absolute slot back into a panel slot, so the mapping has to be
    // its own inverse.
    if (to >= 0 && to < battle_slots::kPanels) targets.append(battle_slots::absoluteSlot(int(to), userIsFirst()));
  }
  const QStringList lines{QStringLiteral("[b][color=#FBB350]") + button->baseSkill->getName() +
                              QStringLiteral("[/color][/b]"),
                          QStringLiteral("[b]- This skill will be used on this character.[/b]")};
  for (const int slot : targets) _panels[slot]->newUseEffect(use.skillId, 0, lines, button->skill_target_type);
}

void SkillTargeting::showMarkers() {
  // The old markers go from all panels first; adding on top of them would mark a target twice.
  for (CharacterPanel* panel : _panels) panel->effects().removeUsageMarkers();
  for (const TurnData::Use& use : _turn.skill_list()) {
    if (turn_actions::kindOf(use.action) == turn_actions::kUseSkill) addMarkers(use);
  }
}
