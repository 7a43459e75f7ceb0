#pragma once
// The layer that holds the frame's overlay panels above the current screen. It takes the
// pointer only where one of its panels is shown, so the screen under it stays usable, except
// under a panel marked "dimsBelow": then a backdrop dims everything beneath that panel and
// takes the pointer there. A panel that opens takes the keyboard; one that closes with the
// focus inside hands it to the window, so it does not wander to a field of the screen beneath.
#include <QWidget>

class PanelLayer : public QWidget {
  Q_OBJECT
 public:
  explicit PanelLayer(QWidget* parent = nullptr);

 protected:
  void childEvent(QChildEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void updateMask();

  QWidget* _backdrop = nullptr;
};
