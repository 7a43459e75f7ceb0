/*
 * Builds the picture part of a character panel and keeps it in step with the states. The
 * constructor creates the art, overlay, marker and bars; init then fills in the character, and
 * updateCharacterState swaps art or background, gives both bars their new target and hands the
 * entry to the subclass through applyState. The bars answer with dead and alive signals that run
 * setDead and setAlive. Whether the character still shows rests on the dead flags together with
 * the face-mode bar's target health.
 */
#include "ingame/battle/panels/CharacterPanel.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <cmath>

#include "data/AtlasCell.h"
#include "data/characters/Characters.h"
#include "data/options/OptionsRecord.h"
#include "data/options/OptionsStore.h"
#include "data/ranks/Ranks.h"
#include "data/renderbackground/RenderBackgrounds.h"
#include "ingame/battle/panels/PanelPictures.h"
#include "ingame/battle/panels/BattleHealthBar.h"
#include "singletons/GlobalServices.h"

namespace {

const QSize kFace(90, 90);
const QSize kRender(105, 140);
const QSize kBackground(90, 90);
const QSize kRankCell(196, 196);
constexpr int kPerRow = 12;
constexpr int kRenderDrop = 22;  // the picture block's drop in render mode
const QRect kFaceRect(7, 0, 90, 90);
const QRect kRenderRect(0, 0, 105, 140);
const QRect kBackgroundRect(7, 46, 90, 90);
const QRect kRankRect(2, 2, 26, 26);
const QRect kFaceBarRect(7, 93, 90, 14);
const QRect kRenderBarRect(4, 124, 97, 14);
constexpr int kFaceModeHeight = 108;

QLabel* picture(QWidget* parent, const char* name, const QRect& geometry) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(geometry);
  label->setScaledContents(true);
  // Presses pass through the pictures to the block below, where eventFilter turns them into
  // facePressed and faceReleased.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

// The whole number of a state member; nothing for null or anything not a number.
std::optional<qint64> wholeOf(const wire::Json& value) {
  if (!value.is_number()) return std::nullopt;
  return options_record::wholeNumber(value);
}

const wire::Json& member(const wire::Json& object, const char* key) {
  // Static, so the reference handed back for a missing key stays valid after the call and callers
  // can test its type straight away.
  static const wire::Json kNone;
  const auto found = object.find(key);
  return found == object.end() ? kNone : *found;
}

}  // namespace

CharacterPanel::CharacterPanel(const char* backgroundOption, bool deadTargettableAtStart, EffectsRow::Order order,
                               QWidget* parent)
    : QWidget(parent), dead_targettable(deadTargettableAtStart), _backgroundOption(backgroundOption) {
  buildPictureBlock();
  _effects = new EffectsRow(order, this);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  // Must follow buildPictureBlock, since it sizes, moves and shows the widgets made there.
  toggle_render_facepic(facepicOption());
}

CharacterPanel::~CharacterPanel() = default;

void CharacterPanel::buildPictureBlock() {
  _holder = new QWidget(this);
  _holder->setObjectName(QStringLiteral("PictureHolder"));
  _holder->setFixedWidth(kRender.width());
  _block = new QWidget(_holder);
  _block->setObjectName(QStringLiteral("Facepic"));
  _block->setGeometry(kRenderRect);
  _block->setCursor(Qt::PointingHandCursor);
  _block->installEventFilter(this);
  // Siblings made later draw over earlier ones: the background lies under the render art, the rank
  // emblem over both, until a raise() changes the order.
  _background = picture(_block, "Background", kBackgroundRect);
  _sprite = picture(_block, "Sprite", kRenderRect);
  _face = picture(_block, "Facepic", kFaceRect);
  _face->setStyleSheet(QStringLiteral("border: 1px solid rgba(255, 255, 255, 110); border-radius: 3px;"));
  _rank = picture(_block, "Rank", kRankRect);
  _dead = picture(_block, "Dead", kRenderRect);
  _dead->setPixmap(clientPicture("dead_character"));
  _dead->setStyleSheet(QStringLiteral("background: rgba(20, 0, 0, 150); border-radius: 3px;"));
  _dead->hide();
  _renderHealth = new BattleHealthBar(BattleHealthBar::Form::Render, services().frameClock(), _block);
  _renderHealth->setGeometry(kRenderBarRect);
  _target = new QPushButton(_block);
  _target->setObjectName(QStringLiteral("Target"));
  _target->setGeometry(kRenderRect);
  _target->setCursor(Qt::PointingHandCursor);
  _target->setFlat(true);
  _target->setStyleSheet(QStringLiteral(
      "#Target { background: rgba(255, 255, 255, 30); border: 3px solid #ffcc00; border-radius: 4px; }"));
  _targetPicture = picture(_target, "Sprite", _target->rect());
  _targetPicture->setPixmap(clientPicture("character_target"));
  _target->hide();
  connect(_target, &QPushButton::clicked, this, &CharacterPanel::targetPressed);
  // A child of the holder, not of the block, so its place counts from the holder's top: 93 + 14 =
  // 107 fits the face-mode height of 108.
  _faceHealth = new BattleHealthBar(BattleHealthBar::Form::Face, services().frameClock(), _holder);
  _faceHealth->setGeometry(kFaceBarRect);
  // Both bars drive the same two slots and signal on each frame they draw, so a subclass's setDead
  // and setAlive must bear being called again with nothing changed.
  for (BattleHealthBar* bar : {_renderHealth, _faceHealth}) {
    connect(bar, &BattleHealthBar::dead, this, &CharacterPanel::setDead);
    connect(bar, &BattleHealthBar::alive, this, &CharacterPanel::setAlive);
  }
}

void CharacterPanel::init(const wire::Json& characterId, const Rank* rank) {
  Characters& characters = services().characters();
  baseCharacter = characters.getCharacter(characterId);
  // Needs baseCharacter set first: with no transform the art comes from it, and so does the last
  // choice of background below.
  setTransform(std::nullopt);
  updateRenderBackground();
  _rank->setPixmap(rank ? atlasPicture(services().ranks().rankpics, rank->getRankpicOffset(), kRankCell) : QPixmap());
  finished_loading = true;
}

QString CharacterPanel::name() const { return baseCharacter ? baseCharacter->getName() : QString(); }

bool CharacterPanel::facepicOption() {
  const wire::Json& option = member(services().optionsStore().record(), "oldFacepics");
  return option.is_boolean() && option.get<bool>();
}

// Where the bar is heading, not what it draws now, so a new state's health counts before the bar
// has run there. Until the first state it is the bar's starting target, 35.
double CharacterPanel::targetHealth() const { return _faceHealth->update_health_to; }

bool CharacterPanel::showsCharacter() const { return !dead || dead_targettable || targetHealth() > 0; }

void CharacterPanel::updateCharacterState(const wire::Json& entry) {
  if (!entry.is_object()) return;
  const wire::Json& health = member(entry, "health");
  // Whole points within 0-100: 72.9 becomes 72 and 130 becomes 100. An entry without a numeric
  // health keeps the current target.
  const double newHealth = health.is_number() ? std::clamp(std::floor(health.get<double>()), 0.0, 100.0)
                                              : targetHealth();
  // A dead character with no health now or in this entry, and not targetable, ignores the rest,
  // applyState included. A health above 0 gets through, which lets a revival start the bars again.
  if (dead && targetHealth() <= 0 && newHealth <= 0 && !dead_targettable) return;

  // Only a change between normal and transformed art redraws; one transform to another keeps
  // the art drawn.
  const std::optional<qint64> tr = wholeOf(member(entry, "tr"));
  // An entry with no "tr" member restores the base art even if it was already drawn; a null "tr"
  // does so only when a transform is in place.
  if (!entry.contains("tr") || tr.has_value() != transform.has_value()) setTransform(tr);

  if (entry.contains("tbr")) {
    const std::optional<qint64> tbr = wholeOf(member(entry, "tbr"));
    if (tbr != alt_bg) {
      alt_bg = tbr;
      updateRenderBackground();
    }
  } else {
    // alt_bg keeps its value here; drawing again picks up a background option changed since the
    // last state.
    updateRenderBackground();
  }

  const wire::Json& dta = member(entry, "dta");
  // A missing, null or text "dta" counts as true; among numbers only 0 is false.
  dead_targettable = dta.is_boolean() ? dta.get<bool>() : !dta.is_number() || dta.get<double>() != 0.0;

  // Both bars get the target whichever is visible, because targetHealth reads the face-mode bar in
  // render mode too. This and dead_targettable come before applyState, so that a subclass calling
  // showsCharacter there sees the new state.
  _renderHealth->updateHealth(newHealth);
  _faceHealth->updateHealth(newHealth);
  applyState(entry);
}

void CharacterPanel::toggle_render_facepic(bool old) {
  // Render mode needs 140 + 22 = 162 pixels, as the block is moved down by the 22 pixels of the
  // drop.
  _holder->setFixedHeight(old ? kFaceModeHeight : kRender.height() + kRenderDrop);
  _block->move(0, old ? 0 : kRenderDrop);
  _faceHealth->setVisible(old);
  const bool shown = !dead || targetHealth() > 0;
  _face->setVisible(shown && old);
  _targetPicture->setVisible(shown && old);
  _background->setVisible(shown && !old);
  _sprite->setVisible(shown && !old);
  _renderHealth->setVisible(shown && !old);
  // Overrides the line above for a character targetable while dead, in render mode as well. The
  // picture still appears only while its parent, the marker button, is shown.
  if (dead_targettable) _targetPicture->setVisible(true);
  const QRect art = old ? kFaceRect : kRenderRect;
  _dead->setGeometry(art);
  _target->setGeometry(art);
  // Has to come after the marker's own resize, as it copies the marker's new rectangle.
  _targetPicture->setGeometry(_target->rect());
}

void CharacterPanel::updateRenderBackground() {
  RenderBackgrounds& backgrounds = services().renderBackgrounds();
  const wire::Json& options = services().optionsStore().record();
  // Candidates in order of preference: the state's alt_bg, the saved option, the character's
  // default. The first id that names a known background wins, so an unknown alt_bg falls through
  // to the option. With no match the cell stays at (0, 0).
  std::vector<wire::Json> choices;
  if (alt_bg) choices.emplace_back(*alt_bg);
  // A stored choice that is no longer public counts as none, as the options panel shows it.
  if (options.contains(_backgroundOption)) {
    const RenderBackground* chosen = backgrounds.getRenderBackground(options[_backgroundOption]);
    if (chosen != nullptr && chosen->getPublic()) choices.push_back(options[_backgroundOption]);
  }
  if (baseCharacter) choices.emplace_back(baseCharacter->getDefaultRenderBG());
  QPoint cell(0, 0);
  for (const wire::Json& id : choices) {
    if (const RenderBackground* background = backgrounds.getRenderBackground(id)) {
      cell = background->getRenderbackgroundOffset();
      break;
    }
  }
  _background->setPixmap(atlasPicture(services().characters().render_backgroundpics, cell, kBackground));
}

void CharacterPanel::setTransform(std::optional<qint64> tr) {
  Characters& characters = services().characters();
  if (!tr) {
    _face->setPixmap(baseCharacter ? atlasPicture(characters.facepics, baseCharacter->getFacepicOffset(), kFace)
                                   : QPixmap());
    _sprite->setPixmap(
        baseCharacter ? atlasPicture(characters.renderpics, baseCharacter->getRenderpicOffset(), kRender) : QPixmap());
  } else {
    // Transform art is found by the id itself in atlases of 12 cells a row, so it needs no
    // baseCharacter.
    _face->setPixmap(atlasPicture(characters.trfacepics, atlasCellOffset(*tr, kPerRow, 90, 90), kFace));
    _sprite->setPixmap(atlasPicture(characters.trrenderpics, atlasCellOffset(*tr, kPerRow, 105, 140), kRender));
  }
  transform = tr;
  // isVisible is false while any parent is hidden, so a panel not yet on screen records "oldboom"
  // even in render mode.
  playAnim(_sprite->isVisible() ? QStringLiteral("battleboom") : QStringLiteral("oldboom"));
}

// The animations are the scene's look; the panel keeps the name asked for.
void CharacterPanel::playAnim(const QString& name) { _lastAnimation = name; }

void CharacterPanel::targettable() {
  if (!showsCharacter()) return;
  _target->show();
  // showDead raises the death overlay, so the marker must be raised again to lie over it on a
  // character targetable while dead.
  _target->raise();
  _lastAnimation = QStringLiteral("Blink");
}

void CharacterPanel::untargettable() {
  _target->hide();
  _lastAnimation = QStringLiteral("stop");
}

// Tells whether the marker itself was hidden, so it still answers true when the whole panel is off
// screen.
bool CharacterPanel::targetShown() const { return !_target->isHidden(); }

EffectIcon* CharacterPanel::newUseEffect(qint64 skillId, qint64 stacks, const QStringList& lines, qint64 targetType) {
  // Null here, or from a row that is already full, means no marker was made; callers must check.
  if (!showsCharacter() || !is_targettable(targetType)) return nullptr;
  return _effects->newUseEffect(skillId, stacks, lines);
}

void CharacterPanel::showDead(bool deadNow) {
  _dead->setVisible(deadNow);
  // Puts the overlay over siblings such as the render-mode bar, which was created after it.
  _dead->raise();
  _lastAnimation = deadNow ? QStringLiteral("setDead") : QStringLiteral("setAlive");
}

bool CharacterPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == _block && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
    if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      if (event->type() == QEvent::MouseButtonPress) {
        emit facePressed();
      } else {
        emit faceReleased();
      }
      // The left button's press and release end here; other buttons and events take the usual
      // path.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}
