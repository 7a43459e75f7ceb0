/*
 * Stores the invitation as received and reads the values it needs from that record: the name for
 * the button, the xp for the level line and id_clan for both answers. An answer goes out only
 * while clanless() holds, and the row itself is handed to the request along with the callback. The
 * row deals with the reply to a reject on its own, while the reply to an accept is passed on
 * unread through acceptReplied.
 */
#include "ingame/main/clan/InviteClanBase.h"

#include <QGridLayout>
#include <QPushButton>

#include "data/users/User.h"
#include "ingame/main/clan/ClanRequests.h"
#include "ingame/main/clan/LevelLine.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"
#include "wire/Fields.h"

namespace {

// Without a logged-in user this is false, not true, so both answers then do nothing.
bool clanless() {
  const User* user = services().loggedUser().current_user.get();
  return user != nullptr && user->getClan() == nullptr;
}

QString clanName(const wire::Json& invitation) { return QString::fromStdString(wire::textOr(invitation, "name", "")); }

}  // namespace

InviteClanBase::InviteClanBase(QWidget* parent)
    : QFrame(parent),
      _name(new QPushButton(this)),
      _level(new LevelLine(this)),
      _accept(new QPushButton(tr("ACCEPT"), this)),
      _reject(new QPushButton(tr("REJECT"), this)) {
  setObjectName(QStringLiteral("InviteClanBase"));
  _name->setObjectName(QStringLiteral("Name"));
  _name->setFlat(true);
  _accept->setObjectName(QStringLiteral("Accept"));
  _reject->setObjectName(QStringLiteral("Reject"));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 2, 4, 2);
  grid->addWidget(_name, 0, 0);
  grid->addWidget(_level, 1, 0);
  grid->addWidget(_accept, 0, 1, 2, 1);
  grid->addWidget(_reject, 0, 2, 2, 1);
  // The name is read from the record at click time, not from the button, whose text has an extra
  // space and doubled ampersands.
  connect(_name, &QPushButton::clicked, this, [this] { emit clanPressed(clanName(_invitation)); });
  connect(_accept, &QPushButton::clicked, this, &InviteClanBase::_on_Accept_pressed);
  connect(_reject, &QPushButton::clicked, this, &InviteClanBase::_on_Reject_pressed);
}

void InviteClanBase::initInviteClan(const wire::Json& invitation) {
  _invitation = invitation;
  // A button takes a single & as a shortcut mark and hides it, so "A&B" is set as " A&&B" and
  // shows as " A&B".
  _name->setText(QStringLiteral(" ") + clanName(invitation).replace(QLatin1Char('&'), QStringLiteral("&&")));
  _level->setXP(wire::wholeOr(invitation, "xp", 0));
  show();
}

void InviteClanBase::_on_Accept_pressed() {
  if (!clanless()) return;
  // Disabled until the reply comes, so a second click cannot send a second accept; it is enabled
  // again whatever the reply says.
  _accept->setEnabled(false);
  const wire::Json body = ClanRequests::playerBody({{"clanID", wire::wholeOr(_invitation, "id_clan", 0)}});
  ClanRequests::post(ClanRequests::kAccept, body, this, [this](const QString& reply) {
    _accept->setEnabled(true);
    emit acceptReplied(reply);
  });
}

void InviteClanBase::_on_Reject_pressed() {
  if (!clanless()) return;
  const wire::Json body = ClanRequests::playerBody({{"clanID", wire::wholeOr(_invitation, "id_clan", 0)}});
  ClanRequests::post(ClanRequests::kReject, body, this, [this](const QString& reply) {
    if (ClanRequests::stored(reply)) {
      // Deferred, because this runs inside a callback that belongs to the row.
      deleteLater();
    } else {
      emit failed(QStringLiteral("The invitation was not rejected. Please try again."));
    }
  });
}
