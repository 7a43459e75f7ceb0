#include "ingame/login/LogIn.h"

#include <QDateTime>
#include <QEvent>
#include <QIcon>
#include <QPixmap>
#include <QTimer>

#include <algorithm>

#include "data/options/OptionsStore.h"
#include "platform/RichText.h"
#include "platform/TintedPicture.h"
#include "platform/audio/SoundPlayer.h"
#include "singletons/FileManager.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"
#include "singletons/Requests.h"
#include "singletons/Server.h"
#include "singletons/SoundManager.h"
#include "ui_LogIn.h"
#include "window/ButtonSound.h"
#include "window/EveryStateIcon.h"
#include "window/FrameControls.h"
#include "window/ScreenRegistry.h"
#include "window/StyleSheet.h"
#include "window/TextEntryBox.h"
#include "window/WidgetEvents.h"
#include "wire/Proof.h"

namespace {

constexpr int kLoginDelayMs = 500;

// What the password field shows for a remembered entry: the password itself is not kept.
const QString kRememberedEntry(8, QChar(0x2022));

const QString kUsernameCaption = QStringLiteral("Username:");
const QString kPasswordCaption = QStringLiteral("Password:");
const QString kRegUsernameCaption = QStringLiteral("Account Username:");
const QString kRegPasswordCaption = QStringLiteral("Account Password:");
const QString kRegConfirmCaption = QStringLiteral("Confirm Account Password:");

// The log-in panel's height once a log-in was refused, the registration panel's once it shows
// a message.
constexpr int kInvalidPanelHeight = 380;
constexpr int kRegisterMessageHeight = 410;

QString redLine(const QString& text) {
  return QStringLiteral("[center][color=#ee3e34]") + text + QStringLiteral("[/color][/center]");
}

const QString kEmptyUsername = redLine(QStringLiteral("EMPTY USERNAME"));
const QString kEmptyPassword = redLine(QStringLiteral("EMPTY PASSWORD"));
const QString kInvalidCredentials = redLine(QStringLiteral("INVALID CREDENTIALS"));
const QString kPasswordsDontMatch = redLine(QStringLiteral("PASSWORDS DON'T MATCH"));

// The column's caption, its type scaled to the screen's height (58 px at the default window)
// so the panels below it fit at every window size.
QString captionMarkup(int screenHeight) {
  const int title = std::clamp(screenHeight * 58 / 692, 30, 58);
  const int subtitle = std::clamp(screenHeight * 15 / 692, 12, 15);
  return QStringLiteral("<div align=\"center\"><span style=\"font-size:%1px; font-weight:800; letter-spacing:%2px;\">"
                        "TRIAD</span><br><span style=\"font-size:%3px;\">Three moons rise. Pick your three.</span></div>")
      .arg(title)
      .arg(title / 4)
      .arg(subtitle);
}

}  // namespace

LogIn::LogIn(FrameControls& frame, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::LogIn>()), _frame(frame) {
  ui->setupUi(this);
  setAttribute(Qt::WA_StyledBackground);
  _loginTimer = new QTimer(this);
  _loginTimer->setObjectName(QStringLiteral("LoginTimer"));
  _loginTimer->setSingleShot(true);
  _loginTimer->setInterval(kLoginDelayMs);

  SoundManager& sounds = services().soundManager();
  _loginTheme = sounds.newPlayer(this);
  _loginTheme->setObjectName(QStringLiteral("LoginTheme"));
  using ButtonSound::When;
  ButtonSound::attach(ui->Login, ButtonSound::kClickNode, ButtonSound::kClickSound, When::Clicked);
  ButtonSound::attach(ui->Login, ButtonSound::kOverNode, ButtonSound::kOverSound, When::PointerEnters);
  ButtonSound::attach(ui->RegisterAccount, ButtonSound::kClickNode, ButtonSound::kClickSound, When::Clicked);
  ButtonSound::attach(ui->Registration, ButtonSound::kOverNode, ButtonSound::kOverSound, When::PointerLeaves);

  connect(ui->Login, &QPushButton::clicked, this, &LogIn::_on_LoginButton_pressed);
  connect(ui->Registration, &QPushButton::clicked, this, &LogIn::_on_Registration_pressed);
  connect(ui->Cancel, &QPushButton::clicked, this, &LogIn::_on_Cancel_pressed);
  connect(ui->RegisterAccount, &QPushButton::clicked, this, &LogIn::_on_RegisterAccount_pressed);
  connect(ui->Eye, &QToolButton::toggled, this, &LogIn::_on_Eye_toggled);
  connect(_loginTimer, &QTimer::timeout, this, &LogIn::_on_LoginTimer_timeout);
  connect(ui->TextBox, &TextEntryBox::sent, this, &LogIn::_on_TextBox_sent);
  connect(ui->TextBox, &TextEntryBox::cancelled, this, &LogIn::focusMainButton);
  // Any change to the password field means it no longer holds the remembered entry.
  connect(ui->Password, &QLineEdit::textChanged, this, [this] { _rememberedDigest.reset(); });
  watchFields();

  // The window frame.
  setUpFrame();
  // Music.
  sounds.play(*_loginTheme, QStringLiteral("login_theme"));
  // The session's answers and the options' colour changes.
  LoggedUser& session = services().loggedUser();
  connect(&session, &LoggedUser::valid_login, this, &LogIn::_on_valid_login_attempt);
  connect(&session, &LoggedUser::invalid_login, this, &LogIn::_on_invalid_login_attempt);
  OptionsStore& options = services().optionsStore();
  connect(&options, &OptionsStore::changed, this, &LogIn::update_interface_options);
  // Pictures.
  FileManager& files = services().fileManager();
  if (const std::optional<QImage> background = files.loadTextureAsset(QStringLiteral("main_background"))) {
    ui->Background->setPixmap(QPixmap::fromImage(*background));
  }
  _eye = files.loadTextureAsset(QStringLiteral("eye")).value_or(QImage());
  // The options may open now; they load and apply the stored record.
  _frame.readyOptions();
  _frame._f5_set(false);
  // Colours.
  update_interface_options();
  // The remembered choices (false where the record lacks them), and the automatic log-in.
  const bool remember = options.remember();
  const bool autologin = options.autologin();
  options.setRemember(remember);
  options.setAutologin(autologin);
  ui->RememberCheck->setChecked(remember);
  if (remember) {
    fillRemembered();
    if (autologin) ui->Login->click();
  }
  ui->LoginCheck->setChecked(autologin);
  // The screen holds the keyboard until the player moves it, so the window getting the
  // keyboard puts it into no field.
  setFocus(Qt::OtherFocusReason);
}

LogIn::~LogIn() = default;

void LogIn::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ui->Caption->setText(captionMarkup(height()));
}

void LogIn::setUpFrame() {
  using Button = FrameControls::TopBarButton;
  _frame.setTopBarButtonShown(Button::Surrender, false);
  _frame.setAccountOptionsEnabled(false);
  _frame.setTopBarButtonShown(Button::GameManual, true);
  _frame.setTopBarButtonShown(Button::Refresh, true);
  _frame.readyGameManual();
  _frame.refreshQuitBanner();
}

// Each field opens the text-entry box under its caption when it takes the focus; the eyes of
// the registration panel show their field plain while the pointer is over them.
void LogIn::watchFields() {
  const std::pair<QLineEdit*, QString> fields[] = {{ui->Username, kUsernameCaption},
                                                   {ui->Password, kPasswordCaption},
                                                   {ui->RegUsername, kRegUsernameCaption},
                                                   {ui->RegPassword, kRegPasswordCaption},
                                                   {ui->RegConfirm, kRegConfirmCaption}};
  for (const auto& [field, caption] : fields) {
    WidgetEvents::onFocusIn(field, [this, field, caption] { ui->TextBox->open(field, caption); });
  }
  const std::pair<QWidget*, QLineEdit*> eyes[] = {{ui->Eye2, ui->RegPassword}, {ui->Eye3, ui->RegConfirm}};
  for (const auto& [eye, field] : eyes) {
    WidgetEvents::onPointerEnter(eye, [field] { field->setEchoMode(QLineEdit::Normal); });
    WidgetEvents::onPointerLeave(eye, [field] { field->setEchoMode(QLineEdit::Password); });
  }
}

// A record that is missing, corrupt, of another form or edited by hand fills empty fields,
// as nothing stored does; the next save rewrites it.
void LogIn::fillRemembered() {
  const std::optional<RememberedLogin> stored =
      RememberedLogin::fromStored(services().fileManager().readRemember());
  ui->Username->setText(stored ? stored->username : QString());
  ui->Password->setText(stored ? kRememberedEntry : QString());
  if (stored) _rememberedDigest = stored->passwordDigest;
}

void LogIn::_on_LoginButton_pressed() {
  const QString username = ui->Username->text();
  const QString password = ui->Password->text();
  if (username.isEmpty()) {
    showLoginMessage(kEmptyUsername);
    emptyAndMaskPassword();
    return;
  }
  if (password.isEmpty()) {
    showLoginMessage(kEmptyPassword);
    emptyAndMaskPassword();
    return;
  }
  const RememberedLogin credentials =
      _rememberedDigest ? RememberedLogin{username, *_rememberedDigest} : RememberedLogin::fromPassword(username, password);
  const qint64 t = QDateTime::currentSecsSinceEpoch();
  const std::string dateText = wire::proofDateText(services().server().version.toStdString(), t);
  const wire::Json body{{"username", username.toStdString()},
                        {"phash", wire::loginProof(credentials.passwordDigest.toStdString(), dateText)},
                        {"z", t}};
  // A new attempt: the last one's message goes.
  ui->Message->hide();
  post(QStringLiteral("login/"), body, credentials, &LogIn::_on_login_response);
}

void LogIn::_on_login_response(const QString& reply, const RememberedLogin& credentials) {
  if (reply.contains(QLatin1Char('|'))) _loggingIn = credentials;
  services().loggedUser().login(reply);
}

// The panel shown first, so a focus leaving the hidden one by the keyboard lands in it.
void LogIn::_on_Registration_pressed() {
  ui->Register->show();
  ui->Panel->hide();
}

void LogIn::_on_Cancel_pressed() {
  ui->Panel->show();
  ui->Register->hide();
}

void LogIn::_on_RegisterAccount_pressed() {
  const QString username = ui->RegUsername->text();
  const QString password = ui->RegPassword->text();
  const QString confirm = ui->RegConfirm->text();
  if (username.isEmpty()) {
    showRegisterMessage(kEmptyUsername);
  } else if (!password.isEmpty() && password == confirm) {
    const qint64 t = QDateTime::currentSecsSinceEpoch();
    const std::string dateText = wire::proofDateText(services().server().version.toStdString(), t);
    const wire::Json body{{"username", username.toStdString()},
                          {"phash", password.toStdString()},
                          {"scc", wire::proofDateDigest(dateText)},
                          {"z", t}};
    ui->RegMessage->hide();
    post(QStringLiteral("rgzst/"), body, RememberedLogin::fromPassword(username, password),
         &LogIn::_on_register_response);
  } else if (!password.isEmpty() && !confirm.isEmpty()) {
    showRegisterMessage(kPasswordsDontMatch);
  } else {
    showRegisterMessage(kEmptyPassword);
  }
}

void LogIn::_on_register_response(const QString& reply, const RememberedLogin& credentials) {
  if (reply.contains(QLatin1Char('|'))) {
    _loggingIn = credentials;
    services().loggedUser().login(reply);
    return;
  }
  showRegisterMessage(redLine(reply));
}

// Remembers the credentials that earned this log-in: the log-in panel's, or a registration's
// own. Only their digest is stored.
void LogIn::_on_valid_login_attempt() {
  ui->Message->hide();
  ui->RegMessage->hide();
  ui->Password->setEchoMode(QLineEdit::Password);
  OptionsStore& options = services().optionsStore();
  options.setRemember(ui->RememberCheck->isChecked());
  options.setAutologin(ui->LoginCheck->isChecked());
  if (ui->RememberCheck->isChecked() && _loggingIn) services().fileManager().saveRemember(_loggingIn->toStored());
  options.save();
  _loginTimer->start();
}

void LogIn::_on_invalid_login_attempt() {
  showLoginMessage(kInvalidCredentials);
  ui->Panel->setMinimumHeight(kInvalidPanelHeight);
  emptyAndMaskPassword();
}

void LogIn::_on_LoginTimer_timeout() { _frame.openScreen(screen_ids::kLobby); }


void LogIn::update_interface_options() {
  const InterfaceColors colours = services().optionsStore().interfaceColors();
  setStyleSheet(StyleSheet::logIn(colours));
  if (!_eye.isNull()) {
    const QIcon icon = everyStateIcon(QPixmap::fromImage(tinted(_eye, colours.titles)));
    ui->Eye->setIcon(icon);
    ui->Eye2->setIcon(icon);
    ui->Eye3->setIcon(icon);
  }
}

void LogIn::_on_Eye_toggled(bool pressed) {
  ui->Password->setEchoMode(pressed ? QLineEdit::Password : QLineEdit::Normal);
}

void LogIn::_on_TextBox_sent(QLineEdit* /*field*/, const QString& caption) {
  if (caption == kUsernameCaption) {
    ui->Password->setFocus(Qt::OtherFocusReason);
  } else if (caption == kRegUsernameCaption) {
    ui->RegPassword->setFocus(Qt::OtherFocusReason);
  } else if (caption == kRegPasswordCaption) {
    ui->RegConfirm->setFocus(Qt::OtherFocusReason);
  } else {
    ui->TextBox->forget();
    focusMainButton();
  }
}

// Once the box closes the keyboard goes on to the shown panel's main button, not to a field,
// whose focus would open the box again.
void LogIn::focusMainButton() {
  (ui->Register->isHidden() ? ui->Login : ui->RegisterAccount)->setFocus(Qt::OtherFocusReason);
}

void LogIn::showLoginMessage(const QString& markup) {
  ui->Message->setText(RichText::toQtRichText(markup));
  ui->Message->show();
}

void LogIn::showRegisterMessage(const QString& markup) {
  ui->RegMessage->setText(RichText::toQtRichText(markup));
  ui->RegMessage->show();
  ui->RegPassword->setEchoMode(QLineEdit::Password);
  ui->Register->setMinimumHeight(kRegisterMessageHeight);
}

void LogIn::emptyAndMaskPassword() {
  ui->Password->clear();
  ui->Password->setEchoMode(QLineEdit::Password);
}

void LogIn::post(const QString& path, const wire::Json& body, const RememberedLogin& credentials,
                 void (LogIn::*handler)(const QString&, const RememberedLogin&)) {
  // The credentials travel with the request, so the reply is matched to exactly those that earned it.
  services().requests().server_request(services().server().baseUrl + path, body, this,
                                       [this, handler, credentials](const QString& reply) {
                                         (this->*handler)(reply, credentials);
                                       });
}
