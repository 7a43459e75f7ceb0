/*
 * A form that checks a clan's name and abbreviation, posts them, and reports the outcome. Input
 * errors and failed replies end in alert(), which shows a message below the fields; a reply with a
 * bar in it emits created() with the clan's name taken from that reply. The button stays disabled
 * while a request is under way, so one form has at most one creation pending.
 */
#include "ingame/main/clan/CreateClan.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/users/User.h"
#include "ingame/main/LobbyControls.h"
#include "ingame/main/clan/ClanRequests.h"
#include "platform/RichText.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"

namespace {

// Both limits are inclusive and count characters(), not QString's UTF-16 units, so a name of 30
// emoji outside the basic plane passes although its size() is 60.
constexpr int kMaxName = 30;
constexpr int kMaxAbbreviation = 5;

const QString kNoConnection = QStringLiteral("Cannot reach the game server: the clan was not created.");
const QString kRefused = QStringLiteral("The server did not create the clan.");

// Characters as a player counts them: a pair of surrogates is one.
int characters(const QString& text) { return static_cast<int>(text.toUcs4().size()); }

}  // namespace

CreateClan::CreateClan(LobbyControls& lobby, QWidget* parent)
    : QWidget(parent),
      _clanName(new QLineEdit(this)),
      _abbreviation(new QLineEdit(this)),
      _create(new QPushButton(tr("CREATE CLAN"), this)),
      _alert(new QLabel(this)) {
  setObjectName(QStringLiteral("CreateClan"));
  _clanName->setObjectName(QStringLiteral("ClanName"));
  _abbreviation->setObjectName(QStringLiteral("Abbreviation"));
  _create->setObjectName(QStringLiteral("Create"));
  _alert->setObjectName(QStringLiteral("Alert"));
  // alert() sets converted markup, so the label has to read its text as rich text.
  _alert->setTextFormat(Qt::RichText);
  _alert->setWordWrap(true);
  _alert->hide();
  // The message sits under the form, not in it: a wrapped line in a form row squeezes the
  // rows above it.
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  auto* form = new QFormLayout;
  form->addRow(tr("CLAN NAME"), _clanName);
  form->addRow(tr("ABBREVIATION"), _abbreviation);
  form->addRow(_create);
  box->addLayout(form);
  box->addWidget(_alert);
  lobby.routeToTextBox(_clanName, kNameCaption, {});
  lobby.routeToTextBox(_abbreviation, kAbbreviationCaption, {});
  connect(_create, &QPushButton::clicked, this, &CreateClan::_on_Create_pressed);
}

// The message is placed inside markup as it is, so text from outside, such as a server reply, must
// be escaped by the caller.
void CreateClan::alert(const QString& message) {
  _alert->setText(RichText::toQtRichText(QStringLiteral("[color=#ee3e34][center]") + message +
                                         QStringLiteral("[/center][/color]")));
  _alert->show();
}

// The checks run in order and the first failure ends the method, so one message shows at a time
// and nothing is posted. The texts are not trimmed: a name of spaces alone counts as filled.
void CreateClan::_on_Create_pressed() {
  _alert->hide();
  const QString name = _clanName->text();
  const QString abbreviation = _abbreviation->text();
  if (name.isEmpty()) return alert(QStringLiteral("Clan Name shouldn't be Empty"));
  if (characters(name) > kMaxName) return alert(QStringLiteral("Clan Name Size must be between 1 and 30"));
  if (abbreviation.isEmpty()) return alert(QStringLiteral("Abbreviation shouldn't be Empty"));
  if (characters(abbreviation) > kMaxAbbreviation) return alert(QStringLiteral("Abbreviation Size must be between 1 and 5"));
  const User* user = services().loggedUser().current_user.get();
  wire::Json body = ClanRequests::playerBody(
      {{"clanname", name.toStdString()}, {"abbreviation", abbreviation.toStdString()}});
  // Replaces the numeric "userID" that playerBody has set with the same id as text; user 42 goes
  // out as "42".
  body["userID"] = std::to_string(user != nullptr ? user->getID() : 0);
  _create->setEnabled(false);
  // The form itself is the guard, so the callback, which uses this, doesn't run once the form is
  // gone.
  ClanRequests::post(ClanRequests::kCreate, body, this, [this](const QString& reply) {
    _create->setEnabled(true);
    // Runs on failed replies too, before the reply is examined.
    services().loggedUser().update_user();
    if (reply.contains(QLatin1Char('|'))) {
      // Section 1 is the text between the first and second bar, or up to the end: "a|Foo|b" and
      // "a|Foo" both give "Foo".
      emit created(reply.section(QLatin1Char('|'), 1, 1));
    } else if (reply.isEmpty()) {
      alert(kNoConnection);
    } else if (reply == QLatin1String("F")) {
      alert(kRefused);
    } else {
      // Any other reply is shown as the server's own message, escaped so that brackets in it
      // appear as text and don't act as markup.
      alert(RichText::escapeMarkup(reply));
    }
  });
}
