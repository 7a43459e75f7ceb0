#pragma once
// Joins the options' Account tab to the frame's two account dialogs: the reset button opens
// the confirmation, whose Yes sends the reset, and a changed password opens the notice.
#include <QFrame>

class Options;

namespace account_dialogs {

// Fills the frame's panels resetAccount ("ResetAccount") and passwordChanged
// ("PasswordChanged") and connects them to the options' Account tab.
void attach(Options& options, QFrame& resetAccount, QFrame& passwordChanged);

}  // namespace account_dialogs
