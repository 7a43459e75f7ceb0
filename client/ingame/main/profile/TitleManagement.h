#pragma once
// The title window over the lobby: one row per title the player owns, the current one marked
// "SELECTED". A choice is posted to the server and taken into the player's record only when
// the server stored it; the window is then built again.
#include <QFrame>

class QVBoxLayout;

class TitleManagement : public QFrame {
  Q_OBJECT
 public:
  // overlay: the lobby's frame that holds the window; it is shown and hidden with it.
  explicit TitleManagement(QWidget& overlay);

  // Builds the rows afresh from the logged-in player's titles and shows the window.
  void _open();

 private:
  void _on_CLOSE_pressed();
  void choose(qint64 titleId);
  void _on_title_response(qint64 titleId, const QString& reply);

  QWidget& _overlay;
  QWidget* _rows;
  QVBoxLayout* _rowsLayout;
};
