/*
 * Checks the three password fields, sends the change and shows how it went. A press of the update
 * button either writes a red message or sends a request. The reply comes back to
 * _on_changepass_response, which on success empties the form and emits passwordChanged, and
 * otherwise shows the reply in the same message line. showRedLine sets only the text, so its
 * callers decide whether the line is visible.
 */
#include "window/options/account/PasswordPage.h"

#include <QDateTime>
#include <QPixmap>

#include "data/users/User.h"
#include "platform/RichText.h"
#include "singletons/FileManager.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"
#include "singletons/Requests.h"
#include "singletons/Server.h"
#include "ui_PasswordPage.h"
#include "window/EveryStateIcon.h"
#include "window/WidgetEvents.h"
#include "window/options/account/AccountReplies.h"
#include "wire/Proof.h"

namespace {

const QString kInvalidOld = QStringLiteral("INVALID OLD PASSWORD");
const QString kInvalidNew = QStringLiteral("INVALID NEW PASSWORD");
const QString kNoMatch = QStringLiteral("NEW PASSWORDS DON'T MATCH");
const QString kSuccess = QStringLiteral("success");

}  // namespace

PasswordPage::PasswordPage(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::PasswordPage>()) {
  ui->setupUi(this);
  ui->PasswordInfo->hide();
  const std::pair<QWidget*, QLineEdit*> eyes[] = {
      {ui->EyeOld, ui->OldPass}, {ui->Eye, ui->Password}, {ui->EyeConfirm, ui->Confirm}};
  // Each eye acts on its own field alone. The handlers copy the pointer, since the array is gone
  // once the constructor returns.
  for (const auto& [eye, field] : eyes) {
    WidgetEvents::onPointerEnter(eye, [field] { field->setEchoMode(QLineEdit::Normal); });
    WidgetEvents::onPointerLeave(eye, [field] { field->setEchoMode(QLineEdit::Password); });
  }
  connect(ui->UpdatePassword, &QPushButton::clicked, this, &PasswordPage::_on_UpdatePassword_pressed);
}

PasswordPage::~PasswordPage() = default;

void PasswordPage::showEyes() {
  const std::optional<QImage> eye = services().fileManager().loadTextureAsset(QStringLiteral("eye"));
  if (!eye) return;
  const QIcon icon = everyStateIcon(QPixmap::fromImage(*eye));
  for (QToolButton* button : {ui->EyeOld, ui->Eye, ui->EyeConfirm}) button->setIcon(icon);
}

void PasswordPage::_on_UpdatePassword_pressed() {
  const QString old = ui->OldPass->text();
  const QString fresh = ui->Password->text();
  const QString confirm = ui->Confirm->text();
  ui->PasswordInfo->show();
  // The order of the checks decides the message. An empty old password is reported first, even if
  // the new ones differ as well. With old "x", new "a" and an empty confirmation the new password
  // is called invalid; only "a" against "b" gives the mismatch.
  if (!old.isEmpty() && !fresh.isEmpty() && fresh == confirm) {
    const GlobalServices& all = services();
    const LoggedUser& session = all.loggedUser();
    ui->PasswordInfo->hide();
    if (session.current_user == nullptr) return;
    // The proof, its date digest and "z" all come from this one reading of the clock.
    const qint64 t = QDateTime::currentSecsSinceEpoch();
    const std::string dateText = wire::proofDateText(all.server().version.toStdString(), t);
    const wire::Json body{
        {"userIDChPs", QString::number(session.current_user->getID()).toStdString()},
        {"oldphash", wire::loginProof(wire::passwordDigest(old.toStdString()), dateText)},
        {"newphash", fresh.toStdString()},
        {"z", t},
        {"scc", wire::proofDateDigest(dateText)},
        {"sk", session.skValue()}};
    all.requests().server_request(all.server().baseUrl + QStringLiteral("/set/change_pass/"), body, this,
                                  [this](const QString& reply) { _on_changepass_response(reply); });
  } else if (old.isEmpty()) {
    showRedLine(kInvalidOld);
  } else if (fresh.isEmpty() || confirm.isEmpty()) {
    showRedLine(kInvalidNew);
  } else {
    showRedLine(kNoMatch);
  }
}

void PasswordPage::_on_changepass_response(const QString& reply) {
  // The match is exact and case-sensitive, so any other text, even "Success", is shown as an error
  // and the fields keep their content.
  if (reply == kSuccess) {
    ui->PasswordInfo->hide();
    ui->PasswordInfo->clear();
    for (QLineEdit* field : {ui->OldPass, ui->Password, ui->Confirm}) field->clear();
    emit passwordChanged();
    return;
  }
  showRedLine(account_replies::shown(reply));
  ui->PasswordInfo->show();
}

// The text goes into the markup unchanged, so it must already be escaped; replies pass through
// account_replies::shown first.
void PasswordPage::showRedLine(const QString& escapedText) {
  ui->PasswordInfo->setText(
      RichText::toQtRichText(QStringLiteral("[center][color=red]%1[/color][/center]").arg(escapedText)));
}
