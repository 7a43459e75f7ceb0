/*
 * Shows a role's title and base above a list of member rows that is rebuilt at each initRoleBase.
 * A row's profilePressed is forwarded as the block's own signal, so a listener connects once to
 * the block and not to rows that come and go.
 */
#include "ingame/main/clan/RoleBase.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ingame/main/clan/ClanProfileMemberBase.h"
#include "ingame/main/clan/ClanRoles.h"

RoleBase::RoleBase(QWidget* parent) : QFrame(parent), _title(new QLabel(this)), _based(new QLabel(this)) {
  setObjectName(QStringLiteral("RoleBase"));
  setProperty("panel", true);
  _title->setObjectName(QStringLiteral("Title"));
  _title->setTextFormat(Qt::PlainText);
  _title->setProperty("role", QStringLiteral("subtitle"));
  _based->setObjectName(QStringLiteral("BasedOn"));
  auto* box = new QVBoxLayout(this);
  box->addWidget(_title);
  box->addWidget(_based);
  _members = new QVBoxLayout;
  box->addLayout(_members);
}

void RoleBase::initRoleBase(const wire::Json& role, const QList<wire::Json>& members) {
  _title->setText(ClanRoles::name(role));
  _based->setText(QStringLiteral("based on ") + ClanRoles::baseRoleName(ClanRoles::base(role)));
  // Deleted at once, not deferred, so the old rows have left the layout before the new ones are
  // added. findChildren returns a separate list, which makes deleting inside the loop possible.
  for (ClanProfileMemberBase* row : findChildren<ClanProfileMemberBase*>()) delete row;
  for (const wire::Json& member : members) {
    auto* row = new ClanProfileMemberBase(this);
    row->initMemberBase(member);
    connect(row, &ClanProfileMemberBase::profilePressed, this, &RoleBase::profilePressed);
    _members->addWidget(row);
  }
  show();
}
