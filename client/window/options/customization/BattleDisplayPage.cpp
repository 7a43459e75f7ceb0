/*
 * Shows the battle display settings beside an example character that follows them. The widgets
 * themselves hold the settings: load writes them and the getters read them back. The face picture
 * box switches between the old square picture and the render with its background and health bar,
 * and the allies' choice picks the cell drawn behind the render. The example's pictures need the
 * atlases from setAtlases.
 */
#include "window/options/customization/BattleDisplayPage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "data/renderbackground/RenderBackground.h"
#include "data/renderbackground/RenderBackgrounds.h"
#include "platform/AtlasPicture.h"
#include "singletons/GlobalServices.h"
#include "window/options/AnimatedHealthBar.h"
#include "window/options/customization/RenderBackgroundChoice.h"

namespace {

// Cells of the atlases, drawn at four fifths of their battle size so the page fits the
// panel's smallest size.
const QSize kFace(90, 90);
// At four fifths, 105 by 140 becomes the 84 by 112 of kRenderRect, and the 90 of kFace becomes 72.
const QSize kRender(105, 140);
const QRect kRenderRect(0, 0, 84, 112);
// Centred across the render, (84 - 72) / 2 = 6, and level with its lower edge, 40 + 72 = 112.
const QRect kBackgroundRect(6, 40, 72, 72);
// Centred both ways in the render's area: (112 - 72) / 2 = 20 from the top.
const QRect kFaceRect(6, 20, 72, 72);
const QRect kHealthRect(0, 115, 84, 13);
constexpr double kExampleHealth = 100.0;

QLabel* picture(QWidget* parent, const char* name, const QRect& place) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(place);
  label->setScaledContents(true);
  return label;
}

}  // namespace

BattleDisplayPage::BattleDisplayPage(QWidget* parent) : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(24);

  auto* left = new QVBoxLayout;
  left->setSpacing(8);
  _facepicStyle = new QCheckBox(QStringLiteral("Old face pictures"), this);
  _facepicStyle->setObjectName(QStringLiteral("FacepicStyle"));
  _defaultMuted = new QCheckBox(QStringLiteral("Mute battle chat"), this);
  _defaultMuted->setObjectName(QStringLiteral("DefaultMuted"));
  _defaultMuted->setToolTip(QStringLiteral("The battle chat starts silenced"));
  auto* boxes = new QHBoxLayout;
  boxes->setSpacing(24);
  boxes->addWidget(_facepicStyle);
  boxes->addWidget(_defaultMuted);
  boxes->addStretch(1);

  _choices = new QWidget(this);
  _choices->setObjectName(QStringLiteral("RenderBackgroundChoices"));
  _choices->setToolTip(QStringLiteral("The backgrounds behind the characters' renders"));
  auto* choices = new QHBoxLayout(_choices);
  choices->setContentsMargins(0, 0, 0, 0);
  choices->setSpacing(24);
  _ally = new RenderBackgroundChoice(QStringLiteral("Allies"), QStringLiteral("Ally"), _choices);
  _enemy = new RenderBackgroundChoice(QStringLiteral("Enemies"), QStringLiteral("Enemy"), _choices);
  choices->addWidget(_ally);
  choices->addWidget(_enemy);
  choices->addStretch(1);

  left->addLayout(boxes);
  left->addWidget(_choices);
  left->addStretch(1);
  layout->addLayout(left, 1);

  auto* example = new QWidget(this);
  example->setObjectName(QStringLiteral("Example"));
  example->setToolTip(QStringLiteral("A character as the battle shows it"));
  // bottom() is the last row inside the rectangle, 115 + 13 - 1 = 127, so one is added to get the
  // full height of 128.
  example->setFixedSize(kRenderRect.width(), kHealthRect.bottom() + 1);
  // Created before the render because later siblings are drawn on top; in the other order the
  // background would cover the character.
  _background = picture(example, "Background", kBackgroundRect);
  _new = picture(example, "New", kRenderRect);
  _old = picture(example, "Old", kFaceRect);
  _newHealth = new AnimatedHealthBar(example);
  _newHealth->setObjectName(QStringLiteral("NewHealth"));
  _newHealth->setGeometry(kHealthRect);
  _newHealth->current_health = kExampleHealth;
  _newHealth->update_health_to = kExampleHealth;
  _newHealth->updateHealthVisual();
  layout->addWidget(example, 0, Qt::AlignTop);

  connect(_facepicStyle, &QCheckBox::toggled, this, &BattleDisplayPage::_on_FacepicStyle_toggled);
  // Only the allies' choice drives the example; the enemies' selection is just kept for enemyBG.
  connect(_ally, &RenderBackgroundChoice::selectionChanged, this, &BattleDisplayPage::showAllyBackground);
  // A new check box is already unticked and sends no toggled signal, so the slot is called
  // directly to set the first visibility.
  _on_FacepicStyle_toggled(false);
}

void BattleDisplayPage::setAtlases(const QImage& renderBackgrounds, const QImage& faces, const QImage& renders) {
  // Kept because showAllyBackground cuts a new cell from it at each change of selection. The face
  // and the render below stay on the first cell of their atlases.
  _renderBackgrounds = renderBackgrounds;
  _old->setPixmap(atlasPicture(faces, QPoint(0, 0), kFace));
  _new->setPixmap(atlasPicture(renders, QPoint(0, 0), kRender));
  _ally->setAtlas(renderBackgrounds);
  _enemy->setAtlas(renderBackgrounds);
}

void BattleDisplayPage::load(bool oldFacepics, int allyBG, int enemyBG, bool defaultMuted) {
  {
    // setChecked signals only when the state changes. The signal is blocked and the slot called
    // once at the end instead, so the visibility is set in both cases.
    const QSignalBlocker blocker(_facepicStyle);
    _facepicStyle->setChecked(oldFacepics);
  }
  _defaultMuted->setChecked(defaultMuted);
  setRenderAllyBackground(allyBG);
  setRenderEnemyBackground(enemyBG);
  _on_FacepicStyle_toggled(oldFacepics);
}

void BattleDisplayPage::setRenderAllyBackground(int id) { _ally->setSelection(id); }
void BattleDisplayPage::setRenderEnemyBackground(int id) { _enemy->setSelection(id); }

bool BattleDisplayPage::oldFacepics() const { return _facepicStyle->isChecked(); }
int BattleDisplayPage::allyBG() const { return _ally->selection(); }
int BattleDisplayPage::enemyBG() const { return _enemy->selection(); }
bool BattleDisplayPage::defaultMuted() const { return _defaultMuted->isChecked(); }

// The old face picture hides the render, its health bar and the whole background choice; the
// selections stay as they are.
void BattleDisplayPage::_on_FacepicStyle_toggled(bool old) {
  _old->setVisible(old);
  _new->setVisible(!old);
  _background->setVisible(!old);
  _newHealth->setVisible(!old);
  _choices->setVisible(!old);
}

// The ally's chosen cell, or the atlas's first cell while none is chosen.
void BattleDisplayPage::showAllyBackground() {
  const RenderBackground* background =
      _ally->selection() > 0 ? services().renderBackgrounds().getRenderBackground(wire::Json(_ally->selection()))
                             : nullptr;
  // A lookup that finds no background is treated like no selection and falls back to the first
  // cell.
  const QPoint cell = background != nullptr ? background->getRenderbackgroundOffset() : QPoint(0, 0);
  _background->setPixmap(atlasPicture(_renderBackgrounds, cell, kFace));
}
