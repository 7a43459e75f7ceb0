/*
 * Puts the notice's widgets into the frame's panel. open shows that outer panel and OK hides it.
 */
#include "window/options/account/PasswordChangedPanel.h"

#include <QLayout>

#include "ui_PasswordChangedPanel.h"

PasswordChangedPanel::PasswordChangedPanel(QFrame& panel)
    : QWidget(&panel), ui(std::make_unique<Ui::PasswordChangedPanel>()), _panel(panel) {
  ui->setupUi(this);
  // The panel must already have a layout, because layout() returns null without one.
  panel.layout()->addWidget(this);
  ui->PasswordUpdatedOK->setDefault(true);
  connect(ui->PasswordUpdatedOK, &QPushButton::clicked, this, &PasswordChangedPanel::_on_PasswordUpdatedOK_pressed);
}

PasswordChangedPanel::~PasswordChangedPanel() = default;

void PasswordChangedPanel::open() { _panel.show(); }

void PasswordChangedPanel::_on_PasswordUpdatedOK_pressed() { _panel.hide(); }
