/*
 * Builds the title and button row of a panel; the widgets are children of the panel, which deletes
 * them, and connecting the buttons is left to the caller.
 */
#include "ingame/battle/turn/PanelParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace panel_parts {

QLabel* addTitle(QVBoxLayout& layout, QWidget& panel, const QString& text, const QString& name) {
  auto* title = new QLabel(text, &panel);
  title->setObjectName(name);
  title->setAlignment(Qt::AlignCenter);
  layout.addWidget(title);
  return title;
}

Buttons addButtons(QVBoxLayout& layout, QWidget& panel, const QString& text, const QString& name) {
  // Made without a parent, because addLayout() below takes it over.
  auto* row = new QHBoxLayout;
  Buttons buttons{new QPushButton(text, &panel), new QPushButton(QStringLiteral("CANCEL"), &panel)};
  buttons.main->setObjectName(name);
  buttons.cancel->setObjectName(QStringLiteral("Cancel"));
  row->addWidget(buttons.main);
  row->addWidget(buttons.cancel);
  layout.addLayout(row);
  return buttons;
}

}  // namespace panel_parts
