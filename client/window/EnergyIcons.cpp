/*
 * Turns a skill's cost into coloured icons in a layout row. Both counts() overloads reduce their
 * input to five numbers from 0 to kMostPerKind, and fill() draws that many labels per kind. The
 * kind table supplies colour, object name and tooltip, so its order must match the order of the
 * counts.
 */
#include "window/EnergyIcons.h"

#include <QBoxLayout>
#include <QColor>
#include <QLabel>
#include <QPainter>
#include <QStringList>

#include <algorithm>

namespace EnergyIcons {

namespace {

const char* const kEnergyIcon = "energyIcon";

struct Kind {
  const char* templateName;
  QColor color;
  const char* name;
};

const Kind& kind(int index) {
  static const Kind kinds[kKinds] = {
      {"TaijutsuBase", QColor(0xf0, 0x8a, 0x24), "HAKUDA"},
      {"BloodBase", QColor(0x3c, 0x8d, 0xf0), "KIDOU"},
      {"NinjutsuBase", QColor(0x3c, 0xc0, 0x5a), "REIRYOKU"},
      {"GenjutsuBase", QColor(0xa0, 0x5a, 0xe6), "ZANPAKUTOU"},
      {"RandomBase", QColor(0x9a, 0x9a, 0xa4), "Random"},
  };
  // An index out of range takes the nearest entry: -1 gives the first kind, 9 the last.
  return kinds[std::clamp(index, 0, kKinds - 1)];
}

}  // namespace

Counts counts(const QString& chakra) {
  Counts result{};
  const QStringList parts = chakra.split(QLatin1Char('|'));
  // "2|x|15" becomes 2, 0, 10, 0, 0: value() yields an empty text past the end, and toInt() yields
  // 0 for what is not a number.
  for (int i = 0; i < kKinds; ++i) result[i] = std::clamp(parts.value(i).trimmed().toInt(), 0, kMostPerKind);
  return result;
}

Counts counts(const std::array<qint64, kKinds>& amounts) {
  Counts result{};
  // Limits the amount while it still has 64 bits, so a huge one cannot wrap when narrowed to int.
  for (int i = 0; i < kKinds; ++i) result[i] = int(std::clamp<qint64>(amounts[i], 0, kMostPerKind));
  return result;
}

int total(const Counts& counts) {
  int sum = 0;
  for (int count : counts) sum += count;
  return sum;
}

QString templateName(int index) { return QString::fromLatin1(kind(index).templateName); }

QPixmap icon(int index, int size) {
  const Kind& k = kind(index);
  QPixmap picture(size, size);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(255, 255, 255, 200), 1.2));
  painter.setBrush(k.color);
  // Size 20 gives an 18-pixel square with corner radius 4; the one-pixel margin leaves room for
  // the outline.
  painter.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), size / 5.0, size / 5.0);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 90));
  painter.drawEllipse(QRectF(size * 0.3, size * 0.3, size * 0.4, size * 0.4));
  return picture;
}

void fill(QBoxLayout& row, const Counts& counts, int size) {
  // Runs backwards because a removal shifts the later items down. Spacers and nested layouts have
  // no widget and are passed over.
  for (int i = row.count() - 1; i >= 0; --i) {
    QWidget* widget = row.itemAt(i)->widget();
    if (widget == nullptr || !widget->property(kEnergyIcon).toBool()) continue;
    row.removeWidget(widget);
    delete widget;
  }
  QWidget* host = row.parentWidget();
  for (int k = 0; k < kKinds; ++k) {
    // Limited again, since a caller can fill a Counts by hand.
    for (int unit = 0; unit < std::clamp(counts[k], 0, kMostPerKind); ++unit) {
      auto* label = new QLabel(host);
      label->setObjectName(templateName(k));
      label->setProperty(kEnergyIcon, true);
      label->setPixmap(icon(k, size));
      label->setFixedSize(size, size);
      label->setToolTip(QString::fromLatin1(kind(k).name));
      row.addWidget(label);
    }
  }
}

}  // namespace EnergyIcons
