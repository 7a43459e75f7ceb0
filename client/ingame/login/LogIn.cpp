#include "ingame/login/LogIn.h"

#include <QDateTime>
#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include "platform/NodePath.h"
#include "platform/RichText.h"
#include "platform/audio/SoundPlayer.h"
#include "singletons/FileManager.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"
#include "singletons/Requests.h"
#include "singletons/Server.h"
#include "singletons/SoundManager.h"
#include "ui_LogIn.h"
#include "window/ExitGame.h"
#include "window/GameManual.h"
#include "window/Menubar.h"
#include "window/TextEntryBox.h"
#include "window/options/Options.h"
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

QString redLine(const QString& text) {
  return QStringLiteral("[center][color=#ee3e34]") + text + QStringLiteral("[/color][/center]");
}

QString rgba(const QColor& color) {
  return QStringLiteral("rgba(%1, %2, %3, %4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
}

QImage tinted(const QImage& picture, const QColor& color) {
  QImage out = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&out);
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(out.rect(), color);
  return out;
}

QIcon everyState(const QPixmap& pixmap) {
  QIcon icon;
  for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
    icon.addPixmap(pixmap, mode, QIcon::Off);
    icon.addPixmap(pixmap, mode, QIcon::On);
  }
  return icon;
}

}  // namespace

const QString LogIn::kEmptyUsername = redLine(QStringLiteral("EMPTY USERNAME"));
const QString LogIn::kEmptyPassword = redLine(QStringLiteral("EMPTY PASSWORD"));
const QString LogIn::kInvalidCredentials = redLine(QStringLiteral("INVALID CREDENTIALS"));
const QString LogIn::kPasswordsDontMatch = redLine(QStringLiteral("PASSWORDS DON'T MATCH"));

LogIn::LogIn(Menubar& menubar, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::LogIn>()), _menubar(menubar) {
  ui->setupUi(this);
  setAttribute(Qt::WA_StyledBackground);
  _baseStyle = styleSheet();
  _loginTimer = new QTimer(this);
  _loginTimer->setObjectName(QStringLiteral("LoginTimer"));
  _loginTimer->setSingleShot(true);
  _loginTimer->setInterval(kLoginDelayMs);

  SoundManager& sounds = services().soundManager();
  _loginTheme = sounds.newPlayer(this);
  _loginTheme->setObjectName(QStringLiteral("LoginTheme"));
  _loginClick = sounds.newPlayer(ui->Login);
  _loginClick->setObjectName(QStringLiteral("SFX_MouseClick"));
  _loginOver = sounds.newPlayer(ui->Login);
  _loginOver->setObjectName(QStringLiteral("SFX_MouseOver"));
  _registerClick = sounds.newPlayer(ui->RegisterAccount);
  _registerClick->setObjectName(QStringLiteral("SFX_MouseClick"));
  _registrationOver = sounds.newPlayer(ui->Registration);
  _registrationOver->setObjectName(QStringLiteral("SFX_MouseOver"));

  connect(ui->Login, &QPushButton::clicked, this, &LogIn::_on_LoginButton_pressed);
  connect(ui->Registration, &QPushButton::clicked, this, &LogIn::_on_Registration_pressed);
  connect(ui->Cancel, &QPushButton::clicked, this, &LogIn::_on_Cancel_pressed);
  connect(ui->RegisterAccount, &QPushButton::clicked, this, &LogIn::_on_RegisterAccount_pressed);
  connect(ui->Eye, &QToolButton::toggled, this, &LogIn::_on_Eye_toggled);
  connect(_loginTimer, &QTimer::timeout, this, &LogIn::_on_LoginTimer_timeout);
  connect(ui->TextBox, &TextEntryBox::sent, this, &LogIn::_on_TextBox_sent);
  // The box keeps its place while hidden, so opening it never moves the panel under the pointer.
  QSizePolicy boxPlace = ui->TextBox->sizePolicy();
  boxPlace.setRetainSizeWhenHidden(true);
  ui->TextBox->setSizePolicy(boxPlace);
  // Any change to the password field means it no longer holds the remembered entry.
  connect(ui->Password, &QLineEdit::textChanged, this, [this] { _rememberedDigest.reset(); });
  for (QObject* watched : std::initializer_list<QObject*>{ui->Username, ui->Password, ui->RegUsername, ui->RegPassword,
                                                          ui->RegConfirm, ui->Eye2, ui->Eye3, ui->Login,
                                                          ui->Registration}) {
    watched->installEventFilter(this);
  }

  // The window frame.
  setUpFrame();
  // Music.
  sounds.play(*_loginTheme, QStringLiteral("login_theme"));
  // The session's answers and the options' colour changes.
  LoggedUser& session = services().loggedUser();
  connect(&session, &LoggedUser::valid_login, this, &LogIn::_on_valid_login_attempt);
  connect(&session, &LoggedUser::invalid_login, this, &LogIn::_on_invalid_login_attempt);
  Options* options = _menubar.get_options();
  connect(options, &Options::UIUpdate, this, &LogIn::update_interface_options);
  // Pictures.
  FileManager& files = services().fileManager();
  if (const std::optional<QImage> background = files.loadTextureAsset(QStringLiteral("main_background"))) {
    ui->Background->setPixmap(QPixmap::fromImage(*background));
  }
  _eye = files.loadTextureAsset(QStringLiteral("eye")).value_or(QImage());
  // The options may open now; they load and apply the stored record.
  options->can_open = true;
  options->ready();
  _menubar._f5_set(false);
  // Colours.
  update_interface_options();
  // The remembered choices, and the automatic log-in.
  wire::Json& record = options->options;
  if (!record.contains("remember")) record["remember"] = false;
  if (!record.contains("autologin")) record["autologin"] = false;
  const bool remember = record["remember"].is_boolean() && record["remember"].get<bool>();
  const bool autologin = record["autologin"].is_boolean() && record["autologin"].get<bool>();
  ui->RememberCheck->setChecked(remember);
  if (remember) {
    fillRemembered();
    if (autologin) _on_LoginButton_pressed();
  }
  ui->LoginCheck->setChecked(autologin);
}

LogIn::~LogIn() = default;

void LogIn::setUpFrame() {
  const auto topBarButton = [this](const char* name) {
    return node<QWidget>(&_menubar, QStringLiteral("Mid/Screen/TopBar/HMenu/") + QLatin1String(name));
  };
  if (QWidget* surrender = topBarButton("Surrender")) surrender->hide();
  _menubar.get_options()->disable_account_options();
  if (QWidget* manual = topBarButton("GameManual")) manual->show();
  if (QWidget* refresh = topBarButton("Refresh")) refresh->show();
  _menubar.gameManual()->ready();
  _menubar.exitGame()->finished_loading();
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
  play(_loginClick, QStringLiteral("sfx_mouse_click"));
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
  post(QStringLiteral("login/"), body, credentials, &LogIn::_on_login_response);
}

void LogIn::_on_login_response(const QString& reply, const RememberedLogin& credentials) {
  if (reply.contains(QLatin1Char('|'))) _loggingIn = credentials;
  services().loggedUser().login(reply);
}

void LogIn::_on_Registration_pressed() {
  ui->Panel->hide();
  ui->Register->show();
}

void LogIn::_on_Cancel_pressed() {
  ui->Register->hide();
  ui->Panel->show();
}

void LogIn::_on_RegisterAccount_pressed() {
  play(_registerClick, QStringLiteral("sfx_mouse_click"));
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
  ui->Password->setEchoMode(QLineEdit::Password);
  wire::Json& record = _menubar.get_options()->options;
  record["remember"] = ui->RememberCheck->isChecked();
  record["autologin"] = ui->LoginCheck->isChecked();
  FileManager& files = services().fileManager();
  if (ui->RememberCheck->isChecked() && _loggingIn) files.saveRemember(_loggingIn->toStored());
  files.saveOptions(record);
  _loginTimer->start();
}

void LogIn::_on_invalid_login_attempt() {
  showLoginMessage(kInvalidCredentials);
  ui->Panel->setMinimumHeight(kInvalidPanelHeight);
  emptyAndMaskPassword();
}

void LogIn::_on_LoginTimer_timeout() { openLobbyScreen(); }

// The lobby is not part of the client yet; whoever hosts the screens takes it from here.
void LogIn::openLobbyScreen() { emit lobbyScreenRequested(); }

void LogIn::update_interface_options() {
  const Options* options = _menubar.get_options();
  const QColor titles = options->titlesColor;
  const QColor windows = options->windowsColor;
  QColor username = windows;
  username.setRgb(windows.red() / 2, windows.green() / 2, windows.blue() / 2, windows.alpha());
  const QString colours =
      QStringLiteral(
          "#Username, #Password, #RegUsername, #RegPassword, #RegConfirm, #Login, #Registration, "
          "#RegisterAccount, #Cancel, #RememberCaption, #LoginCaption, #Caption, #PanelTitle, #RegisterTitle "
          "{ color: %1; }\n"
          "#Panel, #Register { background-color: %2; }\n"
          "#Username, #RegUsername { background-color: %3; border: 1px solid %3; }\n"
          "#Username:focus, #RegUsername:focus { border: 1px solid rgba(255, 255, 255, 140); }\n")
          .arg(rgba(titles), rgba(windows), rgba(username));
  setStyleSheet(_baseStyle + QLatin1Char('\n') + colours);
  if (!_eye.isNull()) {
    const QIcon icon = everyState(QPixmap::fromImage(tinted(_eye, titles)));
    ui->Eye->setIcon(icon);
    ui->Eye2->setIcon(icon);
    ui->Eye3->setIcon(icon);
  }
}

void LogIn::_on_Eye_toggled(bool pressed) {
  ui->Password->setEchoMode(pressed ? QLineEdit::Password : QLineEdit::Normal);
}

void LogIn::_on_Eye2_mouse_entered() { ui->RegPassword->setEchoMode(QLineEdit::Normal); }
void LogIn::_on_Eye2_mouse_exited() { ui->RegPassword->setEchoMode(QLineEdit::Password); }
void LogIn::_on_Eye3_mouse_entered() { ui->RegConfirm->setEchoMode(QLineEdit::Normal); }
void LogIn::_on_Eye3_mouse_exited() { ui->RegConfirm->setEchoMode(QLineEdit::Password); }

void LogIn::_on_LoginButton_mouse_entered() { play(_loginOver, QStringLiteral("sfx_mouse_over")); }
void LogIn::_on_Registration_mouse_exited() { play(_registrationOver, QStringLiteral("sfx_mouse_over")); }

void LogIn::_on_Username_focus_entered() { ui->TextBox->open(ui->Username, kUsernameCaption); }
void LogIn::_on_Password_focus_entered() { ui->TextBox->open(ui->Password, kPasswordCaption); }
void LogIn::_on_RegUsername_focus_entered() { ui->TextBox->open(ui->RegUsername, kRegUsernameCaption); }
void LogIn::_on_RegPassword_focus_entered() { ui->TextBox->open(ui->RegPassword, kRegPasswordCaption); }
void LogIn::_on_RegConfirm_focus_entered() { ui->TextBox->open(ui->RegConfirm, kRegConfirmCaption); }

void LogIn::_on_TextBox_sent(QLineEdit* /*field*/, const QString& caption) {
  if (caption == kUsernameCaption) {
    ui->Password->setFocus(Qt::OtherFocusReason);
  } else if (caption == kRegUsernameCaption) {
    ui->RegPassword->setFocus(Qt::OtherFocusReason);
  } else if (caption == kRegPasswordCaption) {
    ui->RegConfirm->setFocus(Qt::OtherFocusReason);
  } else {
    ui->TextBox->forget();
  }
}

bool LogIn::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn:
      if (watched == ui->Username) _on_Username_focus_entered();
      if (watched == ui->Password) _on_Password_focus_entered();
      if (watched == ui->RegUsername) _on_RegUsername_focus_entered();
      if (watched == ui->RegPassword) _on_RegPassword_focus_entered();
      if (watched == ui->RegConfirm) _on_RegConfirm_focus_entered();
      break;
    case QEvent::Enter:
      if (watched == ui->Eye2) _on_Eye2_mouse_entered();
      if (watched == ui->Eye3) _on_Eye3_mouse_entered();
      if (watched == ui->Login) _on_LoginButton_mouse_entered();
      break;
    case QEvent::Leave:
      if (watched == ui->Eye2) _on_Eye2_mouse_exited();
      if (watched == ui->Eye3) _on_Eye3_mouse_exited();
      if (watched == ui->Registration) _on_Registration_mouse_exited();
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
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

void LogIn::play(SoundPlayer* player, const QString& sound) { services().soundManager().play(*player, sound); }
