#pragma once
// The loading screen's bar: the share of the announced files loaded so far, its fill fading
// from light to deep blue as it grows, the share written right-aligned with two decimals.
#include <QColor>
#include <QProgressBar>
#include <QString>

class FileManager;
class QLabel;

class LoadingProgressBar : public QProgressBar {
  Q_OBJECT
 public:
  explicit LoadingProgressBar(QWidget* parent = nullptr);

  // Follows the file manager's count from then on.
  void registerWith(FileManager& files);

  // The share in percent, 0 to 100.
  double shareValue() const { return _share; }
  QString labelText() const;
  // Empty again, for a new start-up.
  void reset();

  // Repaints the fill and, once files are announced, the label.
  void on_ProgressBar_value_changed();

  // filesLoaded / totalFiles in percent with exactly two decimals, cut off, not rounded.
  static QString shareText(qint64 filesLoaded, qint64 totalFiles);
  // The fill: "#49a1d6" at 0 blending linearly into "#00203c" at 100.
  static QColor fillColor(double share);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void filesLoadedChanged(int filesLoaded);

  QLabel* _progress;
  FileManager* _files = nullptr;
  double _share = 0;
  QColor _fill;
};
