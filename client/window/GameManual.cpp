/*
 * Holds the panel and announces its readiness once: _loaded is set before the signal, so a ready()
 * called from a slot does nothing.
 */
#include "window/GameManual.h"

#include "ui_GameManual.h"

GameManual::GameManual(QWidget* parent) : QFrame(parent), ui(std::make_unique<Ui::GameManual>()) { ui->setupUi(this); }

GameManual::~GameManual() = default;

void GameManual::ready() {
  if (_loaded) return;
  _loaded = true;
  emit readied();
}
