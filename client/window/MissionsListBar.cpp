#include "window/MissionsListBar.h"

#include "ui_MissionsListBar.h"

MissionsListBar::MissionsListBar(QWidget* parent) : QFrame(parent), ui(std::make_unique<Ui::MissionsListBar>()) { ui->setupUi(this); }

MissionsListBar::~MissionsListBar() = default;

void MissionsListBar::_missions_updated() { emit refreshed(); }
