/*
 * Shows one of several clan views at a time and carries a clan through a chain of requests: a name
 * look-up finds the record, loadClan puts its texts and picture in place, then the roles and after
 * them the members are fetched, and the members' reply builds the rows and reveals the profile.
 * Every look-up and load raises _load, and a reply carrying an older number is dropped. The search
 * field is locked while the chain runs. _current is the clan on show, which may differ from the
 * player's own, so own-clan actions compare the two.
 */
#include "ingame/main/clan/ClanProfilePage.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "data/clans/Clan.h"
#include "data/clans/Clans.h"
#include "data/options/OptionsStore.h"
#include "data/users/User.h"
#include "ingame/main/LobbyControls.h"
#include "ingame/main/clan/ClanRequests.h"
#include "ingame/main/clan/ClanRoles.h"
#include "ingame/main/clan/CreateClan.h"
#include "ingame/main/clan/InviteClanBase.h"
#include "ingame/main/clan/InviteMemberBase.h"
#include "ingame/main/clan/LevelLine.h"
#include "ingame/main/clan/MemberManageBase.h"
#include "ingame/main/clan/RoleBase.h"
#include "ingame/main/clan/RoleManageBase.h"
#include "platform/RichText.h"
#include "platform/video/VideoPlayer.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"
#include "ui_ClanProfilePage.h"
#include "wire/CompactJson.h"
#include "wire/Fields.h"

namespace {

// Compared with the raw reply, so the quotation marks are part of the text.
const QString kNotFound = QStringLiteral("\"{}\"");
const QString kLoadFailed = QStringLiteral("The clan could not be loaded. Please try again.");
const QString kNotStored = QStringLiteral("The server did not take the change. Please try again.");
const QString kAcceptFailed = QStringLiteral("The invitation could not be accepted. Please try again.");
const QString kCannotLeave =
    QStringLiteral("You lead this clan alone and may not disband it: the clan cannot be left.");

User* player() { return services().loggedUser().current_user.get(); }

// The value is read as markup too, so text typed by a player has to be escaped before it is passed
// in.
QString bold(const QString& caption, const QString& value) {
  return RichText::toQtRichText(QStringLiteral("[b]") + caption + QStringLiteral("[/b] ") + value);
}

// Wins in percent cut after the second decimal, counted in whole hundredths.
QString winPercentage(qint64 wins, qint64 losses) {
  const qint64 games = wins + losses;
  // Whole-number division cuts rather than rounds: 2 wins and 1 loss give 20000 / 3 = 6666, shown
  // as 66.66%. Without any games it reads 100.00%.
  const qint64 hundredths = games <= 0 ? 10000 : wins * 10000 / games;
  return QStringLiteral("%1.%2%").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

// A bio as the player wrote it, its links kept: every other bracket shows as typed.
QString bioMarkup(const QString& bio) {
  // The label match is lazy and ends at the first closing tag, so two links in one bio stay
  // separate; a label may run over several lines, but an address may not contain brackets.
  static const QRegularExpression link(QStringLiteral(R"(\[url=([^\[\]]*)\](.*?)\[/url\])"),
                                       QRegularExpression::DotMatchesEverythingOption);
  QString markup;
  qsizetype from = 0;
  for (QRegularExpressionMatchIterator it = link.globalMatch(bio); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    // Escapes the plain text between the previous link and this one.
    markup += RichText::escapeMarkup(bio.mid(from, match.capturedStart() - from));
    markup += QStringLiteral("[url=") + match.captured(1) + QStringLiteral("]") +
              RichText::escapeMarkup(match.captured(2)) + QStringLiteral("[/url]");
    from = match.capturedEnd();
  }
  // The rest after the last link; without a link, from is still 0 and the whole bio is escaped.
  return markup + RichText::escapeMarkup(bio.mid(from));
}

}  // namespace

ClanProfilePage::ClanProfilePage(LobbyControls& lobby, QWidget* parent)
    : QFrame(parent),
      ui(std::make_unique<Ui::ClanProfilePage>()),
      _lobby(lobby),
      _bioTimer(new QTimer(this)),
      _profileVideo(new VideoPlayer(services().frameClock(), this)),
      _manageVideo(new VideoPlayer(services().frameClock(), this)) {
  ui->setupUi(this);
  _bioTimer->setObjectName(QStringLiteral("BioTimer"));
  // Fires once per start; each edit of the bio restarts it.
  _bioTimer->setSingleShot(true);
  _bioTimer->setInterval(kBioDelayMs);
  auto* create = new CreateClan(lobby, ui->CreateClanBox);
  ui->CreateClanBoxLayout->addWidget(create);
  ui->CreateClanBoxLayout->addStretch();
  // A clan just created is opened through the same look-up as a name typed into the search field.
  connect(create, &CreateClan::created, this, &ClanProfilePage::_on_SearchClan_text_entered);

  lobby.routeToTextBox(ui->SearchClan, kSearchCaption,
                       [this](const QString& name) { _on_SearchClan_text_entered(name); });
  connect(ui->Manage, &QPushButton::clicked, this, &ClanProfilePage::_on_Manage_pressed);
  connect(ui->Back, &QPushButton::clicked, this, &ClanProfilePage::_on_Back_pressed);
  connect(ui->Leave, &QPushButton::clicked, this, &ClanProfilePage::_on_Leave_pressed);
  connect(ui->Disband, &QPushButton::clicked, this, &ClanProfilePage::_on_Disband_pressed);
  connect(ui->Confirm, &QPushButton::clicked, this, &ClanProfilePage::_on_Confirm_pressed);
  connect(ui->ConfirmLeaveLeader, &QPushButton::clicked, this, &ClanProfilePage::_on_ConfirmLeaveLeader_pressed);
  connect(ui->ConfirmDisband, &QPushButton::clicked, this, &ClanProfilePage::_on_ConfirmDisband_pressed);
  for (QPushButton* back : {ui->LeaveReturn, ui->LeaveLeaderReturn, ui->DisbandReturn}) {
    connect(back, &QPushButton::clicked, this, &ClanProfilePage::_on_Back_pressed);
  }
  connect(ui->AddRole_Button, &QPushButton::clicked, this, &ClanProfilePage::_on_AddRole_Button_pressed);
  connect(ui->UpdateClanProfile, &QPushButton::clicked, this, &ClanProfilePage::updateClanProfilePressed);
  connect(ui->BioField, &QPlainTextEdit::textChanged, this, &ClanProfilePage::_on_Bio_text_changed);
  connect(_bioTimer, &QTimer::timeout, this, &ClanProfilePage::_on_BioTimer_timeout);
  connect(ui->Bio, &QLabel::linkActivated, this, &ClanProfilePage::_on_Bio_meta_clicked);
  // Both players are wired alike: each decoded frame replaces the picture on its label, so the
  // label shows the still until the first frame comes.
  for (auto [video, picture] : {std::pair{_profileVideo, ui->Clanpic}, std::pair{_manageVideo, ui->ManageClanpic}}) {
    connect(video, &VideoPlayer::frameChanged, picture,
            [video, picture] { picture->setPixmap(QPixmap::fromImage(video->currentFrame())); });
    connect(video, &VideoPlayer::finished, video, [video] {
      // The option is read at the end of each run, so switching animations off lets the current
      // run finish and not start again.
      if (services().optionsStore().animations()) video->play();
    });
  }

  hideButtons();
  const User* user = player();
  if (user == nullptr || user->getClan() == nullptr) loadClanless();
}

ClanProfilePage::~ClanProfilePage() = default;

// View::None hides all the views but leaves the loading and not-found lines as they are, for the
// caller to set; any real view hides both lines. The buttons are not handled here.
void ClanProfilePage::showView(View view) {
  ui->Clanless->setVisible(view == View::Clanless);
  ui->ClanProfile->setVisible(view == View::ClanProfile);
  ui->ClanManage->setVisible(view == View::ClanManage);
  ui->ClanLeave->setVisible(view == View::ClanLeave);
  ui->ClanLeaveLeader->setVisible(view == View::ClanLeaveLeader);
  ui->ClanDisband->setVisible(view == View::ClanDisband);
  if (view != View::None) {
    ui->Loading->hide();
    ui->NotFound->hide();
  }
}

void ClanProfilePage::hideButtons() {
  for (QPushButton* button : {ui->Back, ui->Manage, ui->Leave, ui->Disband}) button->hide();
}

void ClanProfilePage::setMessage(const QString& message) {
  ui->Message->setText(RichText::toQtRichText(QStringLiteral("[color=#ee3e34]") + message + QStringLiteral("[/color]")));
  // An empty message removes the line altogether, which is how callers clear an earlier error.
  ui->Message->setVisible(!message.isEmpty());
}

void ClanProfilePage::lockSearch(bool locked) { ui->SearchClan->setEnabled(!locked); }

// The common end of a failed load: it takes down the loading line, tells the player why and frees
// the search field.
void ClanProfilePage::endLoading(const QString& message) {
  ui->Loading->hide();
  setMessage(message);
  lockSearch(false);
}

bool ClanProfilePage::showsOwnClan() const {
  // False when no clan is on show or the player has none, so callers need no separate null check
  // on _current.
  const std::optional<qint64> own = ClanRequests::ownClanId();
  return _current != nullptr && own && *own == _current->getID();
}

void ClanProfilePage::clearRows(QWidget* list) {
  // The list's own layout keeps its trailing stretch; every row goes.
  for (QWidget* row : list->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) delete row;
}

void ClanProfilePage::appendRow(QWidget* list, QWidget* row) {
  auto* box = static_cast<QVBoxLayout*>(list->layout());
  // Relies on the list having a vertical box layout that ends in a stretch: the row goes just
  // before it, at index 0 when the list is empty.
  box->insertWidget(box->count() - 1, row);
}

// --- the clanless view -------------------------------------------------------------------

void ClanProfilePage::loadClanless() {
  showView(View::Clanless);
  ui->Back->hide();
  const User* user = player();
  // The view is shown in any case, but invitations are asked for only when a player is logged in
  // and has no clan.
  if (user == nullptr || user->getClan() != nullptr) return;
  clearRows(ui->InviteList);
  // The request is tied to this object instead of the page, so asking again retires the earlier
  // request together with its guard.
  delete _invitesGuard;
  _invitesGuard = new QObject(this);
  ClanRequests::post(ClanRequests::kInvites, ClanRequests::playerBody({}), _invitesGuard,
                     [this](const QString& reply) { _invites_reply(reply); });
}

void ClanProfilePage::_invites_reply(const QString& reply) {
  const wire::Json list = wire::parse(reply.toStdString());
  // Any other reply is ignored, and the list stays as loadClanless left it.
  if (!list.is_array()) return;
  clearRows(ui->InviteList);
  for (const wire::Json& invitation : list) {
    if (!invitation.is_object()) continue;
    auto* row = new InviteClanBase(ui->InviteList);
    row->initInviteClan(invitation);
    connect(row, &InviteClanBase::clanPressed, this, &ClanProfilePage::_on_SearchClan_text_entered);
    connect(row, &InviteClanBase::acceptReplied, this, &ClanProfilePage::_accept_reply);
    connect(row, &InviteClanBase::failed, this, &ClanProfilePage::setMessage);
    appendRow(ui->InviteList, row);
  }
}

void ClanProfilePage::_accept_reply(const QString& reply) {
  // Asked for whether or not the server accepted, so the user's data catches up in both cases.
  services().loggedUser().update_user();
  if (!ClanRequests::stored(reply)) {
    setMessage(kAcceptFailed);
    loadClanless();
    return;
  }
  clearRows(ui->InviteList);
  // On success the reply itself is the clan's name, which is looked up like a typed one.
  _on_SearchClan_text_entered(reply);
}

void ClanProfilePage::openedByLobby() {
  const User* user = player();
  if (user != nullptr && user->getClan() != nullptr) {
    // Loads the player's clan only when nothing is on show yet; coming back to the page keeps a
    // clan that was looked up before.
    if (_current == nullptr) loadClan(user->getClan());
    return;
  }
  hideButtons();
  ui->NotFound->hide();
  showView(View::Clanless);
}

// --- look-up and loading -----------------------------------------------------------------

void ClanProfilePage::_on_SearchClan_text_entered(const QString& name) {
  lockSearch(true);
  _lobby._on_Logo_pressed();
  emit pageWanted();
  hideButtons();
  setMessage(QString());
  // Hides all the views without touching the loading line, which is therefore switched on
  // separately.
  showView(View::None);
  ui->NotFound->hide();
  ui->Loading->show();
  // From here on, replies to any earlier look-up or load carry an old number and are dropped.
  const int load = ++_load;
  services().clans().getClanFromName(name, this, [this, load](const QString& reply) { _clanFromName(load, reply); });
}

void ClanProfilePage::_clanFromName(int load, const QString& reply) {
  // A later look-up owns the page now, including the lock on the search field, so nothing is
  // changed here.
  if (load != _load) return;
  if (reply == kNotFound) {
    ui->Loading->hide();
    ui->NotFound->show();
    lockSearch(false);
    return;
  }
  const wire::Json found = wire::parse(reply.toStdString());
  if (!found.is_object() || found.empty()) return endLoading(kLoadFailed);
  // Emptied before the call because the record may signal during it; the handler would otherwise
  // compare the sender with the clan of an earlier search and turn it away.
  clan_from_search = nullptr;
  clan_from_search = services().clans().getClanWithData(wire::wholeOr(found, "id_clan", 0), this,
                                                        &ClanProfilePage::_clan_from_search_loaded, found);
}

void ClanProfilePage::_clan_from_search_loaded() {
  // The record may announce itself while it is being made, before clan_from_search holds it.
  if (clan_from_search != nullptr && sender() != clan_from_search.get()) return;
  // Shown on the next turn of the event loop, when the record is surely made.
  const int load = _load;
  QTimer::singleShot(0, this, [this, load] {
    // The record can signal more than once and queue several of these turns; the first one takes
    // the pointer and the rest find it empty.
    if (load != _load || clan_from_search == nullptr) return;
    std::shared_ptr<Clan> found = std::move(clan_from_search);
    clan_from_search = nullptr;
    // Later reloads of the same record must not open it on this page again.
    disconnect(found.get(), &Clan::finished_loading, this, &ClanProfilePage::_clan_from_search_loaded);
    if (found->data.is_null()) return endLoading(kLoadFailed);
    loadClan(found);
  });
}

void ClanProfilePage::loadClan(const std::shared_ptr<Clan>& clan) {
  ui->NotFound->hide();
  // Passing no clan only closes the video, so a former clan's frames stop arriving on the label.
  showPicture(ui->Clanpic, _profileVideo, nullptr);
  showPicture(ui->ManageClanpic, _manageVideo, nullptr);
  // Without a usable record the clan held in _current stays, no request goes out and the search
  // field is freed.
  if (clan == nullptr || clan->data.is_null()) {
    lockSearch(false);
    return;
  }
  lockSearch(true);
  setMessage(QString());
  // Raised again, as a clan can also be loaded without a look-up before it.
  const int load = ++_load;
  _current = clan;
  // The former clan's roles must not be combined with the new clan's members.
  _roles.clear();
  _rolesLoaded = false;
  hideButtons();
  ui->Loading->show();
  showView(View::None);
  showPicture(ui->Clanpic, _profileVideo, clan.get());
  // Written while the views are hidden; they appear once _members_reply has built the rows.
  fillTexts(*clan);
  ClanRequests::post(ClanRequests::kRoles, wire::Json{{"clanID", clan->getID()}}, this,
                     [this, load](const QString& reply) { _roles_reply(load, reply); });
}

void ClanProfilePage::showPicture(QLabel* label, VideoPlayer* video, const Clan* clan) {
  if (clan == nullptr) {
    // The label keeps the picture it last had.
    video->close();
    return;
  }
  showPicture(label, video, clan->getClanpic(), clan->getClanpicOgv());
}

void ClanProfilePage::showPicture(QLabel* label, VideoPlayer* video, const QImage& still,
                                  const std::optional<QString>& path) {
  // The old video is closed before the still is set, so it can't draw over it. The still also
  // remains when there is no video or it can't be opened.
  video->close();
  label->setPixmap(QPixmap::fromImage(still));
  if (path && video->open(*path)) video->play();
}

bool ClanProfilePage::shows(qint64 clan) const { return _current != nullptr && _current->getID() == clan; }

void ClanProfilePage::showClanpic(qint64 clan, const QImage& still, const std::optional<QString>& video) {
  // The picture may belong to a clan the player has moved away from, so it is matched by id first.
  if (!shows(clan)) return;
  showPicture(ui->Clanpic, _profileVideo, still, video);
  showPicture(ui->ManageClanpic, _manageVideo, still, video);
}

void ClanProfilePage::stopClanVideos(qint64 clan) {
  if (!shows(clan)) return;
  _profileVideo->close();
  _manageVideo->close();
}

void ClanProfilePage::fillTexts(const Clan& clan) {
  ui->Name->setText(bold(QStringLiteral("CLAN NAME:"), RichText::escapeMarkup(clan.getName())));
  ui->Abbreviation->setText(bold(QStringLiteral("ABBREVIATION:"), RichText::escapeMarkup(clan.getAbbreviation())));
  ui->Created->setText(bold(QStringLiteral("CREATED ON:"), clan.getCreatedTime()));
  ui->Ladder->setText(bold(QStringLiteral("LADDER RANK:"), clan.getLadderRank()));
  ui->ClanLevelLine->setXP(clan.getXP());
  ui->Wins->setText(bold(QStringLiteral("WINS:"), QString::number(clan.getWins())));
  ui->Losses->setText(bold(QStringLiteral("LOSES:"), QString::number(clan.getLoses())));
  ui->WinPercentage->setText(bold(QStringLiteral("WIN PERCENTAGES:"), winPercentage(clan.getWins(), clan.getLoses())));
  ui->Experience->setText(bold(QStringLiteral("EXPERIENCE POINTS:"), QString::number(clan.getXP()) + QStringLiteral(" XP")));
  ui->Bio->setText(RichText::toQtRichText(bioMarkup(clan.getBio())));
}

void ClanProfilePage::_roles_reply(int load, const QString& reply) {
  if (load != _load || _current == nullptr) return;
  const std::optional<QList<wire::Json>> roles = ClanRoles::sortedRoles(reply);
  if (!roles) return endLoading(kLoadFailed);
  _roles = *roles;
  _rolesLoaded = true;
  // Members are requested only once the roles are known, because the rows need both; the same load
  // number goes along.
  ClanRequests::post(ClanRequests::kMembers, wire::Json{{"clanID", _current->getID()}}, this,
                     [this, load](const QString& reply) { _members_reply(load, reply); });
}

void ClanProfilePage::_members_reply(int load, const QString& reply) {
  if (load != _load) return;
  User* user = player();
  if (user != nullptr && showsOwnClan()) {
    user->_request_clan_info();
    emit user->data_updated();
  }
  // The signal above runs directly connected slots before it returns, so the page's state is
  // checked after it.
  if (!_rolesLoaded || _current == nullptr) return;
  const QList<wire::Json> members = ClanRoles::members(reply);
  clearRows(ui->RoleList);
  clearRows(ui->RoleEditorList);
  clearRows(ui->MemberManageList);
  clearRows(ui->PendingInviteList);
  const bool managing = user != nullptr && user->getClanPermission("manage") && showsOwnClan();
  buildManageView(members, managing);

  QHash<qint64, QList<wire::Json>> groups;
  // Groups the members by the id of the role they hold; the blocks then follow the order of
  // _roles, not that of the reply.
  for (const wire::Json& member : members) groups[ClanRoles::heldRole(member)].append(member);
  for (const wire::Json& role : _roles) {
    if (managing) {
      auto* editor = new RoleManageBase(ui->RoleEditorList);
      editor->initRoleBase(role);
      connect(editor, &RoleManageBase::roleDeleted, this, &ClanProfilePage::showOwnClanAgain);
      connect(editor, &RoleManageBase::failed, this, &ClanProfilePage::setMessage);
      appendRow(ui->RoleEditorList, editor);
    }
    const QList<wire::Json> group = groups.value(ClanRoles::id(role));
    // A role nobody holds still gets its editor above, but no block on the profile.
    if (group.isEmpty()) continue;
    auto* block = new RoleBase(ui->RoleList);
    block->initRoleBase(role, group);
    connect(block, &RoleBase::profilePressed, this, &ClanProfilePage::profileRequested);
    appendRow(ui->RoleList, block);
  }
  ui->Loading->hide();
  showView(View::ClanProfile);
  if (managing) {
    ui->DisbandClanName->setText(RichText::toQtRichText(QStringLiteral("disband ") +
                                                        RichText::escapeMarkup(_current->getName()) + QStringLiteral("?")));
    for (const wire::Json& invitation : user->getUserClanInvites()) {
      if (!invitation.is_object()) continue;
      auto* row = new InviteMemberBase(ui->PendingInviteList);
      row->initInviteMember(invitation);
      connect(row, &InviteMemberBase::profilePressed, this, &ClanProfilePage::profileRequested);
      connect(row, &InviteMemberBase::failed, this, &ClanProfilePage::setMessage);
      appendRow(ui->PendingInviteList, row);
    }
  }
  // Comes after showView, which leaves the buttons alone, and before the search field is freed as
  // the last step of the load.
  placeButtons();
  lockSearch(false);
}

// Runs even when the player may not manage: the list of successors and leaveMemberCount are needed
// for leaving the clan, and only the member rows depend on managing.
void ClanProfilePage::buildManageView(const QList<wire::Json>& members, bool managing) {
  const User* user = player();
  leaveMemberCount = 0;
  ui->Successor->clear();
  // A leader hands the clan on to any other member, whatever rights the leader's role has.
  const bool leader = user != nullptr && showsOwnClan() && user->getClanRoleBase() == ClanRoles::kLeaderBase;
  for (const wire::Json& member : members) {
    if (managing) {
      auto* row = new MemberManageBase(ui->MemberManageList);
      row->initMemberBase(member, _roles);
      connect(row, &MemberManageBase::failed, this, &ClanProfilePage::setMessage);
      appendRow(ui->MemberManageList, row);
    }
    // Counts everyone but the leader: with two other members the count is 2 and both are offered
    // as successors; a leader alone gets 0, which _on_Leave_pressed treats as a special case.
    if (leader && ClanRoles::memberId(member) != user->getID()) {
      ++leaveMemberCount;
      ui->Successor->addItem(ClanRoles::memberName(member), ClanRoles::memberId(member));
    }
  }
}

void ClanProfilePage::placeButtons() {
  const User* user = player();
  if (user == nullptr || _current == nullptr) return;
  const bool manage = user->getClanPermission("manage");
  if (showsOwnClan()) {
    {
      // Setting the text would emit textChanged, start the timer and send the unchanged bio back
      // to the server. The inner braces end the blocking right after the text is set.
      const QSignalBlocker filling(ui->BioField);
      ui->BioField->setPlainText(_current->getBio());
    }
    ui->Leave->show();
    ui->Back->hide();
    ui->Disband->hide();
    ui->Manage->setVisible(manage);
    // Without the right to manage, no clan is passed and the manage view's video is closed.
    showPicture(ui->ManageClanpic, _manageVideo, manage ? _current.get() : nullptr);
  } else if (user->getClan() != nullptr) {
    hideButtons();
  } else {
    hideButtons();
    ui->Back->show();
  }
}

// --- navigation --------------------------------------------------------------------------

void ClanProfilePage::_on_Manage_pressed() {
  const User* user = player();
  // Being allowed to disband is not enough; the clan on show also has to be the player's own.
  ui->Disband->setVisible(user != nullptr && user->getClanPermission("disband") && showsOwnClan());
  ui->Leave->hide();
  ui->Manage->hide();
  ui->Back->show();
  showView(View::ClanManage);
}

void ClanProfilePage::_on_Back_pressed() {
  const User* user = player();
  // A player without a clan who was looking at someone else's returns to the invitations; everyone
  // else returns to the profile of the clan on show.
  if ((user == nullptr || user->getClan() == nullptr) && ui->Clanless->isHidden()) {
    hideButtons();
    loadClanless();
    return;
  }
  ui->Disband->hide();
  ui->Back->hide();
  ui->Leave->setVisible(showsOwnClan());
  ui->Manage->setVisible(user != nullptr && user->getClanPermission("manage") && showsOwnClan());
  showView(View::ClanProfile);
}

void ClanProfilePage::_on_Leave_pressed() {
  if (_current == nullptr) return;
  const User* user = player();
  const bool leader = user != nullptr && showsOwnClan() && user->getClanRoleBase() == ClanRoles::kLeaderBase;
  // A leader with nobody to hand the clan to can only disband it, and is told so when that right
  // is missing. The count comes from the last members' reply.
  if (leader && leaveMemberCount == 0) {
    if (user->getClanPermission("disband")) {
      _on_Disband_pressed();
    } else {
      setMessage(kCannotLeave);
    }
    return;
  }
  const QString line = RichText::toQtRichText(QStringLiteral("Clan ") + RichText::escapeMarkup(_current->getName()) +
                                              QStringLiteral("?"));
  ui->LeaveClanName->setText(line);
  ui->LeaveLeaderClanName->setText(line);
  hideButtons();
  // A leader gets the view with the choice of a successor, others a plain confirmation.
  showView(leader ? View::ClanLeaveLeader : View::ClanLeave);
}

void ClanProfilePage::_on_Disband_pressed() {
  hideButtons();
  showView(View::ClanDisband);
}

// --- confirmations -----------------------------------------------------------------------

void ClanProfilePage::leaveOrDisband(const QString& path, const wire::Json& body) {
  // The body is made for the player's own clan, so nothing is sent while another clan is on show.
  if (!showsOwnClan()) return;
  ClanRequests::post(path, body, this, [this](const QString& reply) {
    // The user's data is requested again on every reply, including a refused one.
    services().loggedUser().update_user();
    if (!ClanRequests::stored(reply)) return setMessage(kNotStored);
    setMessage(QString());
    // Both the shown clan and the user's clan are dropped, so showsOwnClan turns false and the
    // next opening by the lobby leads to the clanless view.
    _current = nullptr;
    if (User* user = player()) user->forgetClan();
    hideButtons();
    showView(View::Clanless);
  });
}

void ClanProfilePage::_on_Confirm_pressed() { leaveOrDisband(ClanRequests::kLeave, ClanRequests::ownClanBody({})); }

void ClanProfilePage::_on_ConfirmLeaveLeader_pressed() {
  // The index is -1 while the list is empty, and no leader id could be sent.
  if (ui->Successor->currentIndex() < 0) return;
  leaveOrDisband(ClanRequests::kLeaveLeader,
                 ClanRequests::ownClanBody({{"newLeaderID", ui->Successor->currentData().toLongLong()}}));
}

void ClanProfilePage::_on_ConfirmDisband_pressed() {
  leaveOrDisband(ClanRequests::kDisband, ClanRequests::ownClanBody({}));
}

// --- the manage view ---------------------------------------------------------------------

void ClanProfilePage::_on_AddRole_Button_pressed() {
  if (!showsOwnClan()) return;
  ClanRequests::post(ClanRequests::kNewRole, ClanRequests::ownClanBody({}), this, [this](const QString& reply) {
    if (!ClanRequests::stored(reply)) return setMessage(kNotStored);
    // Goes through the whole look-up again, so the new role arrives with the fresh list of roles.
    showOwnClanAgain();
  });
}

void ClanProfilePage::showOwnClanAgain() {
  if (const User* user = player(); user != nullptr && user->getClan() != nullptr) {
    _on_SearchClan_text_entered(user->getClan()->getName());
  }
}

// Starting a running timer restarts it, so the bio is sent once, kBioDelayMs after the last edit,
// and not on every key.
void ClanProfilePage::_on_Bio_text_changed() { _bioTimer->start(); }

void ClanProfilePage::_on_BioTimer_timeout() {
  const User* user = player();
  if (user == nullptr || user->getClan() == nullptr || !user->getClanPermission("manage") || _current == nullptr) return;
  // The bio was written for the player's own clan, whichever clan is shown by now.
  const QString bio = ui->BioField->toPlainText();
  ClanRequests::post(ClanRequests::kUpdateBio, ClanRequests::ownClanBody({{"bio", bio.toStdString()}}), this,
                     [this, bio](const QString& reply) {
                       _bioTimer->stop();
                       if (!ClanRequests::stored(reply)) return setMessage(kNotStored);
                       setMessage(QString());
                       const User* own = player();
                       // Another clan may be on show by the time the reply comes; its bio label
                       // must not be overwritten. The text used is the one that was sent, not what
                       // the field holds now.
                       if (showsOwnClan() && own->getClanPermission("manage")) {
                         ui->Bio->setText(RichText::toQtRichText(bioMarkup(bio)));
                       }
                     });
}

void ClanProfilePage::_on_Bio_meta_clicked(const QString& link) {
  // A bio can hold any address a player typed, so only links accepted by the check are handed to
  // the desktop; strict parsing makes a malformed address invalid instead of correcting it.
  if (RichText::isOutsideLink(link)) QDesktopServices::openUrl(QUrl(link, QUrl::StrictMode));
}
