/*
 * Shows one player's profile and runs the look-up that leads to it. lookUp asks for an account by
 * name; _on_lookup_answer turns the reply into a user record or shows the not-found notice;
 * _on_user_loaded waits for a frame tick, on which _check_loaded hands the record to loadUser.
 * loadUser fills the page and requests the match histories, which request_response_last_matches
 * spreads over the three lists. _user_from_search holds the record still loading and
 * _current_user_profile the one shown, on which the clan and invite buttons act.
 */
#include "ingame/main/profile/ProfilePage.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "data/characters/Character.h"
#include "data/clans/Clan.h"
#include "data/users/User.h"
#include "data/users/Users.h"
#include "ingame/main/LobbyControls.h"
#include "ingame/main/profile/AccountVideo.h"
#include "ingame/main/profile/ClanInfo.h"
#include "ingame/main/profile/MatchHistoryList.h"
#include "ingame/main/profile/PlayerCard.h"
#include "ingame/main/profile/ProfileTexts.h"
#include "platform/FrameClock.h"
#include "platform/RichText.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"
#include "singletons/Requests.h"
#include "singletons/Server.h"
#include "ui_ProfilePage.h"
#include "wire/Fields.h"
#include "wire/Level.h"

namespace {

// What a look-up answers when no account has the name.
const QString kNobodyByThatName = QStringLiteral("\"{}\"");
const QSize kUserpicSize(96, 96);

// Null when there is no current user. Comparing a record's address with it tells whether that
// record is the own profile.
User* loggedUser() { return services().loggedUser().current_user.get(); }

// value is read as markup too, so the caller has to escape free text such as a user name, or its
// brackets could be taken for tags.
QString bold(const char* caption, const QString& value) {
  return RichText::toQtRichText(QStringLiteral("[b]") + QLatin1String(caption) + QStringLiteral("[/b] ") + value);
}

// A button shows "&" only when doubled.
QString buttonText(const QString& text) { return QString(text).replace(u'&', QStringLiteral("&&")); }

QString idText(qint64 id) { return QString::number(id); }

}  // namespace

ProfilePage::ProfilePage(LobbyControls& lobby, QWidget& container)
    : QWidget(&container), ui(std::make_unique<Ui::ProfilePage>()), _lobby(lobby), _container(container) {
  ui->setupUi(this);
  _card = new PlayerCard(ui->CardRow);
  ui->CardRowBox->addWidget(_card);
  _clanInfo = new ClanInfo(ui->CardRow);
  ui->CardRowBox->addWidget(_clanInfo, 1, Qt::AlignTop);
  _clanInfo->hide();
  _userpicVideo = new AccountVideo(*ui->Userpic, kUserpicSize);
  using Kind = MatchHistoryList::RowKind;
  // The order is that of the lists in the history reply, which are matched by index. The widgets
  // start without a parent; adding them to the layout gives them one.
  _histories = {new MatchHistoryList(QStringLiteral("HistoryLadder"), QStringLiteral("LADDER MATCHES"), Kind::Text),
                new MatchHistoryList(QStringLiteral("HistoryQuick"), QStringLiteral("QUICK MATCHES"), Kind::Faces),
                new MatchHistoryList(QStringLiteral("HistoryPrivate"), QStringLiteral("PRIVATE MATCHES"), Kind::Text)};
  for (MatchHistoryList* history : _histories) {
    ui->HistoriesBox->addWidget(history);
    connect(history, &MatchHistoryList::nameLinkClicked, this, &ProfilePage::nameLinkClicked);
    connect(history, &MatchHistoryList::characterPressed, this, &ProfilePage::characterPressed);
  }
  // The content stays hidden until loadUser has filled it with a first record.
  ui->ProfileContent->hide();
  connect(ui->TitleOptions, &QPushButton::clicked, this, &ProfilePage::titleOptionsPressed);
  connect(ui->UpdateProfile, &QPushButton::clicked, this, &ProfilePage::updateProfilePressed);
  connect(ui->Invite, &QPushButton::clicked, this, &ProfilePage::_on_Invite_pressed);
  connect(_clanInfo, &ClanInfo::clanPressed, this, &ProfilePage::_on_ClanClick_pressed);
  connect(_card, &PlayerCard::hideTeamToggled, this, &ProfilePage::_on_HideTeam_toggled);
}

// Defined here, where Ui::ProfilePage is a complete type: unique_ptr cannot delete a type that is
// only declared, as in the header.
ProfilePage::~ProfilePage() = default;

QLineEdit* ProfilePage::searchField() const { return ui->SearchUser; }

void ProfilePage::showOwnUserpic(const QImage& still, const std::optional<QString>& video) {
  // The first test keeps a page without a profile from matching null with null when nobody is
  // logged in.
  if (_current_user_profile && _current_user_profile.get() == loggedUser()) _userpicVideo->show(still, video);
}

void ProfilePage::stopClanVideo() { _clanInfo->stopVideo(); }

void ProfilePage::setCardPictures(const QImage& background, const QImage& renders) {
  _card->setPictures(background, renders);
}

// Clears what the former profile left before filling, because the same widgets are reused. A null
// user leaves the page as it is.
void ProfilePage::loadUser(const std::shared_ptr<User>& user) {
  if (!user) return;
  _clanInfo->stopVideo();
  _clanInfo->hide();
  _card->hideHideTeam();
  const bool own = user.get() == loggedUser();
  if (own) {
    _card->showHideTeam(user->getHideTeam());
    ui->TitleOptions->setText(buttonText(user->getUserTitleName()));
  }
  ui->UserGameRank->setVisible(own);
  ui->UpdateProfile->setVisible(own);
  ui->GameRank->setVisible(!own);
  // Must come before fillClan, which shows the button again if this player can be invited.
  ui->Invite->hide();
  for (MatchHistoryList* history : _histories) history->clear();
  fillClan(*user);
  // Set before requestHistories, because the reply handler takes the shown id and name from this
  // member and not from the request.
  _current_user_profile = user;
  ui->NotFound->hide();
  _userpicVideo->show(user->getUserpic(), user->getHasImageType() == 2 ? user->getUserpicOgv() : std::nullopt);
  fillTexts(*user);
  _card->fill(*user);
  requestHistories(*user);
  ui->Loading->hide();
  ui->ProfileContent->show();
}

// A player with a clan gets the clan box; a clanless one gets the invite button if the logged-in
// player may invite. A clanless own profile gets neither, as mayInvite then fails for want of a
// clan.
void ProfilePage::fillClan(const User& user) {
  if (const std::shared_ptr<Clan> clan = user.getClan()) {
    _clanInfo->fill(*clan);
    _clanInfo->show();
    return;
  }
  const User* logged = loggedUser();
  if (logged == nullptr || !mayInvite()) return;
  bool invited = false;
  const wire::Json invites = logged->getUserClanInvites();
  // An invite counts when its id_user is the shown player's id; entries that are no object or have
  // no readable id are passed over. One match is enough to show the button disabled, as INVITED.
  for (const wire::Json& invite : invites) {
    const auto id = invite.is_object() ? invite.find("id_user") : invite.end();
    if (id != invite.end() && wire::toWhole(*id) == std::optional<long long>(user.getID())) invited = true;
  }
  ui->Invite->setText(invited ? QStringLiteral("INVITED") : QStringLiteral("INVITE"));
  ui->Invite->setEnabled(!invited);
  ui->Invite->show();
}

// The logged-in player may invite when it has a clan and its role may invite.
bool ProfilePage::mayInvite() const {
  const User* logged = loggedUser();
  return logged != nullptr && logged->getClan() != nullptr && logged->getClanPermission(QStringLiteral("invite"));
}

void ProfilePage::fillTexts(const User& user) {
  const QString title = user.getUserTitleName();
  ui->Username->setText(bold("USERNAME:", RichText::escapeMarkup(user.getName())));
  ui->GameRank->setText(bold("TITLE:", RichText::escapeMarkup(title)));
  ui->Registered->setText(bold("REGISTERED ON:", user.getRegisterTime()));
  ui->Rank->setText(bold("RANK:", RichText::escapeMarkup(user.getRankName())));
  ui->LadderRank->setText(bold("LADDER RANK:", user.getLadderRank()));
  ui->Level->setText(QString::number(wire::level(user.getXP())));
  ui->LevelBar->setValue(static_cast<int>(wire::levelProgress(user.getXP())));
  ui->HighestLevel->setText(bold("HIGHEST LEVEL:", user.getHighestLevel()));
  // toLongLong gives 0 for text that is no number, which then shows as "+0".
  ui->Streak->setText(bold("STREAK:", ProfileTexts::signedStreak(user.getStreak().toLongLong())));
  ui->HighestStreak->setText(bold("HIGHEST STREAK:", QStringLiteral("+") + user.getHighestStreak()));
  ui->Wins->setText(bold("WINS:", QString::number(user.getWins())));
  ui->Loses->setText(bold("LOSES:", QString::number(user.getLoses())));
  ui->WinPercentage->setText(
      bold("WIN PERCENTAGES:", ProfileTexts::winPercentage(user.getWins(), user.getLoses()) + QStringLiteral("%")));
  ui->XP->setText(bold("EXPERIENCE POINTS:", QString::number(user.getXP()) + QStringLiteral(" XP")));
}

// The signal goes out first, so directly connected listeners have run before lookUp changes the
// page.
void ProfilePage::_load_from_username(const QString& name) {
  emit linkLookUpStarted();
  lookUp(name, true);
}

void ProfilePage::_on_SearchUser_text_entered(const QString& text) { lookUp(text, false); }

// Puts the page into its loading state, then asks for the account. The search field cannot be
// edited until a reply arrives, but a link can start another look-up meanwhile, so the earlier
// record and guard are dropped before the new request.
void ProfilePage::lookUp(const QString& name, bool fromLink) {
  ui->SearchUser->setReadOnly(true);
  // Runs before the container and the notices are set, so that the visibility chosen below has the
  // last word.
  _lobby._on_Logo_pressed();
  _container.show();
  ui->Loading->show();
  ui->NotFound->hide();
  ui->ProfileContent->hide();
  ui->Invite->hide();
  // A record still loading from an earlier look-up is not shown any more.
  forgetSearchedUser();
  delete _lookupGuard;
  _lookupGuard = new QObject(this);
  services().users().getUserFromName(name, _lookupGuard,
                                     [this, fromLink](const QString& reply) { _on_lookup_answer(reply, fromLink); });
}

void ProfilePage::_on_lookup_answer(const QString& reply, bool fromLink) {
  // The guard is the context of the callback now running, so it is left to the event loop and not
  // deleted in the middle of its own call. If a new look-up comes first, its delete also removes
  // the pending deletion.
  _lookupGuard->deleteLater();
  ui->SearchUser->setReadOnly(false);
  // With false as the last argument, bad JSON gives a value that is no object instead of an
  // exception, and so ends as not found.
  const wire::Json found = wire::Json::parse(reply.toStdString(), nullptr, false);
  const auto id = found.is_object() ? found.find("id_user") : found.end();
  const std::optional<long long> userId = id != found.end() ? wire::toWhole(*id) : std::nullopt;
  // The not-found text, and any reply that is no user object, end the look-up alike.
  if (reply == kNobodyByThatName || !userId) {
    showNotFound();
    return;
  }
  ui->NotFound->hide();
  // A typed search drops the loading notice here; after a link it stays until loadUser hides it.
  if (!fromLink) ui->Loading->hide();
  // The member keeps the record alive until the frame tick and lets a later look-up give it up.
  _user_from_search = services().users().getUserWithData(*userId, this, &ProfilePage::_on_user_loaded, found);
}

void ProfilePage::showNotFound() {
  ui->Loading->hide();
  ui->ProfileContent->hide();
  ui->Invite->hide();
  ui->NotFound->show();
}

// The report may come while the record is still being made: the page fills on the next frame.
void ProfilePage::_on_user_loaded() {
  // A second report before the tick would otherwise connect again, and _check_loaded would be
  // called twice on the same frame.
  if (_checkingLoaded) return;
  _checkingLoaded = true;
  connect(&services().frameClock(), &FrameClock::tick, this, &ProfilePage::_check_loaded);
}

// The tick comes again on later frames, so the connection is cut first and one report leads to one
// fill. If a look-up begun since the report has emptied _user_from_search, nothing is filled.
void ProfilePage::_check_loaded() {
  disconnect(&services().frameClock(), &FrameClock::tick, this, &ProfilePage::_check_loaded);
  _checkingLoaded = false;
  if (!_user_from_search) return;
  const std::shared_ptr<User> user = std::move(_user_from_search);
  // Without this, a later finished_loading from the record now shown would fill the page again.
  disconnect(user.get(), &User::finished_loading, this, &ProfilePage::_on_user_loaded);
  _user_from_search.reset();
  loadUser(user);
}

// The record is shared and may outlive this pointer, so dropping the pointer alone would not stop
// its report from reaching the page.
void ProfilePage::forgetSearchedUser() {
  if (_user_from_search) disconnect(_user_from_search.get(), &User::finished_loading, this, &ProfilePage::_on_user_loaded);
  _user_from_search.reset();
}

// The reply is drawn with the id and name of whoever is shown when it arrives. Replacing the guard
// keeps a former player's matches from appearing under the new player's name.
void ProfilePage::requestHistories(const User& user) {
  delete _historyGuard;
  _historyGuard = new QObject(this);
  services().requests().server_request(services().server().baseUrl + QStringLiteral("get/last_matches/"),
                                       wire::Json{{"userID", user.getID()}}, _historyGuard,
                                       [this](const QString& reply) { request_response_last_matches(reply); });
}

// Entry k of the reply goes to list k: ladder, quick, private. A shorter reply leaves the
// remaining lists cleared, further entries are ignored, and a reply that is no JSON list leaves
// all three cleared.
void ProfilePage::request_response_last_matches(const QString& text) {
  for (MatchHistoryList* history : _histories) history->clear();
  const wire::Json lists = wire::Json::parse(text.toStdString(), nullptr, false);
  if (lists.is_array() && _current_user_profile) {
    const qint64 shownId = _current_user_profile->getID();
    const QString shownName = _current_user_profile->getName();
    for (std::size_t k = 0; k < _histories.size() && k < lists.size(); ++k) {
      _histories[k]->fill(lists[k], shownId, shownName);
    }
  }
  // A newly shown profile starts at its top, not where the former one was scrolled to.
  ui->ProfileContent->verticalScrollBar()->setValue(0);
  ui->SearchUser->setReadOnly(false);
}

void ProfilePage::_on_ClanClick_pressed() {
  if (!_current_user_profile) return;
  if (const std::shared_ptr<Clan> clan = _current_user_profile->getClan()) emit clanPressed(clan);
}

void ProfilePage::_on_Invite_pressed() {
  const User* logged = loggedUser();
  // Checked again at the press, since clan or role may have changed after the button was shown.
  // mayInvite also rules out a null logged-in player and a null clan, on which the body below
  // relies.
  if (!_current_user_profile || _current_user_profile->getClan() || !mayInvite()) return;
  const wire::Json body{{"userID", idText(logged->getID()).toStdString()},
                        {"clanID", idText(logged->getClan()->getID()).toStdString()},
                        {"invitedID", idText(_current_user_profile->getID()).toStdString()},
                        {"sk", services().loggedUser().skValue()}};
  // The reply is not read: the button keeps what the press made it.
  services().requests().server_request(services().server().baseUrl + QStringLiteral("/set/clan/invite/"), body, this,
                                       [](const QString&) {});
  // The same state that fillClan gives an already invited player, set without waiting for the
  // reply.
  ui->Invite->setText(QStringLiteral("INVITED"));
  ui->Invite->setEnabled(false);
}

// Changes the logged-in player's record and not _current_user_profile; loadUser offers the toggle
// only when it finds the two to be the same object.
void ProfilePage::_on_HideTeam_toggled(bool pressed) {
  User* logged = loggedUser();
  if (logged == nullptr) return;
  logged->setHideTeam(pressed);
  // The card follows the setting at once, as the server's reply is not read. hide is sent as the
  // number 1 or 0, the id as text.
  _card->setTeamShown(!pressed);
  const wire::Json body{{"userID", idText(logged->getID()).toStdString()}, {"hide", pressed ? 1 : 0},
                        {"sk", services().loggedUser().skValue()}};
  services().requests().server_request(services().server().baseUrl + QStringLiteral("/set/hide_team/"), body, this,
                                       [](const QString&) {});
}
