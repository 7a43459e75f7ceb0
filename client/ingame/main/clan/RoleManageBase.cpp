/*
 * Edits one role, sending each change as a request with the role's id and a single changed field.
 * The controls' signals run through small slots into update(), which drops them while initRoleBase
 * is filling the row or when the role is a base role. The name takes a longer way: Enter starts a
 * timer, and the timer's end sends the text. Deleting is separate and reports its result through
 * roleDeleted or failed.
 */
#include "ingame/main/clan/RoleManageBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "data/users/User.h"
#include "ingame/main/clan/ClanRequests.h"
#include "ingame/main/clan/ClanRoles.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"
#include "wire/Fields.h"

namespace {

const User* player() { return services().loggedUser().current_user.get(); }

// Accepts a flag as a boolean or as a number: true and 1 are set, while 0, a missing key or a
// value that cannot be read as a whole number is not.
bool flag(const wire::Json& role, const char* key) {
  const auto it = role.find(key);
  if (it == role.end()) return false;
  if (it->is_boolean()) return it->get<bool>();
  return wire::toWhole(*it).value_or(0) != 0;
}

}  // namespace

RoleManageBase::RoleManageBase(QWidget* parent)
    : QFrame(parent),
      _name(new QLineEdit(this)),
      _xp(new QCheckBox(tr("XP"), this)),
      _invite(new QCheckBox(tr("Invite"), this)),
      _manage(new QCheckBox(tr("Manage"), this)),
      _baseRole(new QComboBox(this)),
      _removeRole(new QPushButton(tr("DELETE"), this)),
      _nameTimer(new QTimer(this)) {
  setObjectName(QStringLiteral("RoleManageBase"));
  _name->setObjectName(QStringLiteral("Name"));
  _xp->setObjectName(QStringLiteral("XP"));
  _invite->setObjectName(QStringLiteral("Invite"));
  _manage->setObjectName(QStringLiteral("Manage"));
  _baseRole->setObjectName(QStringLiteral("BaseRole"));
  _removeRole->setObjectName(QStringLiteral("RemoveRole"));
  _nameTimer->setObjectName(QStringLiteral("NameTimer"));
  _nameTimer->setSingleShot(true);
  _nameTimer->setInterval(kNameDelayMs);
  // Fixed widths keep the rows' controls in columns.
  _name->setFixedWidth(100);
  _baseRole->setFixedWidth(110);
  auto* line = new QHBoxLayout(this);
  line->setContentsMargins(4, 2, 4, 2);
  line->addWidget(_name);
  line->addWidget(_xp);
  line->addWidget(_invite);
  line->addWidget(_manage);
  line->addWidget(_baseRole);
  line->addWidget(_removeRole);
  line->addStretch();
  connect(_xp, &QCheckBox::toggled, this, &RoleManageBase::_on_XP_toggled);
  connect(_invite, &QCheckBox::toggled, this, &RoleManageBase::_on_Invite_toggled);
  connect(_manage, &QCheckBox::toggled, this, &RoleManageBase::_on_Manage_toggled);
  connect(_name, &QLineEdit::returnPressed, this, &RoleManageBase::_on_Name_text_entered);
  connect(_nameTimer, &QTimer::timeout, this, &RoleManageBase::_on_NameTimer_timeout);
  // activated comes only from a choice by the player, so refilling the picker does not trigger it;
  // toggled has no such limit and relies on _updating.
  connect(_baseRole, &QComboBox::activated, this, &RoleManageBase::_on_BaseRole_chosen);
  connect(_removeRole, &QPushButton::clicked, this, &RoleManageBase::_on_Remove_Role_pressed);
}

// Each entry carries its base number as data, so lookups go by that number and still work after an
// entry has been removed.
void RoleManageBase::fillBasePicker() {
  _baseRole->clear();
  for (qint64 base = 1; base <= ClanRoles::kLeaderBase; ++base) _baseRole->addItem(ClanRoles::baseRoleName(base), base);
}

void RoleManageBase::initRoleBase(const wire::Json& role) {
  _role = role;
  // setChecked emits toggled whenever it changes a box, and the slots run at once, inside this
  // method. The flag must therefore be set before the first box is touched and cleared only after
  // the last.
  _updating = true;
  // The "disband" permission is what marks the player as leader here.
  const bool leader = player() != nullptr && player()->getClanPermission("disband");
  const qint64 base = ClanRoles::base(role);
  fillBasePicker();
  if (ClanRoles::isCustom(role)) {
    // A custom role built on the leader base can be edited only by the leader; lower ones are open
    // to anyone who sees the row.
    const bool open = base < ClanRoles::kLeaderBase || leader;
    _name->setReadOnly(!open);
    _xp->setEnabled(open);
    _invite->setEnabled(open);
    // The manage flag and the base of a leader-based role are locked even for the leader, who can
    // still change its name, XP and invite flags.
    const bool belowLeader = base < ClanRoles::kLeaderBase;
    _manage->setEnabled(belowLeader);
    _baseRole->setEnabled(belowLeader);
    // Others cannot raise a role to the leader base. For a role already on that base the entry
    // stays, since the selection below has to find it.
    if (!leader && belowLeader) _baseRole->removeItem(_baseRole->findData(ClanRoles::kLeaderBase));
    _baseRole->setCurrentIndex(_baseRole->findData(base));
    _removeRole->show();
  } else {
    _name->setReadOnly(true);
    _xp->setEnabled(false);
    _invite->setEnabled(false);
    _manage->setEnabled(false);
    _baseRole->setEnabled(false);
    // A base role's picker is reduced to one entry, the role's own name.
    _baseRole->clear();
    _baseRole->addItem(ClanRoles::name(role), base);
    _removeRole->hide();
  }
  _xp->setChecked(flag(role, "can_xp"));
  _invite->setChecked(flag(role, "can_invite"));
  _manage->setChecked(flag(role, "can_manage"));
  _name->setText(ClanRoles::name(role));
  show();
  _updating = false;
}

void RoleManageBase::update(const char* key, const wire::Json& value) {
  // The second check keeps base roles from being sent even if a control should fire.
  if (_updating || !ClanRoles::isCustom(_role)) return;
  const wire::Json body = ClanRequests::ownClanBody({{"roleID", ClanRoles::id(_role)}, {key, value}});
  // The row keeps what the player set; the next rebuild shows what the server keeps.
  ClanRequests::post(ClanRequests::kUpdateRole, body, this, [](const QString&) {});
}

// Flags travel as the strings "1" and "0", not as booleans.
void RoleManageBase::_on_XP_toggled(bool on) { update("xp", on ? "1" : "0"); }

void RoleManageBase::_on_Invite_toggled(bool on) { update("invite", on ? "1" : "0"); }

void RoleManageBase::_on_Manage_toggled(bool on) { update("manage", on ? "1" : "0"); }

// Each Enter restarts the wait, so quick repeats make one request: with Enter at 0 ms and again at
// 1500 ms, the name goes out once, at 3500 ms. An empty or locked name only stops a wait already
// running.
void RoleManageBase::_on_Name_text_entered() {
  _nameTimer->stop();
  if (!_name->text().isEmpty() && !_name->isReadOnly()) _nameTimer->start();
}

void RoleManageBase::_on_NameTimer_timeout() {
  // The text is read now, not when Enter was pressed, so later typing is included; it may also
  // have been emptied meanwhile, hence the second check.
  if (!_name->text().isEmpty()) update("name", _name->text().toStdString());
}

void RoleManageBase::_on_BaseRole_chosen(int index) { update("baseRole", _baseRole->itemData(index).toLongLong()); }

void RoleManageBase::_on_Remove_Role_pressed() {
  if (!ClanRoles::isCustom(_role)) return;
  const wire::Json body = ClanRequests::ownClanBody({{"roleID", ClanRoles::id(_role)}});
  ClanRequests::post(ClanRequests::kDeleteRole, body, this, [this](const QString& reply) {
    if (ClanRequests::stored(reply)) {
      // The row does not remove itself; it stays until the listener rebuilds the page.
      emit roleDeleted();
    } else {
      emit failed(QStringLiteral("The role was not deleted. Please try again."));
    }
  });
}
