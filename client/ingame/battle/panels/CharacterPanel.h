#pragma once
// What the battle screen's own and enemy character panels share: the character drawn as a
// render or as a face (with its transform art and render background), the rank emblem, the
// two health bars, the effects row, the target marker and the death overlay. A panel shows
// what each state says and reports presses; it enforces no game rule.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

#include "ingame/battle/panels/EffectsRow.h"
#include "wire/Json.h"

class BattleHealthBar;
class Character;
class EffectIcon;
class QLabel;
class QPushButton;
class Rank;

class CharacterPanel : public QWidget {
  Q_OBJECT
 public:
  ~CharacterPanel() override;

  QPointer<Character> baseCharacter;
  bool finished_loading = false;
  int character_slot = -1;
  bool dead = false;
  bool dead_targettable;
  std::optional<qint64> transform;
  std::optional<qint64> alt_bg;

  // Builds the panel for a character id and its player's rank (none shows no emblem); an
  // unknown id leaves the pictures empty and the name blank.
  virtual void init(const wire::Json& characterId, const Rank* rank);
  // Applies the panel's team member of a new state.
  void updateCharacterState(const wire::Json& member);
  // old: face mode (the option "oldFacepics"); otherwise render mode.
  void toggle_render_facepic(bool old);
  // The saved "oldFacepics": true for face mode.
  static bool facepicOption();
  void updateRenderBackground();
  void setTransform(std::optional<qint64> tr);
  void playAnim(const QString& name);

  // The target marker while a skill of that target type is aimed.
  virtual bool is_targettable(qint64 targetType) const = 0;
  virtual void highlight(qint64 targetType) = 0;
  void targettable();
  void untargettable();
  // A usage marker for an aimed skill, or none when the character does not take one.
  EffectIcon* newUseEffect(qint64 skillId, qint64 stacks, const QStringList& lines, qint64 targetType);

  // Called by the health bars each frame they draw.
  virtual void setDead() = 0;
  virtual void setAlive() = 0;

  QString name() const;
  // The face-mode bar, whose target the panel reads as the character's health.
  BattleHealthBar& health() const { return *_faceHealth; }
  BattleHealthBar& renderHealth() const { return *_renderHealth; }
  EffectsRow& effects() const { return *_effects; }
  bool targetShown() const;
  // The last animation asked of the picture block, the overlay or the marker.
  const QString& lastAnimation() const { return _lastAnimation; }

 signals:
  void facePressed();
  void faceReleased();
  void targetPressed();

 protected:
  // backgroundOption: the option that names the render background ("allyBG" or "enemyBG").
  CharacterPanel(const char* backgroundOption, bool deadTargettableAtStart, EffectsRow::Order order,
                 QWidget* parent);

  // The picture block with its face-mode bar; the subclass lays it out with its other parts.
  QWidget* pictureHolder() const { return _holder; }
  // The character still shows: not dead, or targetable while dead, or health on its way.
  bool showsCharacter() const;
  double targetHealth() const;
  // The state's "effects" and whatever else the panel reads, after health and pictures.
  virtual void applyState(const wire::Json& member) = 0;
  // The death overlay's part of death and revival.
  void showDead(bool deadNow);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildPictureBlock();

  const char* _backgroundOption;
  QString _lastAnimation;
  QWidget* _holder;
  QWidget* _block;
  QLabel* _face;
  QLabel* _sprite;
  QLabel* _background;
  QLabel* _rank;
  QLabel* _dead;
  QPushButton* _target;
  QLabel* _targetPicture;
  BattleHealthBar* _renderHealth;
  BattleHealthBar* _faceHealth;
  EffectsRow* _effects;
};
