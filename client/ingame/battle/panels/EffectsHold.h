#pragma once
// The effects hold: while the player holds a panel's face or one of its icons, the pointer's
// horizontal position over the battle screen picks one icon of that row to show its tooltip.
// The display's shorter side is cut into one strip per icon.
#include <QObject>
#include <QPointer>

class CharacterPanel;
class EffectsRow;
class QWidget;

class EffectsHold : public QObject {
  Q_OBJECT
 public:
  // screen: the battle screen, whose left edge the pointer is measured from.
  explicit EffectsHold(QWidget& screen, QObject* parent = nullptr);

  // The icon (0 on) whose strip holds x, for count icons on a display whose shorter side is
  // shortSide pixels.
  static int heldIcon(double x, double shortSide, int count);

  // Holds the panel's row while its face or one of its icons is held down.
  void follow(CharacterPanel& panel);

  void usereffect_hold(EffectsRow& row);
  void usereffect_release();
  // A pointer movement to x in the battle screen while a row is held.
  void pointerMoved(double x, double shortSide);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& _screen;
  QPointer<EffectsRow> _held;
};
