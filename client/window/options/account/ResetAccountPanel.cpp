/*
 * Carries the two answers of the confirmation. Yes hides the outer panel before it emits
 * confirmed, so directly connected receivers run with the question already closed. No hides the
 * panel and emits nothing.
 */
#include "window/options/account/ResetAccountPanel.h"

#include <QLayout>

#include "ui_ResetAccountPanel.h"

ResetAccountPanel::ResetAccountPanel(QFrame& panel)
    : QWidget(&panel), ui(std::make_unique<Ui::ResetAccountPanel>()), _panel(panel) {
  ui->setupUi(this);
  panel.layout()->addWidget(this);
  ui->ResetYes->setDefault(true);
  connect(ui->ResetYes, &QPushButton::clicked, this, &ResetAccountPanel::_on_ResetYes_pressed);
  connect(ui->ResetNo, &QPushButton::clicked, this, &ResetAccountPanel::_on_ResetNo_pressed);
}

ResetAccountPanel::~ResetAccountPanel() = default;

void ResetAccountPanel::open() { _panel.show(); }

void ResetAccountPanel::_on_ResetYes_pressed() {
  _panel.hide();
  emit confirmed();
}

void ResetAccountPanel::_on_ResetNo_pressed() { _panel.hide(); }
