#pragma once
// One of an own panel's four skill buttons: the skill's icon on its backing, a lock overlay
// while the skill may not be chosen, and the turns still to wait. Its values come from the
// skill's catalog record and are replaced by every state.
#include <QPointer>
#include <QWidget>

#include "ingame/battle/panels/ChakraPool.h"
#include "wire/Json.h"

class QLabel;
class Skill;

class SkillButton : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kSize = 52;

  explicit SkillButton(int slot, QWidget* parent = nullptr);

  int skill_slot;
  QPointer<Skill> baseSkill;
  ChakraPool skill_chakra_cost{};
  ChakraPool skill_classes{};
  qint64 skill_cooldown = 0;
  qint64 skill_use_cooldown = 0;
  qint64 skill_target_type = 0;
  bool skill_target_multiple = false;
  bool skill_can_use = false;
  bool finished_loading = false;

  // Shows the skill of that id with its catalog values; false (and nothing changed) when the
  // id has no skill record.
  bool init(const wire::Json& skillId);
  // Applies the skill's entry of a state; an entry naming another skill rebuilds the button
  // first, and one naming an unknown skill is passed over.
  void updateSkillState(const wire::Json& entry);
  bool hasEnoughChakra(const ChakraPool& pool) const;
  void cooldown(qint64 amount);
  void lock();
  // Lifts the lock when the panel allows a choice now and the skill itself may be used.
  void unlock(bool panelAllows, const ChakraPool& pool);

  bool locked() const;
  QString cooldownText() const;
  // The icon, for the panel's Selected slot.
  QPixmap icon() const;
  // Whether the icon is at home on the button (not in the Selected slot).
  void setIconHome(bool home);

  QSize sizeHint() const override { return {kSize, kSize}; }

 signals:
  void pressed(int skillSlot);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QLabel* _back;
  QLabel* _sprite;
  QLabel* _lock;
  QLabel* _cooldown;
};
