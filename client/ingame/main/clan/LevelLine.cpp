#include "ingame/main/clan/LevelLine.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

#include "wire/Level.h"

LevelLine::LevelLine(QWidget* parent) : QWidget(parent), _level(new QLabel(this)), _bar(new QProgressBar(this)) {
  // The line takes a background from the style sheet, as a row stripe.
  setAttribute(Qt::WA_StyledBackground);
  auto* line = new QHBoxLayout(this);
  line->setContentsMargins(0, 0, 0, 0);
  _level->setObjectName(QStringLiteral("LevelLabel"));
  _bar->setObjectName(QStringLiteral("LevelBar"));
  _bar->setTextVisible(false);
  _bar->setMaximumHeight(10);
  // A bar asks for its full width by default; in a narrow row it may shrink.
  _bar->setMinimumWidth(24);
  line->addWidget(_level);
  line->addWidget(_bar, 1);
}

void LevelLine::setXP(qint64 xp) {
  _level->setText(QStringLiteral("Lv. %1").arg(wire::level(xp)));
  _bar->setValue(static_cast<int>(wire::levelProgress(xp)));
}
