/*
 * Passes a press of the reset button on as resetAsked and sends the request only when sendReset is
 * called. The reply is written to ResetInfo, and update_user then runs whatever the reply says, so
 * a refused reset takes the same path as an accepted one.
 */
#include "window/options/account/ResetPage.h"

#include <QDateTime>

#include "data/users/User.h"
#include "platform/RichText.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"
#include "singletons/Requests.h"
#include "singletons/Server.h"
#include "ui_ResetPage.h"
#include "window/options/account/AccountReplies.h"
#include "wire/Proof.h"

ResetPage::ResetPage(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::ResetPage>()) {
  ui->setupUi(this);
  ui->ResetInfo->hide();
  connect(ui->ResetAccountButton, &QPushButton::clicked, this, &ResetPage::resetAsked);
}

ResetPage::~ResetPage() = default;

void ResetPage::load(const QColor& titles) {
  ui->ResetInfo->hide();
  ui->ResetInfo->clear();
  // HexArgb writes the alpha first: red with alpha 128 becomes #80ff0000. The plain name would
  // drop the alpha.
  ui->ResetInfo->setStyleSheet(QStringLiteral("color: %1;").arg(titles.name(QColor::HexArgb)));
}

void ResetPage::sendReset() {
  const GlobalServices& all = services();
  const LoggedUser& session = all.loggedUser();
  // With nobody logged in, nothing is sent and no message appears.
  if (session.current_user == nullptr) return;
  const wire::Json body{
      {"userIDReset", session.current_user->getID()},
      {"th", wire::resetProof(all.settings().resetProofText.toStdString(), QDateTime::currentSecsSinceEpoch())},
      {"sk", session.skValue()}};
  all.requests().server_request(all.server().baseUrl + QStringLiteral("set/reset_account/"), body, this,
                                [this](const QString& reply) { _on_reset_account(reply); });
}

void ResetPage::_on_reset_account(const QString& reply) {
  ui->ResetInfo->setText(RichText::toQtRichText(QStringLiteral("[center]%1[/center]").arg(account_replies::shown(reply))));
  ui->ResetInfo->show();
  services().loggedUser().update_user();
}
