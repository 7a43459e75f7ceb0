#pragma once
// A small framed field showing one colour over a chequered ground, so its alpha shows.
#include <QColor>
#include <QFrame>

class ColorSwatch : public QFrame {
  Q_OBJECT
 public:
  explicit ColorSwatch(QWidget* parent = nullptr);

  const QColor& color() const { return _color; }
  void setColor(const QColor& color);

  QSize sizeHint() const override { return {44, 22}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor _color;
};
