/*
 * Swaps the pointers of the whole application through one event filter. Polish gives a widget its
 * first cursor, and CursorChange catches a pointing hand set afterwards. Both pictures are read
 * once, in the constructor, before the filter goes in.
 */
#include "window/Cursors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QImageReader>
#include <QPixmap>
#include <QTabBar>

namespace {

const QString kNormalPicture = QStringLiteral(":/shipped/cursor_normal.png");
const QString kClickPicture = QStringLiteral(":/shipped/cursor_click.png");

bool pressable(const QWidget& widget) {
  if (qobject_cast<const QAbstractButton*>(&widget) != nullptr || qobject_cast<const QTabBar*>(&widget) != nullptr)
    return true;
  // Without its own cursor a widget reports its parent's, so the attribute test keeps the plain
  // children of a hand-cursor widget from counting as pressable.
  return widget.testAttribute(Qt::WA_SetCursor) && widget.cursor().shape() == Qt::PointingHandCursor;
}

}  // namespace

Cursors::Cursors(QObject* parent)
    : QObject(parent),
      _normal(fromPicture(kNormalPicture, Qt::ArrowCursor)),
      _click(fromPicture(kClickPicture, Qt::PointingHandCursor)) {
  qApp->installEventFilter(this);
}

Cursors::~Cursors() { qApp->removeEventFilter(this); }

QCursor Cursors::fromPicture(const QString& path, Qt::CursorShape fallback) {
  QImageReader reader(path);
  const QImage picture = reader.read();
  if (picture.isNull()) {
    qWarning().noquote() << "cannot read the cursor" << path << "-" << reader.errorString();
    return QCursor(fallback);
  }
  const QStringList hotSpot = picture.text(QStringLiteral("HotSpot")).split(u',');
  bool xOk = false, yOk = false;
  const int x = hotSpot.value(0).toInt(&xOk);
  const int y = hotSpot.value(1).toInt(&yOk);
  // The text "4,2" puts the hot spot at x 4, y 2. With "4", "a,2" or a point outside the picture,
  // QCursor gets no hot spot and uses the picture's centre.
  if (hotSpot.size() != 2 || !xOk || !yOk || !picture.rect().contains(x, y)) return QCursor(QPixmap::fromImage(picture));
  return QCursor(QPixmap::fromImage(picture), x, y);
}

bool Cursors::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWidgetType()) return QObject::eventFilter(watched, event);
  auto* widget = static_cast<QWidget*>(watched);
  if (event->type() == QEvent::Polish) {
    // Only windows get the normal pointer, as their children inherit it; a window that already set
    // a cursor keeps it.
    if (pressable(*widget)) widget->setCursor(_click);
    else if (widget->isWindow() && !widget->testAttribute(Qt::WA_SetCursor)) widget->setCursor(_normal);
  } else if (event->type() == QEvent::CursorChange && widget->testAttribute(Qt::WA_SetCursor) &&
             widget->cursor().shape() == Qt::PointingHandCursor) {
    // Qt puts its own hand back over a link of a rich-text label; ours replaces it.
    widget->setCursor(_click);
  }
  return QObject::eventFilter(watched, event);
}
