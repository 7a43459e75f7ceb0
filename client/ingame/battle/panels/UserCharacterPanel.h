#pragma once
// An own character panel: the shared character panel with the skills row, four skill
// buttons and the Selected slot that holds the skill chosen for this turn. Buttons unlock only
// during the own turn for a living character, when the skill is allowed, affordable from the
// screen's working energy pool, off cooldown and has a target.
#include <array>

#include "ingame/battle/panels/ChakraPool.h"
#include "ingame/battle/panels/CharacterPanel.h"

class QFrame;
class QLabel;
class SkillButton;

class UserCharacterPanel : public CharacterPanel {
  Q_OBJECT
 public:
  explicit UserCharacterPanel(QWidget* parent = nullptr);

  SkillButton* using_skill = nullptr;
  bool scroll_retract = false;

  void init(const wire::Json& characterId, const Rank* rank) override;

  bool is_targettable(qint64 targetType) const override;
  void highlight(qint64 targetType) override;
  void setDead() override;
  void setAlive() override;

  // The screen's working pool, against which the buttons' costs are checked.
  void setChakraPool(const ChakraPool& pool) { _chakraPool = pool; }
  void useSkillLock();
  void useSkillUnlock();
  void updateSkills();
  void lockAll();
  void unlockAll();
  void retractScroll();
  void contractScroll();
  // The chosen skill's icon moves into the Selected slot, and back.
  void move_to_selected(SkillButton& button);
  void skill_return();

  SkillButton& skill(int slot) const { return *_skills[slot]; }
  // Paints the skills row (the option "skillBGColor").
  void setSkillsColor(const QColor& color);

 signals:
  // A skill button (0-3) or the Selected slot was pressed.
  void skillPressed(int skillSlot);
  void selectedPressed();

 protected:
  void applyState(const wire::Json& member) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The character lives, it is the own turn and no skill of the panel is chosen.
  bool choosing() const;
  // The row glides open or shut on the frame clock: the Selected slot's width moves toward
  // a button's width or 0.
  void moveRow();
  void onRowFrame(double elapsedSeconds);
  void unlockButtons();

  QFrame* _skillsRow;
  QLabel* _selected;
  std::array<SkillButton*, 4> _skills{};
  ChakraPool _chakraPool{};
  double _selectedWidth = 0.0;
  bool _rowMoving = false;
};
