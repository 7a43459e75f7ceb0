#pragma once
// The battle display part of the Customizations tab's Battle sub-page: the old face pictures
// box, the ally and enemy render background choices, the DefaultMuted box and an example of
// a character as the battle draws it (the render over the ally background with its health
// bar, or the old square face picture).
#include <QImage>
#include <QWidget>

class AnimatedHealthBar;
class QCheckBox;
class QLabel;
class RenderBackgroundChoice;

class BattleDisplayPage : public QWidget {
  Q_OBJECT
 public:
  explicit BattleDisplayPage(QWidget* parent = nullptr);

  // The render-background, face and render atlases the previews show cells of.
  void setAtlases(const QImage& renderBackgrounds, const QImage& faces, const QImage& renders);
  void load(bool oldFacepics, int allyBG, int enemyBG, bool defaultMuted);

  // The selection bounded to 0 … the number of render backgrounds; the previews follow.
  void setRenderAllyBackground(int id);
  void setRenderEnemyBackground(int id);

  bool oldFacepics() const;
  int allyBG() const;
  int enemyBG() const;
  bool defaultMuted() const;

 private:
  void _on_FacepicStyle_toggled(bool old);
  void showAllyBackground();

  QImage _renderBackgrounds;
  QCheckBox* _facepicStyle;
  QCheckBox* _defaultMuted;
  RenderBackgroundChoice* _ally;
  RenderBackgroundChoice* _enemy;
  QWidget* _choices;
  QLabel* _background;
  QLabel* _old;
  QLabel* _new;
  AnimatedHealthBar* _newHealth;
};
