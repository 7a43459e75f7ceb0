/*
 * Lets the player pick a render background by a tick box and two arrows. Every change, from the
 * box, an arrow or the caller, ends in setSelection, which bounds the id, brings the widgets in
 * line and emits selectionChanged. The arrows and the box get their ids from
 * render_background_step, which skips backgrounds that are not public; setSelection itself does
 * not make that test.
 */
#include "window/options/customization/RenderBackgroundChoice.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

#include "data/renderbackground/RenderBackground.h"
#include "data/renderbackground/RenderBackgrounds.h"
#include "platform/AtlasPicture.h"
#include "singletons/GlobalServices.h"
#include "window/options/customization/RenderBackgroundStep.h"

namespace {

// kCell is the size asked of the atlas and kShown the size of the preview label, whose scaled
// contents shrink the picture from 90 to 64 pixels.
const QSize kCell(90, 90);
const QSize kShown(64, 64);

}  // namespace

RenderBackgroundChoice::RenderBackgroundChoice(const QString& caption, const QString& side, QWidget* parent)
    : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  auto* title = new QLabel(caption, this);
  title->setProperty("role", QStringLiteral("description"));
  _default = new QCheckBox(QStringLiteral("Default"), this);
  _default->setObjectName(side + QStringLiteral("BGDefault"));
  // Ticked to match the initial selection of 0, and before the connections are made, so
  // defaultToggled does not run during construction.
  _default->setChecked(true);

  _row = new QWidget(this);
  auto* row = new QHBoxLayout(_row);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(6);
  const auto arrow = [this](const QString& text, const QString& name) {
    auto* button = new QPushButton(text, _row);
    button->setObjectName(name);
    button->setFixedSize(28, kShown.height());
    button->setStyleSheet(QStringLiteral("QPushButton { padding: 0; font-size: 14px; }"));
    return button;
  };
  QPushButton* left = arrow(QStringLiteral("◀"), side + QStringLiteral("BGLeft"));
  _preview = new QLabel(_row);
  _preview->setObjectName(side + QStringLiteral("BGPreview"));
  _preview->setFixedSize(kShown);
  _preview->setScaledContents(true);
  QPushButton* right = arrow(QStringLiteral("▶"), side + QStringLiteral("BGRight"));
  row->addWidget(left);
  row->addWidget(_preview);
  row->addWidget(right);
  row->addStretch(1);
  // The page keeps its place while no background is chosen.
  QSizePolicy keepPlace = _row->sizePolicy();
  keepPlace.setRetainSizeWhenHidden(true);
  _row->setSizePolicy(keepPlace);
  _row->hide();

  auto* head = new QHBoxLayout;
  head->setSpacing(12);
  head->addWidget(title);
  head->addWidget(_default);
  head->addStretch(1);
  layout->addLayout(head);
  layout->addWidget(_row);
  layout->addStretch(1);

  connect(_default, &QCheckBox::toggled, this, &RenderBackgroundChoice::defaultToggled);
  connect(left, &QPushButton::clicked, this, [this] { step(-1); });
  connect(right, &QPushButton::clicked, this, [this] { step(+1); });
}

void RenderBackgroundChoice::setAtlas(const QImage& atlas) {
  _atlas = atlas;
  // Choosing the same id again redraws the preview from the new atlas. It also emits
  // selectionChanged although the selection stays the same.
  setSelection(_selection);
}

void RenderBackgroundChoice::setSelection(int id) {
  const RenderBackgrounds& backgrounds = services().renderBackgrounds();
  // With 12 backgrounds an id of 15 becomes 12 and an id of -3 becomes 0.
  _selection = std::clamp(id, 0, render_background_step::count(backgrounds));
  {
    // Without the blocker, setting id 5 while Default is ticked would untick the box, run
    // defaultToggled and replace 5 with the first public background.
    const QSignalBlocker blocker(_default);
    _default->setChecked(_selection == 0);
  }
  _row->setVisible(_selection > 0);
  const RenderBackground* background = backgrounds.getRenderBackground(wire::Json(_selection));
  // Selection 0 or an id the catalog does not know clears the preview with an empty pixmap.
  _preview->setPixmap(background != nullptr && _selection > 0
                          ? atlasPicture(_atlas, background->getRenderbackgroundOffset(), kCell)
                          : QPixmap());
  emit selectionChanged(_selection);
}

// Unticked, the first public background is chosen.
void RenderBackgroundChoice::defaultToggled(bool ticked) {
  // Starting from 0, the search looks at id 1 first. When it finds nothing public it returns 0,
  // and setSelection ticks the box again.
  setSelection(ticked ? 0 : render_background_step::next(services().renderBackgrounds(), 0, +1));
}

void RenderBackgroundChoice::step(int direction) {
  setSelection(render_background_step::next(services().renderBackgrounds(), _selection, direction));
}
