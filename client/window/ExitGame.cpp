#include "window/ExitGame.h"

#include "ui_ExitGame.h"
#include "window/Banner.h"

ExitGame::ExitGame(QWidget* parent) : QFrame(parent), ui(std::make_unique<Ui::ExitGame>()) {
  ui->setupUi(this);
  finished_loading();
}

ExitGame::~ExitGame() = default;

void ExitGame::finished_loading() { Banner::show(*ui->Banner); }
