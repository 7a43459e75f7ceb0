/*
 * Links the account pages to their dialogs by signals: asking for a reset opens a confirmation,
 * confirming it makes the page send the reset, and a changed password opens a notice.
 */
#include "window/options/account/AccountDialogs.h"

#include "window/options/Options.h"
#include "window/options/account/PasswordChangedPanel.h"
#include "window/options/account/PasswordPage.h"
#include "window/options/account/ResetAccountPanel.h"
#include "window/options/account/ResetPage.h"

namespace account_dialogs {

// Meant for one call per options panel; a second call would create another pair of panels and
// connect them to the same signals.
void attach(Options& options, QFrame& resetAccount, QFrame& passwordChanged) {
  auto* confirmation = new ResetAccountPanel(resetAccount);
  auto* notice = new PasswordChangedPanel(passwordChanged);
  ResetPage& reset = options.resetPage();
  QObject::connect(&reset, &ResetPage::resetAsked, confirmation, &ResetAccountPanel::open);
  QObject::connect(confirmation, &ResetAccountPanel::confirmed, &reset, &ResetPage::sendReset);
  QObject::connect(&options.passwordPage(), &PasswordPage::passwordChanged, notice, &PasswordChangedPanel::open);
}

}  // namespace account_dialogs
