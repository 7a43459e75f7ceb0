#pragma once
// The client's own pointers, for the whole run: "cursor_normal.png" wherever the arrow shows
// and "cursor_click.png" over everything pressable (buttons, and any widget that asks for the
// pointing hand). Each picture carries its hot spot as the PNG text "HotSpot".
#include <QCursor>
#include <QObject>
#include <QString>

class Cursors : public QObject {
  Q_OBJECT
 public:
  // Watches every widget the application polishes from now on.
  explicit Cursors(QObject* parent = nullptr);
  ~Cursors() override;

  const QCursor& normal() const { return _normal; }
  const QCursor& click() const { return _click; }

  // The cursor of a shipped picture; the fallback shape when the picture cannot be read.
  static QCursor fromPicture(const QString& path, Qt::CursorShape fallback);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QCursor _normal;
  QCursor _click;
};
