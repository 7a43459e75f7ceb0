/*
 * Holds the exchange, no-exchange and round-over panels in one layer and shows one of them at a
 * time. display_menu() hides the others, opens the requested panel and takes the keyboard; the
 * panels report back through signals, which are passed on as poolChanged() and turnConfirmed() or
 * lead to closeLayer(). Enter and Esc go to whichever panel is visible, through the same handlers
 * its buttons use.
 */
#include "ingame/battle/turn/Menus.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ingame/battle/turn/ExchangePanel.h"
#include "ingame/battle/turn/RoundOverPanel.h"
#include "ingame/battle/turn/TurnData.h"
#include "singletons/BattleManager.h"
#include "singletons/GlobalServices.h"
#include "window/OverlayKeys.h"

namespace {

// The selectors match object names set here and in the panels, so a renamed object silently loses
// its styling.
const QString kLayerStyle = QStringLiteral(
    "#Menus { background-color: rgba(0, 0, 0, 140); }"
    " #ChakraExchange, #ChakraExchangeCant, #RoundOver { background-color: rgba(0, 32, 60, 230);"
    " border: 1px solid rgba(255, 255, 255, 70); border-radius: 6px; }"
    " #Menus QLabel { color: #ffffff; font-size: 15px; font-weight: bold; background: transparent; border: none; }"
    " #Menus #Title { font-size: 20px; }"
    " #Menus QPushButton { color: #ffffff; background-color: rgba(255, 255, 255, 25); font-weight: bold;"
    " border: 1px solid rgba(255, 255, 255, 90); border-radius: 4px; padding: 5px 12px; }"
    " #Menus QPushButton:hover { background-color: rgba(255, 255, 255, 55); }"
    " #Menus QPushButton:pressed { background-color: rgba(171, 30, 44, 200); }"
    " #Menus #Plus, #Menus #Minus { padding: 0px; font-size: 16px; }");

}  // namespace

Menus::Menus(TurnData& turn, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Menus"));
  // A plain QWidget subclass paints no style sheet background without this attribute; the panels
  // get it below for the same reason.
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(kLayerStyle);
  auto* outer = new QVBoxLayout(this);
  _vbox = new QWidget(this);
  _vbox->setObjectName(QStringLiteral("VBox"));
  outer->addWidget(_vbox, 0, Qt::AlignCenter);
  auto* column = new QVBoxLayout(_vbox);
  column->setContentsMargins(0, 0, 0, 0);

  _exchange = new ExchangePanel(turn, _vbox);
  _cant = new QWidget(_vbox);
  _cant->setObjectName(QStringLiteral("ChakraExchangeCant"));
  auto* cantLayout = new QVBoxLayout(_cant);
  auto* why = new QLabel(QStringLiteral("No exchange now: it takes five free energy, once a turn."), _cant);
  why->setObjectName(QStringLiteral("Why"));
  cantLayout->addWidget(why);
  auto* ok = new QPushButton(QStringLiteral("OK"), _cant);
  ok->setObjectName(QStringLiteral("Close"));
  cantLayout->addWidget(ok, 0, Qt::AlignCenter);
  _roundOver = new RoundOverPanel(turn, _vbox);
  for (QWidget* panel : {static_cast<QWidget*>(_exchange), _cant, static_cast<QWidget*>(_roundOver)}) {
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setMinimumWidth(460);
    column->addWidget(panel);
    panel->hide();
  }

  _ok = ok;
  _keys = new OverlayKeys(*this, [this] { enterPressed(); }, [this] { escPressed(); });
  connect(ok, &QPushButton::clicked, this, &Menus::closeLayer);
  connect(_exchange, &ExchangePanel::exchanged, this, &Menus::poolChanged);
  connect(_exchange, &ExchangePanel::closed, this, &Menus::closeLayer);
  // Arrives from within ExchangePanel::open(), while display_menu() is still running.
  connect(_exchange, &ExchangePanel::impossible, this, [this] {
    _exchange->hide();
    _cant->show();
    _roundOver->hide();
  });
  // The payment is already in the turn here and the panel is still open: its closed() follows only
  // after both signals have gone out.
  connect(_roundOver, &RoundOverPanel::confirmed, this, [this] {
    emit poolChanged();
    emit turnConfirmed();
  });
  connect(_roundOver, &RoundOverPanel::closed, this, &Menus::closeLayer);
  hide();
}

// Does nothing outside the own turn or for an unknown name.
void Menus::display_menu(const QString& menu) {
  if (!services().battleManager().is_my_turn()) return;
  if (menu == QLatin1String("exchange")) {
    _roundOver->hide();
    show();
    raise();
    _cant->hide();
    _exchange->show();
    // open() must follow show(): if no exchange is possible it hides the panel again and brings up
    // the refusal, which a later show() would undo.
    _exchange->open();
    _keys->takeKeyboard();
  } else if (menu == QLatin1String("roundover")) {
    _exchange->hide();
    _cant->hide();
    _roundOver->show();
    show();
    raise();
    _roundOver->open();
    _keys->takeKeyboard();
  }
}

void Menus::reset_menus() {
  _keys->giveKeyboardBack();
  _exchange->hide();
  _cant->hide();
  _roundOver->hide();
  // Unlike closeLayer(), this also drops the counts of a round-over panel that is closed from
  // outside rather than by its own buttons.
  _roundOver->reset();
  hide();
}

void Menus::closeLayer() {
  _keys->giveKeyboardBack();
  _exchange->hide();
  _cant->hide();
  _roundOver->hide();
  hide();
}

// The keyboard

void Menus::enterPressed() {
  if (_cant->isVisible()) {
    _ok->click();
  } else if (_exchange->isVisible()) {
    // Unlike a click on the button, Enter with an unfinished offer does nothing, so the panel
    // stays open.
    if (_exchange->ready()) _exchange->_on_Exchange_pressed();
  } else if (_roundOver->isVisible()) {
    // Needs no check here, as the handler returns while debt is left.
    _roundOver->_on_RoundOver_Confirm_pressed();
  }
}

void Menus::escPressed() {
  if (_cant->isVisible()) {
    _ok->click();
  } else if (_exchange->isVisible()) {
    // Cancel emits closed(), which leads to closeLayer(), so the layer is hidden and the keyboard
    // given back there.
    _exchange->_on_Exchange_Cancel_pressed();
  } else if (_roundOver->isVisible()) {
    _roundOver->_on_RoundOver_Cancel_pressed();
  }
}
