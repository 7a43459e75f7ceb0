#pragma once
// The choice of the render background behind one side's characters: a Default box and, while
// a background is chosen, a row with its picture between a left and a right arrow. The
// selection is 0 (none chosen: the character's own default) or a render background id within
// 0 … the number of render backgrounds. Unticking Default and the arrows choose only public
// backgrounds; with none public the choice stays at 0 with Default ticked.
#include <QImage>
#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

class RenderBackgroundChoice : public QWidget {
  Q_OBJECT
 public:
  // side names the nodes: "<side>BGDefault", "<side>BGLeft", "<side>BGRight", "<side>BGPreview".
  RenderBackgroundChoice(const QString& caption, const QString& side, QWidget* parent = nullptr);

  void setAtlas(const QImage& atlas);
  int selection() const { return _selection; }
  // The selection held within bounds; the box, the row and the picture follow.
  void setSelection(int id);

 signals:
  void selectionChanged(int selection);

 private:
  void defaultToggled(bool ticked);
  void step(int direction);

  QImage _atlas;
  int _selection = 0;
  QCheckBox* _default;
  QWidget* _row;
  QLabel* _preview;
};
