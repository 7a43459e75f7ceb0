#pragma once
// The Customizations tab's three sub-pages, built into the options panel's containers: Battle
// (battle display), Backgrounds (the two background pictures) and Interface (the interface and
// battle colours). The panel loads them from the options record and reads them on Apply.
#include <QColor>
#include <QObject>

#include "data/options/OptionsStore.h"

class BackgroundsPage;
class BattleDisplayPage;
class InterfacePage;
class SharedFileDialog;
class QWidget;

class CustomizationTab : public QObject {
  Q_OBJECT
 public:
  // The battle display goes on top of what the Battle container already holds.
  CustomizationTab(QWidget& battle, QWidget& backgrounds, QWidget& interface, QObject* parent = nullptr);

  void setFileDialog(SharedFileDialog* dialog);
  // The previews take the characters' atlases.
  void giveAtlases();
  // The controls from the loaded record, with the panel's background selections.
  void load(const OptionsStore& store, int allyBG, int enemyBG);

  bool oldFacepics() const;
  InterfaceColors interfaceColors() const;
  QColor skillBgColor() const;
  QColor battleWindowColor() const;
  int allyBG() const;
  int enemyBG() const;
  bool defaultMuted() const;

  void on_selection_bg_updated();
  void on_battle_bg_updated();

 signals:
  void selection_bg_updated();
  void battle_bg_updated();

 private:
  BattleDisplayPage* _battle;
  BackgroundsPage* _backgrounds;
  InterfacePage* _interface;
};
