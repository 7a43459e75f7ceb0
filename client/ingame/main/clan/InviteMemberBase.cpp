/*
 * Shows one pending invitation and withdraws it on request. The stored record supplies both the
 * display and the three ids of the cancel request. The row changes nothing until the server has
 * answered: then the invitation leaves the user's own data first and the row second, while a
 * refusal keeps both and emits failed.
 */
#include "ingame/main/clan/InviteMemberBase.h"

#include <QGridLayout>
#include <QPushButton>

#include "data/users/User.h"
#include "ingame/main/clan/ClanRequests.h"
#include "ingame/main/clan/LevelLine.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"
#include "wire/Fields.h"

namespace {

User* player() { return services().loggedUser().current_user.get(); }

QString invitedName(const wire::Json& invitation) {
  return QString::fromStdString(wire::textOr(invitation, "name", ""));
}

}  // namespace

InviteMemberBase::InviteMemberBase(QWidget* parent)
    : QFrame(parent), _name(new QPushButton(this)), _level(new LevelLine(this)), _cancel(new QPushButton(tr("CANCEL"), this)) {
  setObjectName(QStringLiteral("InviteMemberBase"));
  _name->setObjectName(QStringLiteral("Name"));
  _name->setFlat(true);
  _cancel->setObjectName(QStringLiteral("Cancel"));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 2, 4, 2);
  grid->addWidget(_name, 0, 0);
  grid->addWidget(_level, 1, 0);
  grid->addWidget(_cancel, 0, 1, 2, 1);
  connect(_name, &QPushButton::clicked, this, [this] { emit profilePressed(invitedName(_invitation)); });
  connect(_cancel, &QPushButton::clicked, this, &InviteMemberBase::_on_Cancel_pressed);
}

void InviteMemberBase::initInviteMember(const wire::Json& invitation) {
  _invitation = invitation;
  // Ampersands are doubled because a button would read a single one as a shortcut mark;
  // profilePressed sends the name without this change.
  _name->setText(QStringLiteral(" ") + invitedName(invitation).replace(QLatin1Char('&'), QStringLiteral("&&")));
  _level->setXP(wire::wholeOr(invitation, "xp", 0));
  show();
}

void InviteMemberBase::_on_Cancel_pressed() {
  const User* user = player();
  // Both permissions are required: "invite" without "manage" is not enough, nor the reverse.
  if (user == nullptr || user->getClan() == nullptr || !user->getClanPermission("manage") ||
      !user->getClanPermission("invite")) {
    return;
  }
  // Copied into the callback by value, so the reply removes the invitation that was sent even if
  // the row has been filled with another one since.
  const qint64 inviteId = wire::wholeOr(_invitation, "id_clan_invite", 0);
  const wire::Json body = ClanRequests::playerBody({{"invitedID", wire::wholeOr(_invitation, "id_user", 0)},
                                                    {"clanID", ClanRequests::ownClan()},
                                                    {"id_clan_invite", inviteId}});
  ClanRequests::post(ClanRequests::kCancel, body, this, [this, inviteId](const QString& reply) {
    if (!ClanRequests::stored(reply)) {
      emit failed(QStringLiteral("The invitation was not cancelled. Please try again."));
      return;
    }
    // The user is fetched again because the login or the clan may have changed while the request
    // was running; the pointer checked before posting is not reused.
    if (User* user = player(); user != nullptr && user->getClan() != nullptr) user->removeClanInvite(inviteId);
    deleteLater();
  });
}
