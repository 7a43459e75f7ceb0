#include "ingame/loading/LoadingProgressBar.h"

#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>
#include <cmath>

#include "singletons/FileManager.h"

namespace {

// The bar counts in hundredths of a percent so the fill moves smoothly.
constexpr int kSteps = 10000;

struct Rgb {
  int red, green, blue;
};
constexpr Rgb kEmptyFill{0x49, 0xa1, 0xd6};
constexpr Rgb kFullFill{0x00, 0x20, 0x3c};

// The groove stays put; only the fill colour changes as the bar grows. The groove is lighter
// than the deep blue the fill ends in, and the fill has a rim, so a full bar still reads as full.
constexpr auto kSheet =
    "LoadingProgressBar { background-color: rgba(255, 255, 255, 26); border: 1px solid rgba(255, 255, 255, 60);"
    " border-radius: 7px; min-height: 24px; max-height: 24px; }"
    "LoadingProgressBar::chunk { background-color: %1; border: 1px solid rgba(255, 255, 255, 90);"
    " border-radius: 6px; margin: 1px; }"
    "QLabel#Progress { color: #ffffff; background: transparent; font-size: 12px; font-weight: 600; }";

}  // namespace

LoadingProgressBar::LoadingProgressBar(QWidget* parent) : QProgressBar(parent), _progress(new QLabel(this)) {
  setRange(0, kSteps);
  setValue(0);
  setTextVisible(false);
  _progress->setObjectName(QStringLiteral("Progress"));
  _progress->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(12, 0, 12, 0);
  layout->addWidget(_progress);
  on_ProgressBar_value_changed();
}

void LoadingProgressBar::registerWith(FileManager& files) {
  _files = &files;
  connect(&files, &FileManager::filesLoadedChanged, this, &LoadingProgressBar::filesLoadedChanged);
}

QString LoadingProgressBar::labelText() const { return _progress->text(); }

void LoadingProgressBar::reset() {
  _share = 0;
  setValue(0);
  _progress->clear();
  on_ProgressBar_value_changed();
}

void LoadingProgressBar::filesLoadedChanged(int filesLoaded) {
  if (_files != nullptr && _files->_totalFiles > 0) {
    _share = std::min(100.0, 100.0 * filesLoaded / _files->_totalFiles);
    setValue(static_cast<int>(_share * kSteps / 100));
  }
  on_ProgressBar_value_changed();
}

void LoadingProgressBar::on_ProgressBar_value_changed() {
  const QString fill = fillColor(_share).name();
  if (fill != _fillName) {
    _fillName = fill;
    setStyleSheet(QString::fromLatin1(kSheet).arg(fill));
  }
  if (_files != nullptr && _files->_totalFiles > 0) {
    _progress->setText(shareText(_files->filesLoaded(), _files->_totalFiles));
  }
}

QString LoadingProgressBar::shareText(qint64 filesLoaded, qint64 totalFiles) {
  if (totalFiles <= 0) return {};
  // Whole-number arithmetic, so 29 of 100 reads 29.00 and not 28.99.
  const qint64 hundredths = std::clamp<qint64>(filesLoaded * 10000 / totalFiles, 0, 10000);
  return QStringLiteral("%1.%2").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

QColor LoadingProgressBar::fillColor(double share) {
  const double t = std::clamp(share / 100.0, 0.0, 1.0);
  auto blend = [t](int from, int to) { return static_cast<int>(std::lround(from + (to - from) * t)); };
  return QColor(blend(kEmptyFill.red, kFullFill.red), blend(kEmptyFill.green, kFullFill.green),
                blend(kEmptyFill.blue, kFullFill.blue));
}
