/*
 * Builds three pages into containers handed in by the caller and stands between them and the
 * options panel. Values go in through load, which reads the options record, and come back through
 * getters that ask the pages each time, so no setting is kept here. Background signals are passed
 * up from the backgrounds page, and the matching notices are passed down to it.
 */
#include "window/options/customization/CustomizationTab.h"

#include <QBoxLayout>
#include <QWidget>

#include "data/characters/Characters.h"
#include "singletons/GlobalServices.h"
#include "window/options/customization/BackgroundsPage.h"
#include "window/options/customization/BattleDisplayPage.h"
#include "window/options/customization/InterfacePage.h"

namespace {

// The page becomes a child of the container, which therefore owns and deletes it; the caller keeps
// a plain pointer. In a container without a box layout the page is still made, but nothing
// positions it.
template <class Page>
Page* buildInto(QWidget& container, bool onTop) {
  auto* page = new Page(&container);
  if (auto* layout = qobject_cast<QBoxLayout*>(container.layout())) {
    // Index 0 puts the page ahead of what the container already holds, while layout->count()
    // appends it.
    layout->insertWidget(onTop ? 0 : layout->count(), page);
  }
  return page;
}

}  // namespace

CustomizationTab::CustomizationTab(QWidget& battle, QWidget& backgrounds, QWidget& interface, QObject* parent)
    : QObject(parent),
      _battle(buildInto<BattleDisplayPage>(battle, true)),
      _backgrounds(buildInto<BackgroundsPage>(backgrounds, false)),
      _interface(buildInto<InterfacePage>(interface, false)) {
  // Signal joined to signal: the page's notice is emitted again as the tab's own, with no slot in
  // between.
  connect(_backgrounds, &BackgroundsPage::selection_bg_updated, this, &CustomizationTab::selection_bg_updated);
  connect(_backgrounds, &BackgroundsPage::battle_bg_updated, this, &CustomizationTab::battle_bg_updated);
}

void CustomizationTab::setFileDialog(SharedFileDialog* dialog) { _backgrounds->setFileDialog(dialog); }

void CustomizationTab::giveAtlases() {
  const Characters& characters = services().characters();
  _battle->setAtlases(characters.render_backgroundpics, characters.facepics, characters.renderpics);
}

void CustomizationTab::load(const OptionsStore& store, int allyBG, int enemyBG) {
  const wire::Json& record = store.record();
  // A key that is missing or holds something other than a boolean reads as false. The type test
  // must come before get, which would throw on a value of another type.
  const auto flag = [&record](const char* key) {
    const auto found = record.find(key);
    return found != record.end() && found->is_boolean() && found->get<bool>();
  };
  _battle->load(flag("oldFacepics"), allyBG, enemyBG, flag("defaultMuted"));
  _interface->setColors(store.interfaceColors(), store.skillBgColor(), store.battleWindowColor());
}

bool CustomizationTab::oldFacepics() const { return _battle->oldFacepics(); }
InterfaceColors CustomizationTab::interfaceColors() const { return _interface->interfaceColors(); }
QColor CustomizationTab::skillBgColor() const { return _interface->skillBgColor(); }
QColor CustomizationTab::battleWindowColor() const { return _interface->battleWindowColor(); }
int CustomizationTab::allyBG() const { return _battle->allyBG(); }
int CustomizationTab::enemyBG() const { return _battle->enemyBG(); }
bool CustomizationTab::defaultMuted() const { return _battle->defaultMuted(); }

void CustomizationTab::on_selection_bg_updated() { _backgrounds->on_selection_bg_updated(); }
void CustomizationTab::on_battle_bg_updated() { _backgrounds->on_battle_bg_updated(); }
