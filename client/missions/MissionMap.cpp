/*
 * Draws the map and lays one button over it for each location. Places come from the shared table
 * in grid units, and both the buttons and the painting scale them to the widget's fixed size, so
 * the roads meet the markers. Hovering only emits locationEntered or locationLeft; the receiver
 * calls highlight to change the marker. One index means the same location in the table, in
 * _locations and in the signals.
 */
#include "missions/MissionMap.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <algorithm>

#include "missions/MissionLocations.h"

namespace {

// The map is drawn on a 700 x 380 grid and shown at kMapSize.
constexpr QSizeF kGrid(700, 380);
constexpr QSize kMapSize(616, 334);
constexpr int kMarker = 28;
// Twice the marker's size, so the enlarged and shifted marker still fits: a child is clipped to
// its parent. The area that reacts to the pointer stays the same during a hover.
constexpr int kButton = 56;
constexpr double kHoverScale = 1.2;
constexpr int kHoverShift = 8;

QString markerStyle(const QString& tint) {
  return QStringLiteral("QLabel#Marker { background: #%1; border: 3px solid #00203c; border-radius: %2px; }")
      .arg(tint)
      .arg(kMarker / 2);
}

QRect normalMarker() { return QRect((kButton - kMarker) / 2, (kButton - kMarker) / 2, kMarker, kMarker); }

}  // namespace

MissionMap::MissionMap(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("MapPicture"));
  setFixedSize(kMapSize);
  int index = 0;
  for (const mission_locations::MapLocation& location : mission_locations::mapLocations()) {
    auto* button = new QPushButton(this);
    button->setObjectName(QStringLiteral("Location%1").arg(index++));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    // Place (150, 250) becomes (132, 220) on the widget, so its button starts at (104, 192).
    const QPoint centre(qRound(location.place.x() * kMapSize.width() / kGrid.width()),
                        qRound(location.place.y() * kMapSize.height() / kGrid.height()));
    button->setGeometry(QRect(centre - QPoint(kButton / 2, kButton / 2), QSize(kButton, kButton)));
    button->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    auto* marker = new QLabel(button);
    marker->setObjectName(QStringLiteral("Marker"));
    // The label covers the middle of the button, so the pointer has to pass through it for the
    // press to reach the button directly.
    marker->setAttribute(Qt::WA_TransparentForMouseEvents);
    button->installEventFilter(this);
    _locations.push_back(button);
    // index has already moved on, so index - 1 is this button. It must be in _locations by now,
    // because highlight ignores an index it does not find there.
    highlight(index - 1, false);
  }
}

void MissionMap::highlight(int index, bool on) {
  if (index < 0 || index >= static_cast<int>(_locations.size())) return;
  auto* marker = _locations[static_cast<std::size_t>(index)]->findChild<QLabel*>(QStringLiteral("Marker"));
  if (on) {
    // 28 * 1.2 is cut to 33, and the corner becomes 11 - 8 = 3 from the left and top, against 14
    // for the normal marker.
    const int size = static_cast<int>(kMarker * kHoverScale);
    const int corner = (kButton - size) / 2 - kHoverShift;
    marker->setGeometry(corner, corner, size, size);
    marker->setStyleSheet(markerStyle(QStringLiteral("9bea9b")));
  } else {
    marker->setGeometry(normalMarker());
    marker->setStyleSheet(markerStyle(QStringLiteral("ffffff")));
  }
}

bool MissionMap::eventFilter(QObject* watched, QEvent* event) {
  const auto found = std::find(_locations.begin(), _locations.end(), watched);
  if (found != _locations.end()) {
    const int index = static_cast<int>(found - _locations.begin());
    if (event->type() == QEvent::Enter) emit locationEntered(index);
    if (event->type() == QEvent::Leave) emit locationLeft(index);
  }
  // The event is only observed and then passed on, so the button still handles its own hover and
  // click.
  return QWidget::eventFilter(watched, event);
}

// A dark sea, a coast and the roads between the locations.
void MissionMap::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Filled before the scale is set, because rect() is in widget pixels; everything drawn after it
  // is in grid units.
  painter.fillRect(rect(), QColor(0x0b, 0x1c, 0x2e));
  painter.scale(kMapSize.width() / kGrid.width(), kMapSize.height() / kGrid.height());
  QPainterPath land;
  land.moveTo(40, 330);
  land.cubicTo(20, 200, 90, 60, 230, 50);
  land.cubicTo(380, 30, 560, 40, 640, 120);
  land.cubicTo(690, 200, 660, 330, 540, 350);
  land.cubicTo(400, 370, 200, 370, 40, 330);
  painter.fillPath(land, QColor(0x1f, 0x3b, 0x3a));
  painter.setPen(QPen(QColor(0x6f, 0x9a, 0x8a), 2));
  painter.drawPath(land);
  painter.setPen(QPen(QColor(0xd8, 0xc8, 0x9a, 150), 3, Qt::DashLine));
  const auto locations = mission_locations::mapLocations();
  // Starts at 1 to join each location to the one before it: five locations give four roads.
  for (std::size_t i = 1; i < locations.size(); ++i) painter.drawLine(locations[i - 1].place, locations[i].place);
}
