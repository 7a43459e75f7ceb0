/*
 * Wraps one MissionsPage in a frame panel: the frame's calls go down to the page, and the page's
 * refreshed and close signals come up through it.
 */
#include "window/MissionsListBar.h"

#include "missions/MissionsPage.h"
#include "ui_MissionsListBar.h"

MissionsListBar::MissionsListBar(QWidget* parent) : QFrame(parent), ui(std::make_unique<Ui::MissionsListBar>()) {
  ui->setupUi(this);
  MissionsHost host{.remembersOpenedList = true, .restoresEra = true, .closable = true};
  // Only a description's character and skill links lead anywhere from here, and only to the lobby.
  host.routeLink = [this](const QString& code, MissionLinkSource source) {
    // A code such as c12 or s7 from a description is emitted; the same code from another source,
    // or one starting with a different letter, is dropped without a message.
    const bool characterOrSkill = code.startsWith(QLatin1Char('c')) || code.startsWith(QLatin1Char('s'));
    if (source == MissionLinkSource::Description && characterOrSkill) emit lobbyLinkPressed(code);
  };
  _page = new MissionsPage(std::move(host), ui->MarginContainer);
  ui->MarginLayout->addWidget(_page);
  connect(_page, &MissionsPage::refreshed, this, &MissionsListBar::refreshed);
  connect(_page, &MissionsPage::closePressed, this, &MissionsListBar::_on_Close_pressed);
}

MissionsListBar::~MissionsListBar() = default;

void MissionsListBar::_missions_updated() { _page->_missions_updated(); }

void MissionsListBar::ready() { _page->ready(); }

void MissionsListBar::_on_Close_pressed() { hide(); }
