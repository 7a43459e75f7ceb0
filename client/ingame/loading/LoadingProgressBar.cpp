#include "ingame/loading/LoadingProgressBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionProgressBar>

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

// The groove and the label keep one look, set once. The fill's colour changes with every
// count, so the bar paints the fill itself instead of parsing a style sheet each time. The
// groove is lighter than the deep blue the fill ends in, and the fill has a rim, so a full
// bar still reads as full.
constexpr auto kSheet =
    "LoadingProgressBar { background-color: rgba(255, 255, 255, 26); border: 1px solid rgba(255, 255, 255, 60);"
    " border-radius: 7px; min-height: 24px; max-height: 24px; }"
    "QLabel#Progress { color: #ffffff; background: transparent; font-size: 12px; font-weight: 600; }";
const QColor kFillRim(255, 255, 255, 90);
constexpr int kFillMargin = 1;
constexpr qreal kFillRadius = 6.0;

}  // namespace

LoadingProgressBar::LoadingProgressBar(QWidget* parent) : QProgressBar(parent), _progress(new QLabel(this)) {
  setRange(0, kSteps);
  setValue(0);
  setTextVisible(false);
  setStyleSheet(QString::fromLatin1(kSheet));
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
  if (_files != nullptr && _files->totalFiles() > 0) {
    _share = std::min(100.0, 100.0 * filesLoaded / _files->totalFiles());
    // QProgressBar repaints at once on a visible change, and the count moves hundreds of
    // times within one event of the start-up: one coalesced paint serves them all.
    setUpdatesEnabled(false);
    setValue(static_cast<int>(_share * kSteps / 100));
    setUpdatesEnabled(true);
  }
  on_ProgressBar_value_changed();
}

void LoadingProgressBar::on_ProgressBar_value_changed() {
  const QColor fill = fillColor(_share);
  if (fill != _fill) {
    _fill = fill;
    update();
  }
  if (_files != nullptr && _files->totalFiles() > 0) {
    _progress->setText(shareText(_files->filesLoaded(), _files->totalFiles()));
  }
}

// The groove as the style draws it, the fill inside it as a rounded bar with a light rim.
void LoadingProgressBar::paintEvent(QPaintEvent*) {
  QStyleOptionProgressBar option;
  initStyleOption(&option);
  QPainter painter(this);
  style()->drawControl(QStyle::CE_ProgressBarGroove, &option, &painter, this);
  const QRect groove = style()->subElementRect(QStyle::SE_ProgressBarContents, &option, this);
  const auto width = static_cast<int>(qint64{groove.width()} * (value() - minimum()) / (maximum() - minimum()));
  const QRectF fill = QRectF(groove.x(), groove.y(), width, groove.height())
                          .adjusted(kFillMargin, kFillMargin, -kFillMargin, -kFillMargin);
  if (fill.width() <= 0) return;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(kFillRim);
  painter.setBrush(_fill);
  painter.drawRoundedRect(fill.adjusted(0.5, 0.5, -0.5, -0.5), kFillRadius - 0.5, kFillRadius - 0.5);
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
