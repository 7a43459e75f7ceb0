/*
 * Builds the row's widgets once and fills them from a member's JSON record. The connection is made
 * in the constructor, so filling a row again does not add a second one.
 */
#include "ingame/main/clan/ClanProfileMemberBase.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "ingame/main/clan/ClanRoles.h"
#include "ingame/main/clan/LevelLine.h"
#include "wire/DateText.h"
#include "wire/Fields.h"

ClanProfileMemberBase::ClanProfileMemberBase(QWidget* parent)
    : QFrame(parent),
      _name(new QPushButton(this)),
      _level(new LevelLine(this)),
      _joined(new QLabel(this)),
      _contribution(new QLabel(this)) {
  setObjectName(QStringLiteral("MemberBase"));
  _name->setObjectName(QStringLiteral("Name"));
  _name->setFlat(true);
  _joined->setObjectName(QStringLiteral("Joined"));
  _contribution->setObjectName(QStringLiteral("Contribution"));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 2, 4, 2);
  grid->addWidget(_name, 0, 0);
  grid->addWidget(_level, 0, 1);
  // One text a line under the name, so a row fits the narrow column of the smallest window.
  grid->addWidget(_joined, 1, 0, 1, 2);
  grid->addWidget(_contribution, 2, 0, 1, 2);
  // Emits the stored name, read at the time of the click, and not the button's text, which carries
  // a leading space and doubled ampersands.
  connect(_name, &QPushButton::clicked, this, [this] { emit profilePressed(_memberName); });
}

void ClanProfileMemberBase::initMemberBase(const wire::Json& member) {
  // The stored name stays as received; the replacement works on a copy, so "A&B" is kept while the
  // button gets " A&&B".
  _memberName = ClanRoles::memberName(member);
  // A button shows "&" as a shortcut mark unless it is doubled.
  _name->setText(QStringLiteral(" ") + QString(_memberName).replace(QLatin1Char('&'), QStringLiteral("&&")));
  // A number the record lacks falls back to 0.
  _level->setXP(wire::wholeOr(member, "xp", 0));
  _joined->setText(QStringLiteral(" Joined: ") +
                   QString::fromStdString(wire::dateMinuteText(wire::wholeOr(member, "joined_time", 0))));
  _contribution->setText(QStringLiteral(" Contribution: %1XP").arg(wire::wholeOr(member, "contribution", 0)));
  show();
}
