/*
 * Edits one colour through four sliders and a hex field. _color is the value that counts, and
 * showColor redraws the sliders, their grooves and the text from it. takeSliders and takeText
 * change _color, redraw and emit colorChanged, while setColor redraws without a signal. Redrawing
 * must not count as an edit, so the sliders are blocked meanwhile and the field is heard through
 * textEdited, which setText does not emit.
 */
#include "window/options/customization/ColorPicker.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "data/options/ColorText.h"
#include "window/StyleSheet.h"

namespace {

struct Channel {
  const char* name;
  const char* caption;
};
// The order fixes the channel numbers 0 to 3 that withChannel, _sliders and showColor share.
constexpr std::array<Channel, 4> kChannels = {{{"Red", "R"}, {"Green", "G"}, {"Blue", "B"}, {"Alpha", "A"}}};

QColor withChannel(QColor color, int channel, int value) {
  switch (channel) {
    case 0: color.setRed(value); break;
    case 1: color.setGreen(value); break;
    case 2: color.setBlue(value); break;
    default: color.setAlpha(value); break;
  }
  return color;
}

// The groove runs from the colour with the channel at 0 to the colour with it at 255.
QString grooveSheet(const QColor& color, int channel) {
  // The red, green and blue grooves are drawn opaque, so they stay visible at alpha 0. For (200,
  // 100, 50, 0) the red groove runs from (0, 100, 50) to (255, 100, 50); only the alpha groove
  // fades.
  const QColor from = withChannel(channel == 3 ? color : QColor(color.rgb()), channel, 0);
  const QColor to = withChannel(channel == 3 ? color : QColor(color.rgb()), channel, 255);
  return QStringLiteral(
             "QSlider::groove:horizontal { height: 8px; border-radius: 4px; border: 1px solid rgba(255, 255, 255, 90);"
             " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 %1, stop:1 %2); }"
             "QSlider::sub-page:horizontal { background: transparent; }")
      .arg(StyleSheet::rgba(from), StyleSheet::rgba(to));
}

}  // namespace

ColorPicker::ColorPicker(QWidget* parent) : QWidget(parent), _color(Qt::white) {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 4, 0, 4);
  layout->setHorizontalSpacing(8);
  layout->setVerticalSpacing(4);
  for (int channel = 0; channel < 4; ++channel) {
    auto* caption = new QLabel(QString::fromLatin1(kChannels[channel].caption), this);
    caption->setProperty("role", QStringLiteral("small"));
    auto* slider = new QSlider(Qt::Horizontal, this);
    slider->setObjectName(QString::fromLatin1(kChannels[channel].name));
    slider->setRange(0, 255);
    slider->setPageStep(16);
    slider->setMinimumWidth(160);
    connect(slider, &QSlider::valueChanged, this, &ColorPicker::takeSliders);
    _sliders[channel] = slider;
    layout->addWidget(caption, channel, 0);
    layout->addWidget(slider, channel, 1);
  }
  auto* caption = new QLabel(QStringLiteral("Hex"), this);
  caption->setProperty("role", QStringLiteral("small"));
  _text = new QLineEdit(this);
  _text->setObjectName(QStringLiteral("Hex"));
  _text->setMaxLength(8);
  _text->setFixedWidth(96);
  // Partial and empty entries must pass, or nothing could be typed; takeText decides when the text
  // is a colour.
  _text->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9a-fA-F]{0,8}")), _text));
  connect(_text, &QLineEdit::textEdited, this, &ColorPicker::takeText);
  // On Enter or loss of focus an unfinished entry gives way to the text of the last accepted
  // colour.
  connect(_text, &QLineEdit::editingFinished, this, &ColorPicker::showColor);
  auto* textColumn = new QVBoxLayout;
  textColumn->setSpacing(2);
  textColumn->addWidget(caption);
  textColumn->addWidget(_text);
  textColumn->addStretch(1);
  layout->addLayout(textColumn, 0, 2, 4, 1);
  layout->setColumnStretch(1, 1);
  showColor();
}

void ColorPicker::setColor(const QColor& color) {
  _color = color;
  showColor();
}

void ColorPicker::takeSliders() {
  // All four are read although one moved; the others already match _color because showColor keeps
  // them in step.
  _color = QColor(_sliders[0]->value(), _sliders[1]->value(), _sliders[2]->value(), _sliders[3]->value());
  showColor();
  emit colorChanged(_color);
}

void ColorPicker::takeText(const QString& text) {
  const std::optional<QColor> color = colorFromText(text);
  if (!color) return;
  _color = *color;
  // showColor rewrites the field and setText moves the cursor, so both are saved first.
  const QString typed = _text->text();
  const int cursor = _text->cursorPosition();
  showColor();
  // The player goes on typing in the text as typed.
  _text->setText(typed);
  _text->setCursorPosition(cursor);
  emit colorChanged(_color);
}

void ColorPicker::showColor() {
  const std::array<int, 4> values = {_color.red(), _color.green(), _color.blue(), _color.alpha()};
  for (int channel = 0; channel < 4; ++channel) {
    // Unblocked, setValue would run takeSliders halfway through the loop. Going from white to
    // black, it would read red 0 with green and blue still at 255 and announce (0, 255, 255).
    const QSignalBlocker blocker(_sliders[channel]);
    _sliders[channel]->setValue(values[channel]);
    // Each groove depends on the other channels too, so all four are rebuilt at every change.
    _sliders[channel]->setStyleSheet(grooveSheet(_color, channel));
  }
  _text->setText(colorToText(_color));
}
