#pragma once
// An enemy character panel: the shared character panel without skills. Its effects row shows
// the newest icon first, and it keeps the invulnerability kinds the character's effects grant,
// which decide whether an aimed skill leaves a usage marker on it.
#include <QStringList>

#include "ingame/battle/panels/CharacterPanel.h"

class EnemyCharacterPanel : public CharacterPanel {
  Q_OBJECT
 public:
  explicit EnemyCharacterPanel(QWidget* parent = nullptr);

  QStringList invulnerable;
  bool unable_to_become_invulnerable = false;

  // Whether kinds of invulnerability refuse a skill of that target type.
  static bool refuses(qint64 targetType, const QStringList& kinds);

  bool is_targettable(qint64 targetType) const override;
  void highlight(qint64 targetType) override;
  void setDead() override;
  void setAlive() override;

 protected:
  void applyState(const wire::Json& member) override;

 private:
  void collectInvulnerability(const wire::Json& subeffects);
};
