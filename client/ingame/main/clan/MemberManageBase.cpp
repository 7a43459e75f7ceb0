/*
 * Fills a row from a member record and the clan's roles, then posts removals and role changes.
 * initMemberBase is the one place that sets the controls, and it runs again after each role reply:
 * with the changed record if the server stored it, with the old one if not. _member therefore
 * holds the last state known to be stored, never a choice still on its way.
 */
#include "ingame/main/clan/MemberManageBase.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "data/users/User.h"
#include "ingame/main/clan/ClanRequests.h"
#include "ingame/main/clan/ClanRoles.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"

namespace {

const User* player() { return services().loggedUser().current_user.get(); }

const QString kNotStored = QStringLiteral("The server did not take the change. Please try again.");

}  // namespace

MemberManageBase::MemberManageBase(QWidget* parent)
    : QFrame(parent), _name(new QLabel(this)), _remove(new QPushButton(tr("REMOVE"), this)), _picker(new QComboBox(this)) {
  setObjectName(QStringLiteral("MemberBase"));
  _name->setObjectName(QStringLiteral("Name"));
  _name->setTextFormat(Qt::PlainText);
  _remove->setObjectName(QStringLiteral("Remove"));
  _picker->setObjectName(QStringLiteral("RolePicker"));
  _picker->setFixedWidth(130);
  auto* line = new QHBoxLayout(this);
  line->setContentsMargins(4, 2, 4, 2);
  line->addWidget(_name, 1);
  line->addWidget(_picker);
  line->addWidget(_remove);
  connect(_remove, &QPushButton::clicked, this, &MemberManageBase::_on_Remove_pressed);
  // Only a choice of the player's posts: a fill never does.
  connect(_picker, &QComboBox::activated, this, &MemberManageBase::_on_RolePicker_chosen);
}

void MemberManageBase::initMemberBase(const wire::Json& member, const QList<wire::Json>& roles) {
  _member = member;
  _roles = roles;
  const QString name = ClanRoles::memberName(member);
  _name->setText(name);
  const qint64 base = ClanRoles::memberBase(member);
  // The player's own row is found by name, ignoring case.
  const bool isPlayer = player() != nullptr && name.compare(player()->getName(), Qt::CaseInsensitive) == 0;
  // With no user the own base is 0, so a member with any positive base is locked.
  const qint64 ownBase = player() != nullptr ? player()->getClanRoleBase() : 0;
  // The leader cannot be removed, and players cannot remove themselves here.
  if (base == ClanRoles::kLeaderBase || isPlayer) _remove->setEnabled(false);
  // Only members strictly below the player can be edited: a player of base 2 may change a member
  // of base 1, but not another of base 2. The own row is exempt, so its picker stays usable.
  if (base >= ownBase && !isPlayer) {
    _remove->setEnabled(false);
    _picker->setEnabled(false);
  }
  // Keeps the picker silent until the method returns, through clearing, adding and selecting.
  const QSignalBlocker filling(_picker);
  _picker->clear();
  // Roles are listed in the reverse of the order they were given in.
  for (auto role = roles.crbegin(); role != roles.crend(); ++role) {
    const bool leaderRole = ClanRoles::base(*role) == ClanRoles::kLeaderBase;
    // A leader is offered only roles built on the leader base, and other members only the rest, so
    // this picker can neither make a leader nor demote one.
    if (leaderRole != (base == ClanRoles::kLeaderBase)) continue;
    _picker->addItem(ClanRoles::name(*role), ClanRoles::id(*role));
  }
  // If the held role is not among the entries, findData gives -1 and the picker shows no
  // selection.
  _picker->setCurrentIndex(_picker->findData(ClanRoles::heldRole(member)));
  show();
}

void MemberManageBase::_on_Remove_pressed() {
  if (player() == nullptr || player()->getClan() == nullptr || !player()->getClanPermission("manage")) return;
  const wire::Json body =
      ClanRequests::playerBody({{"removeID", ClanRoles::memberId(_member)}, {"clanID", ClanRequests::ownClan()}});
  ClanRequests::post(ClanRequests::kRemove, body, this, [this](const QString& reply) {
    if (!ClanRequests::stored(reply)) {
      emit failed(kNotStored);
      return;
    }
    deleteLater();
  });
}

void MemberManageBase::_on_RolePicker_chosen(int index) {
  const qint64 roleId = _picker->itemData(index).toLongLong();
  // The change is made on a copy, so _member stays as it was until the server has stored it.
  wire::Json changed = _member;
  // Ids up to kLeaderBase are base roles and higher ones custom roles. Taking a base role also
  // clears id_custom_role, or the record would still name the earlier custom role.
  if (roleId > ClanRoles::kLeaderBase) {
    changed["id_custom_role"] = roleId;
  } else {
    changed["id_role"] = roleId;
    changed["id_custom_role"] = nullptr;
  }
  const wire::Json body = ClanRequests::playerBody(
      {{"targetID", ClanRoles::memberId(_member)}, {"clanID", ClanRequests::ownClan()}, {"roleID", roleId}});
  ClanRequests::post(ClanRequests::kChangeRole, body, this, [this, changed](const QString& reply) {
    if (ClanRequests::stored(reply)) {
      initMemberBase(changed, _roles);
    } else {
      // The picker already shows the new choice, so refilling from the old record puts the
      // previous role back.
      initMemberBase(_member, _roles);
      emit failed(kNotStored);
    }
  });
}
