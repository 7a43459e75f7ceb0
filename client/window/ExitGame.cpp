/*
 * Builds the quit dialog in its logged-out form. finished_loading can run again whenever the
 * picture may have arrived, and showLogout changes button and hint together so they agree.
 */
#include "window/ExitGame.h"

#include "ui_ExitGame.h"
#include "window/Banner.h"

ExitGame::ExitGame(QWidget* parent) : QFrame(parent), ui(std::make_unique<Ui::ExitGame>()) {
  ui->setupUi(this);
  finished_loading();
  showLogout(false);
}

ExitGame::~ExitGame() = default;

void ExitGame::finished_loading() { ui->Banner->setVisible(Banner::show(*ui->Banner)); }

void ExitGame::showLogout(bool shown) {
  ui->Logout->setVisible(shown);
  ui->Hint->setText(shown ? tr("Quit closes Triad. Log out takes you back to the log-in screen.")
                          : tr("Quit closes Triad."));
}
