/*
 * Lays out one row per energy kind in three columns: the kept count, a minus and plus pair, and
 * the given count, with the number still to choose below. The widget holds no counts: a press
 * merely emits controllerPressed with the kind and direction, and the display changes when
 * showCounts or showNeeded is called. All arrays are indexed by the same kind number, which ties a
 * button to its labels.
 */
#include "ingame/battle/turn/EnergyColumns.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ingame/battle/turn/EnergyKinds.h"
#include "platform/RichText.h"

namespace {

QLabel* markupLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QStringLiteral("Label"));
  label->setTextFormat(Qt::RichText);
  label->setAlignment(Qt::AlignVCenter);
  return label;
}

void setMarkup(QLabel& label, const QString& markup) {
  // The property keeps the markup as given, trailing space included, while the label gets the
  // trimmed form.
  label.setProperty("markup", markup);
  // A space after a closing alignment tag would open a second, empty line and lift the text
  // above the middle of its row; trailing spaces show nothing anyway.
  QString shown = markup;
  while (shown.endsWith(u' ')) shown.chop(1);
  label.setText(RichText::toQtRichText(shown));
}

// A named box per kind inside a named column.
QWidget* column(const char* name, QWidget* parent) {
  auto* box = new QWidget(parent);
  box->setObjectName(QString::fromLatin1(name));
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  return box;
}

QWidget* kindBox(std::size_t kind, QWidget* column) {
  auto* box = new QWidget(column);
  box->setObjectName(QString::fromLatin1(energy_kinds::kNodes[kind]));
  // The same fixed height in all three columns keeps a kind's counts level with its buttons.
  box->setFixedHeight(28);
  column->layout()->addWidget(box);
  return box;
}

}  // namespace

EnergyColumns::EnergyColumns(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("HBox"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* row = new QHBoxLayout;
  outer->addLayout(row);
  QWidget* left = column("ChakraLeft", this);
  QWidget* controls = column("Controllers", this);
  QWidget* right = column("ChakraRight", this);
  row->addWidget(left, 1);
  row->addWidget(controls);
  row->addWidget(right, 1);
  for (std::size_t kind = 0; kind < energy_kinds::kNodes.size(); ++kind) {
    auto* leftBox = kindBox(kind, left);
    _left[kind] = markupLabel(leftBox);
    (new QHBoxLayout(leftBox))->addWidget(_left[kind]);
    leftBox->layout()->setContentsMargins(0, 0, 0, 0);
    auto* rightBox = kindBox(kind, right);
    _right[kind] = markupLabel(rightBox);
    (new QHBoxLayout(rightBox))->addWidget(_right[kind]);
    rightBox->layout()->setContentsMargins(0, 0, 0, 0);
    auto* controlBox = kindBox(kind, controls);
    auto* pair = new QHBoxLayout(controlBox);
    pair->setContentsMargins(0, 0, 0, 0);
    // False comes first, which puts minus to the left of plus.
    for (const bool plus : {false, true}) {
      auto* button = new QPushButton(plus ? QStringLiteral("+") : QStringLiteral("\u2212"), controlBox);
      button->setObjectName(plus ? QStringLiteral("Plus") : QStringLiteral("Minus"));
      button->setFixedSize(28, 26);
      pair->addWidget(button);
      // kind and plus are captured by value, as both loop variables are gone by the time a button
      // is clicked.
      connect(button, &QPushButton::clicked, this, [this, kind, plus] { emit controllerPressed(int(kind), plus); });
    }
  }
  _choose = markupLabel(this);
  // Replaces the name "Label" that markupLabel gives, setting this line apart from the count
  // labels.
  _choose->setObjectName(QStringLiteral("Choose"));
  outer->addWidget(_choose);
}

void EnergyColumns::showCounts(const turn_actions::Counts& kept, const turn_actions::Counts& given) {
  for (std::size_t kind = 0; kind < kept.size(); ++kind) {
    const QString name = QString::fromLatin1(energy_kinds::kNames[kind]);
    // The name stands on the outer side and the number next to the buttons: a kind named X with 3
    // kept and 1 given reads "X 3" at the left and "1 X" at the right.
    setMarkup(*_left[kind], QStringLiteral("[right]%1 %2[/right] ").arg(name).arg(kept[kind]));
    setMarkup(*_right[kind], QStringLiteral(" %1 %2").arg(given[kind]).arg(name));
  }
}

void EnergyColumns::showNeeded(qint64 needed) {
  // Red while something is still to be chosen, green at 0 or below.
  const QString colour = needed > 0 ? QStringLiteral("#ee3e34") : QStringLiteral("#ade06e");
  setMarkup(*_choose, QStringLiteral("[center]CHOOSE [color=%1]%2[/color] RANDOM REIATSU(S)[/center]").arg(colour).arg(needed));
}
