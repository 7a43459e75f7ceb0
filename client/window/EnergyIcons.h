#pragma once
// The energy cost of a skill as icons: one icon per unit, kind by kind in the order 0 HAKUDA,
// 1 KIDOU, 2 REIRYOKU, 3 ZANPAKUTOU, 4 random. Each kind has one colour everywhere; the icons are
// named after their templates ("TaijutsuBase", "BloodBase", "NinjutsuBase", "GenjutsuBase",
// "RandomBase") so a layout finds them.
#include <QPixmap>
#include <QString>

#include <array>

class QBoxLayout;

namespace EnergyIcons {

constexpr int kKinds = 5;
// No cost needs more icons of one kind; a larger count shows this many.
constexpr int kMostPerKind = 10;
using Counts = std::array<int, kKinds>;

// The five "|"-joined counts of a skill's "chakra" field; a missing or non-numeric count is
// 0, a larger one than kMostPerKind is kMostPerKind.
Counts counts(const QString& chakra);
// The same from whole amounts.
Counts counts(const std::array<qint64, kKinds>& amounts);
int total(const Counts& counts);
QString templateName(int kind);
QPixmap icon(int kind, int size);

// Takes out the icons left in row (other widgets stay) and adds, at the row's end, as many
// icons of each kind as its count.
void fill(QBoxLayout& row, const Counts& counts, int size);

}  // namespace EnergyIcons
