/*
 * Lists the logged-in player's titles as rows and lets one be chosen. _open() builds the rows, a
 * row's chosen signal leads to choose(), which posts the id, and the reply handler updates the
 * player's record and calls _open() again. The owned ids are read from the user's "|"-separated
 * text each time they are needed, so no copy of them is kept here.
 */
#include "ingame/main/profile/TitleManagement.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/titles/Title.h"
#include "data/titles/Titles.h"
#include "data/users/User.h"
#include "ingame/main/profile/BaseTitle.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"
#include "singletons/Requests.h"
#include "singletons/Server.h"

namespace {

// What "/set/title/" answers when it stored the title.
const QString kStored = QStringLiteral("T");

// A borrowed pointer, null when there is no current user; callers fetch it afresh instead of
// holding it across a request.
User* loggedUser() { return services().loggedUser().current_user.get(); }

// Splitting an empty text gives one empty id, not an empty list, and titleNumber makes that id 0.
// "3||8" likewise gives 3, 0 and 8.
QStringList ownedTitleIds(const User& user) { return user.getUserTitlesText().split(u'|'); }

// An id text that is empty or no number counts as title 0.
qint64 titleNumber(const QString& id) {
  bool ok = false;
  const qint64 number = id.toLongLong(&ok);
  return ok ? number : 0;
}

}  // namespace

TitleManagement::TitleManagement(QWidget& overlay) : QFrame(&overlay), _overlay(overlay) {
  setObjectName(QStringLiteral("TitleWindow"));
  setProperty("panel", true);
  setProperty("dialog", true);
  setMinimumWidth(360);
  auto* layout = new QVBoxLayout(this);
  auto* heading = new QLabel(QStringLiteral("TITLES"), this);
  heading->setObjectName(QStringLiteral("Heading"));
  heading->setAlignment(Qt::AlignCenter);
  heading->setProperty("role", "title");
  layout->addWidget(heading);
  _rows = new QWidget(this);
  _rows->setObjectName(QStringLiteral("Titles"));
  _rowsLayout = new QVBoxLayout(_rows);
  _rowsLayout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(_rows);
  auto* close = new QPushButton(QStringLiteral("CLOSE"), this);
  close->setObjectName(QStringLiteral("CLOSE"));
  connect(close, &QPushButton::clicked, this, &TitleManagement::_on_CLOSE_pressed);
  layout->addWidget(close);
  // Without a layout on the overlay the window is still its child, but nothing positions it.
  if (QLayout* place = overlay.layout()) {
    place->addWidget(this);
    place->setAlignment(this, Qt::AlignCenter);
  }
}

void TitleManagement::_open() {
  // The old rows are unparented at once, so they leave _rows before the new ones are added.
  // Destruction waits for the event loop, so a row is not deleted while one of its own signals is
  // still being handled.
  for (QWidget* row : _rows->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    row->hide();
    row->setParent(nullptr);
    row->deleteLater();
  }
  if (const User* user = loggedUser()) {
    const Title* selected = user->getUserTitle();
    for (const QString& id : ownedTitleIds(*user)) {
      const Title* title = services().titles().getTitle(titleNumber(id));
      // Ids that the title list doesn't know get no row.
      if (title == nullptr) continue;
      auto* row = new BaseTitle(_rows);
      connect(row, &BaseTitle::chosen, this, &TitleManagement::choose);
      row->ready(*title, selected);
      _rowsLayout->addWidget(row);
    }
  }
  _overlay.show();
}

void TitleManagement::_on_CLOSE_pressed() { _overlay.hide(); }

// A title no longer among the player's (the titles changed since the window was built) is
// neither posted nor taken.
void TitleManagement::choose(qint64 titleId) {
  const User* user = loggedUser();
  if (user == nullptr) return;
  bool owned = false;
  // Ids are compared as numbers, so "07" matches 7, and an empty id matches title 0.
  for (const QString& id : ownedTitleIds(*user)) owned = owned || titleNumber(id) == titleId;
  if (!owned) return;
  const wire::Json body{{"userID", std::to_string(user->getID())}, {"title", titleId},
                        {"sk", services().loggedUser().skValue()}};
  services().requests().server_request(services().server().baseUrl + QStringLiteral("/set/title/"), body, this,
                                       [this, titleId](const QString& reply) { _on_title_response(titleId, reply); });
}

void TitleManagement::_on_title_response(qint64 titleId, const QString& reply) {
  // The user is looked up again because the reply comes later than the request and the current
  // user may be gone by then.
  User* user = loggedUser();
  if (user != nullptr && reply == kStored) user->setUserTitle(titleId);
  // Any reply rebuilds the rows; after a refusal they show the selection still held in the record.
  _open();
}
