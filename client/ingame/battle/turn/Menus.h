#pragma once
// The menu layer over the battle screen: it dims the screen and shows, in its "VBox", the
// exchange panel, the panel that says no exchange is possible, or the round-over panel. The
// two turn panels open only during the own turn. While a panel is open and the keyboard is in
// the layer, Enter confirms what may be confirmed and Esc closes the panel, before the window's
// own keys see them.
#include <QWidget>

class ExchangePanel;
class OverlayKeys;
class QPushButton;
class RoundOverPanel;
class TurnData;

class Menus : public QWidget {
  Q_OBJECT
 public:
  Menus(TurnData& turn, QWidget* parent = nullptr);

  // "exchange" or "roundover".
  void display_menu(const QString& menu);
  // Closes the panels; the turn data starts afresh elsewhere.
  void reset_menus();

  ExchangePanel& exchange() const { return *_exchange; }
  RoundOverPanel& roundOver() const { return *_roundOver; }
  QWidget& exchangeCant() const { return *_cant; }

 signals:
  // The turn's free energy changed.
  void poolChanged();
  // Round-over confirmed: the clock is to stop and the turn to be sent.
  void turnConfirmed();

 private:
  void closeLayer();
  void enterPressed();
  void escPressed();

  QWidget* _vbox;
  ExchangePanel* _exchange;
  RoundOverPanel* _roundOver;
  QWidget* _cant;
  QPushButton* _ok;
  // Takes the keyboard into the layer as a panel opens, and gives it back on closing.
  OverlayKeys* _keys;
};
