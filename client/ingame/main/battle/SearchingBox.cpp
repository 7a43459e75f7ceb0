/*
 * Wires the box's fade animation to the frame clock and forwards the cancel button's click as the
 * box's own signal; queue and clock texts are pushed in from outside.
 */
#include "ingame/main/battle/SearchingBox.h"

#include "ingame/main/battle/AnimationPlayer.h"
#include "ingame/main/battle/Reveal.h"
#include "platform/RichText.h"
#include "ui_SearchingBox.h"

namespace {

constexpr double kRevealSeconds = 0.35;

}  // namespace

SearchingBox::SearchingBox(FrameClock& clock, QWidget* parent)
    : QFrame(parent), ui(std::make_unique<Ui::SearchingBox>()) {
  ui->setupUi(this);
  _animationPlayer = new AnimationPlayer(clock, this);
  _animationPlayer->setObjectName(QStringLiteral("AnimationPlayer"));
  _animationPlayer->add(kInQueue, kRevealSeconds, Reveal::fade(this));
  // Applies position 0 at once, so the box starts hidden before any animation runs; this setter
  // shares the effect created by the line above.
  Reveal::fade(this)(0.0);
  connect(ui->QueueCancel, &QPushButton::clicked, this, &SearchingBox::QueueCancel_pressed);
}

SearchingBox::~SearchingBox() = default;

void SearchingBox::setQueueText(const QString& markup) { ui->QueueText->setText(RichText::toQtRichText(markup)); }

void SearchingBox::setClockText(const QString& text) { ui->Counter->setText(text); }
