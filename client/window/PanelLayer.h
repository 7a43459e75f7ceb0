#pragma once
// The layer that holds the frame's overlay panels above the current screen. It takes the
// pointer only where one of its panels is shown, so the screen under it stays usable.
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
};
