#pragma once
// The lobby's full-screen background: the client picture "main_background" from the cache,
// reloaded whenever the options replace or reset it; without that file, the selection
// background the client ships.
#include <QObject>

class QLabel;

class LobbyBackground : public QObject {
  Q_OBJECT
 public:
  explicit LobbyBackground(QLabel& background);

  void selection_bg_updated();

 private:
  QLabel& _background;
};
