/*
 * Ties a caption, a swatch and two buttons to a picker that holds the colour; color() reads it
 * from there. Edits in the picker reach the swatch through colorChanged, while setColor and the
 * reset set both.
 */
#include "window/options/customization/ColorOption.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "window/options/customization/ColorPicker.h"
#include "window/options/customization/ColorSwatch.h"

ColorOption::ColorOption(const QString& caption, const Names& names, const QColor& resetValue, Show show,
                         QWidget* parent)
    : QWidget(parent), _resetValue(resetValue) {
  // Always as tall as its content: the page scrolls rather than squeeze a row.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setHorizontalSpacing(10);
  layout->setVerticalSpacing(2);

  auto* label = new QLabel(caption, this);
  label->setProperty("role", QStringLiteral("description"));
  _swatch = new ColorSwatch(this);
  _swatch->setObjectName(QString::fromLatin1(names.swatch));
  auto* showButton = new QPushButton(QStringLiteral("Pick"), this);
  showButton->setObjectName(QString::fromLatin1(names.show));
  auto* resetButton = new QPushButton(QStringLiteral("Reset"), this);
  resetButton->setObjectName(QString::fromLatin1(names.reset));
  _picker = new ColorPicker(this);
  _picker->setObjectName(QString::fromLatin1(names.picker));
  // Hidden explicitly, since a child widget would otherwise appear together with its parent. This
  // also matches the show button, which starts up.
  _picker->hide();

  layout->addWidget(label, 0, 0);
  layout->addWidget(_swatch, 0, 1);
  layout->addWidget(showButton, 0, 2);
  layout->addWidget(resetButton, 0, 3);
  layout->addWidget(_picker, 1, 0, 1, 4);
  layout->setColumnStretch(0, 1);

  if (show == Show::Toggle) {
    showButton->setCheckable(true);
    connect(showButton, &QPushButton::toggled, _picker, &QWidget::setVisible);
  } else {
    // isHidden asks about the picker's own state. isVisible would also be false while a parent is
    // hidden.
    connect(showButton, &QPushButton::clicked, this, [this] { _picker->setVisible(_picker->isHidden()); });
  }
  connect(resetButton, &QPushButton::clicked, this, &ColorOption::reset);
  connect(_picker, &ColorPicker::colorChanged, _swatch, &ColorSwatch::setColor);
}

QColor ColorOption::color() const { return _picker->color(); }

void ColorOption::setColor(const QColor& color) {
  _picker->setColor(color);
  // The picker's setColor emits no colorChanged, so the swatch must be set here or it would keep
  // the old colour.
  _swatch->setColor(color);
}

void ColorOption::reset() { setColor(_resetValue); }
