/*
 * Shows the match chat as rows copied from three hidden templates, one per kind of sender. Lines
 * come from two sides, the held match state through updateChat and the typing field through
 * _on_Type_text_entered, and both end in receiveMessage, which picks the template and adds the
 * row. _messages remembers the shown lines by key, an id plus its running number, so an own line
 * shown at once is not shown again when the state lists it. start() sets the users and makes the
 * panel visible, so it comes before the first messages.
 */
#include "ingame/battle/chat/Chat.h"

#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "data/users/User.h"
#include "ingame/battle/chat/ChatRow.h"
#include "ingame/main/battle/SearchRequests.h"
#include "platform/NodePath.h"
#include "singletons/BattleManager.h"
#include "singletons/FileManager.h"
#include "singletons/GlobalServices.h"
#include "singletons/LoggedUser.h"
#include "singletons/Requests.h"
#include "wire/CompactJson.h"
#include "wire/Fields.h"

namespace {

const QString kChatPath = QStringLiteral("battle/classes/chat/");
const QColor kSilenceLeft = QColor(0xc3, 0xc3, 0xc3);
constexpr int kSilenceSide = 28;
const QString kListStyle = QStringLiteral(
    "QScrollArea, #Messages { background: transparent; border: none; }"
    " QScrollBar:vertical { background: transparent; width: 8px; margin: 0; }"
    " QScrollBar::handle:vertical { background: rgba(255, 255, 255, 90); border-radius: 4px; min-height: 24px; }"
    " QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
    " QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }");
const QString kTypeStyle = QStringLiteral(
    "#Type { background-color: rgba(0, 0, 0, 90); color: #ffffff; border: 1px solid rgba(255, 255, 255, 70);"
    " border-radius: 4px; padding: 3px 6px; }"
    " #Type:focus { border-color: rgba(255, 255, 255, 160); }");

// A sender as text: the players' ids arrive as numbers, the senders of messages as texts.
QString textOf(const wire::Json& value) {
  if (value.is_string()) return QString::fromStdString(value.get<std::string>());
  const std::optional<long long> whole = wire::toWhole(value);
  return whole ? QString::number(*whole) : QString();
}

// Empty when nobody is logged in, so comparisons with it must rule out an empty sender first.
QString ownId() {
  const User* user = services().loggedUser().current_user.get();
  return user ? QString::number(user->getID()) : QString();
}

// A client picture multiplied by tint; none when it is missing on disk.
QPixmap tinted(const QString& name, const QColor& tint) {
  const std::optional<QImage> picture = services().fileManager().loadTextureAsset(name);
  if (!picture || picture->isNull()) return {};
  // The copy is in a format QPainter can draw on and that has an alpha channel, whatever the
  // picture's own format.
  QImage image = picture->convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  painter.setCompositionMode(QPainter::CompositionMode_Multiply);
  painter.fillRect(image.rect(), tint);
  // The opaque fill above also colours the transparent parts; drawing the picture again in this
  // mode cuts the result back to the picture's own alpha.
  painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  painter.drawImage(0, 0, *picture);
  return QPixmap::fromImage(image);
}

}  // namespace

Chat::Chat(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Chat"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  _background = new QFrame(this);
  _background->setObjectName(QStringLiteral("Chat"));
  outer->addWidget(_background);
  QWidget* column = newNode(QStringLiteral("VBox"), _background);
  (new QVBoxLayout(_background))->addWidget(column);
  auto* rows = new QVBoxLayout(column);
  rows->setContentsMargins(0, 0, 0, 0);

  QWidget* list = newNode(QStringLiteral("ChatHBox"), column);
  auto* listRow = new QHBoxLayout(list);
  listRow->setContentsMargins(0, 0, 0, 0);
  QWidget* margin = newNode(QStringLiteral("Margin"), list);
  listRow->addWidget(margin);
  auto* marginLayout = new QVBoxLayout(margin);
  marginLayout->setContentsMargins(0, 0, 0, 0);
  _scroll = new QScrollArea(margin);
  _scroll->setObjectName(QStringLiteral("Chat"));
  _scroll->setWidgetResizable(true);
  _scroll->setFrameShape(QFrame::NoFrame);
  _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  _scroll->setStyleSheet(kListStyle);
  QWidget* messages = newNode(QStringLiteral("Messages"), _scroll);
  _list = new QVBoxLayout(messages);
  _list->setContentsMargins(0, 0, 0, 0);
  _list->setSpacing(3);
  // The stretch stays the first item, so a few rows sit at the bottom of the list instead of the
  // top.
  _list->addStretch();
  _scroll->setWidget(messages);
  marginLayout->addWidget(_scroll);
  // The newest row stays in sight once the layout has made room for it.
  QScrollBar* bar = _scroll->verticalScrollBar();
  connect(bar, &QScrollBar::rangeChanged, this, [bar](int, int end) { bar->setValue(end); });
  rows->addWidget(list, 1);

  QWidget* typeRow = newNode(QStringLiteral("TypeHbox"), column);
  auto* typeLine = new QHBoxLayout(typeRow);
  typeLine->setContentsMargins(0, 0, 0, 0);
  _type = new QLineEdit(typeRow);
  _type->setObjectName(QStringLiteral("Type"));
  _type->setPlaceholderText(kPlaceholder);
  // Focus only by a click: a closing panel passes its focus on, and the line's focus opens the
  // text-entry box.
  _type->setFocusPolicy(Qt::ClickFocus);
  _type->setStyleSheet(kTypeStyle);
  typeLine->addWidget(_type);
  _silence = new QPushButton(typeRow);
  _silence->setObjectName(QStringLiteral("Silence"));
  _silence->setFlat(true);
  _silence->setCursor(Qt::PointingHandCursor);
  _silence->setFocusPolicy(Qt::NoFocus);
  _silence->setFixedSize(kSilenceSide, kSilenceSide);
  _silence->setIconSize(QSize(kSilenceSide - 4, kSilenceSide - 4));
  // The filter changes the picture's tint as the pointer enters and leaves.
  _silence->installEventFilter(this);
  typeLine->addWidget(_silence);
  rows->addWidget(typeRow);

  // Holds the templates; being hidden, it keeps them out of sight while they are copied from.
  QWidget* inv = newNode(QStringLiteral("Inv"), this);
  inv->hide();
  _systemMessage = new ChatRow(ChatRow::Kind::System, inv);
  _userMessage = new ChatRow(ChatRow::Kind::User, inv);
  _enemyMessage = new ChatRow(ChatRow::Kind::Enemy, inv);

  connect(_type, &QLineEdit::returnPressed, this, [this] { _on_Type_text_entered(_type->text()); });
  connect(_silence, &QPushButton::clicked, this, &Chat::_on_Silence_pressed);
  showSilencePictures();
  // Stays hidden until start().
  hide();
}

void Chat::start(std::shared_ptr<User> own, std::shared_ptr<User> enemy) {
  _userMessage->setMessageUser(std::move(own));
  _enemyMessage->setMessageUser(std::move(enemy));
  _messages.clear();
  // Forgetting the text read last lets the next updateChat read the state's chat even if the text
  // is the same.
  _chat_state.clear();
  show();
}

// Messages held back by the mute leave the text unread, so they show once the chat speaks again.
void Chat::updateChat() {
  const wire::Json& state = services().battleManager().matchState();
  if (!state.is_object()) return;
  const wire::Json field = state.value("chat", wire::Json());
  if (!field.is_string()) return;
  const QString text = QString::fromStdString(field.get<std::string>());
  // The whole chat comes as one JSON text, so an unchanged text means no new lines and needs no
  // parsing.
  if (text.isEmpty() || text == _chat_state) return;
  const wire::Json list = wire::parse(field.get<std::string>());
  if (!list.is_array()) return;
  QHash<QString, int> places;
  bool heldBack = false;
  for (const wire::Json& message : list) {
    if (!message.is_object() || !message.contains("from") || !message["id"].is_string()) continue;
    const QString id = QString::fromStdString(message["id"].get<std::string>());
    // Ids can repeat within the list: two lines with the id "7_1000" get the keys "7_1000#0" and
    // "7_1000#1". The count starts anew with each call, so a line keeps its key as long as the
    // lines with its id keep their order.
    const QString key = id + u'#' + QString::number(places[id]++);
    if (_messages.contains(key)) continue;
    receiveMessage(key, message);
    // A line from a known sender that still has no row was stopped by the mute. Lines from unknown
    // senders do not count, or the text would be parsed again on each refresh for rows that cannot
    // appear.
    heldBack = heldBack || (!_messages.contains(key) && templateFor(message["from"]) != nullptr);
  }
  if (!heldBack) _chat_state = text;
}

// Adds at most one row per key. A line that gets no row is not recorded, so a later call with the
// same key can still show it.
void Chat::receiveMessage(const QString& key, const wire::Json& message) {
  if (!message.is_object() || !message.contains("from") || !message.contains("id") || _messages.contains(key)) return;
  ChatRow* pattern = templateFor(message["from"]);
  // System lines pass the mute; the players' lines, the own ones included, do not.
  if (pattern == nullptr || (pattern != _systemMessage && _silenced)) {
    scrollToEnd();
    return;
  }
  ChatRow* row = pattern->copy(_list->parentWidget());
  if (row->kind() != ChatRow::Kind::System) {
    // 0 stands for the own player and 1 for the enemy; system rows are not connected.
    const int which = row->kind() == ChatRow::Kind::User ? 0 : 1;
    connect(row, &ChatRow::userpicPressed, this, [this, which] { emit userpicPressed(which); });
  }
  const wire::Json content = message.value("content", wire::Json(""));
  // Content that is not a string still gives a row, with empty text.
  row->setMessageContent(content.is_string() ? QString::fromStdString(content.get<std::string>()) : QString());
  _list->addWidget(row);
  // Recorded only now that the row exists, because updateChat takes a missing key as a sign that
  // the line was held back.
  _messages.insert(key, message);
  scrollToEnd();
}

ChatRow* Chat::templateFor(const wire::Json& from) const {
  const QString sender = textOf(from);
  if (sender == u"system") return _systemMessage;
  // An empty sender must not match here: without a logged-in user ownId() is empty too. The same
  // goes for an enemy without an id below.
  if (!sender.isEmpty() && sender == ownId()) return _userMessage;
  if (!sender.isEmpty() && sender == textOf(services().battleManager().get_enemy().value("id_user", wire::Json()))) {
    return _enemyMessage;
  }
  return nullptr;
}

// Reached from the Return key and from the text-entry box. The line is shown before it is sent,
// without waiting for the server.
void Chat::_on_Type_text_entered(const QString& text) {
  if (text.isEmpty()) return;
  emit messageSent();
  // User 7 writing at second 1000 gets the id "7_1000", which is the same for two lines within one
  // second.
  const QString id = ownId() + u'_' + QString::number(QDateTime::currentSecsSinceEpoch());
  // Numbers the lines of one id from 0, just as updateChat does when it reads them back; the two
  // ways of counting must stay alike, or own lines would show twice.
  const QString key = id + u'#' + QString::number(_sent[id]++);
  receiveMessage(key, wire::Json{{"id", id.toStdString()}, {"from", ownId().toStdString()}, {"content", text.toStdString()}});
  _type->clear();
  send_message(text, id);
}

// The reply is of no use: the line shows already, and the state lists it for the opponent.
void Chat::send_message(const QString& text, const QString& id) {
  const wire::Json session = SearchRequests::sessionBody();
  const wire::Json body{{"sentUserID", ownId().toStdString()},
                        {"id", id.toStdString()},
                        {"message", wire::compact(wire::Json(text.toStdString()))},
                        {"sk", session["sk"]}};
  services().requests().server_request(SearchRequests::url(kChatPath), body, this, [](const QString&) {});
}

// Rows already shown stay. Unmuting adds none by itself; the lines held back appear with the next
// updateChat.
void Chat::_on_Silence_pressed() {
  _silenced = !_silenced;
  showSilencePictures();
  _type->setReadOnly(_silenced);
  _type->setPlaceholderText(_silenced ? kMutedPlaceholder : kPlaceholder);
  if (_silenced) _type->clear();
}

void Chat::setOwnRowColor(const QColor& colour) {
  QColor opaque = colour;
  opaque.setAlphaF(1.0);
  const QString style = QStringLiteral("#BaseUserMessage { background-color: %1; border-radius: 4px; }").arg(opaque.name());
  // The template is styled along with the rows already in the list, which are separate widgets and
  // would otherwise keep their old colour.
  _userMessage->setStyleSheet(style);
  for (ChatRow* row : _list->parentWidget()->findChildren<ChatRow*>(Qt::FindDirectChildrenOnly)) {
    if (row->kind() == ChatRow::Kind::User) row->setStyleSheet(style);
  }
}

// Unmuted: "mute" in every state but disabled, which shows "unmute"; muted: "unmute" in all.
void Chat::showSilencePictures() {
  const QPixmap mute = tinted(QStringLiteral("mute"), _silenceTint);
  const QPixmap unmute = tinted(QStringLiteral("unmute"), _silenceTint);
  const QPixmap& shown = _silenced ? unmute : mute;
  QIcon icon;
  for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Selected}) icon.addPixmap(shown, mode);
  // The disabled picture is set explicitly, as QIcon would otherwise derive a greyed one from the
  // others.
  icon.addPixmap(unmute, QIcon::Disabled);
  _silence->setIcon(icon);
}

bool Chat::eventFilter(QObject* watched, QEvent* event) {
  if (watched == _silence && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
    // Multiplying by white leaves the picture as it is; the grey, 195 of 255, darkens it to about
    // 76%.
    _silenceTint = event->type() == QEvent::Enter ? QColor(Qt::white) : kSilenceLeft;
    showSilencePictures();
  }
  // The event is passed on, so the button keeps its own hover handling.
  return QFrame::eventFilter(watched, event);
}

void Chat::scrollToEnd() {
  QScrollBar* bar = _scroll->verticalScrollBar();
  // Right after a row is added the maximum may still be the old one; the rangeChanged handler in
  // the constructor then does the rest.
  bar->setValue(bar->maximum());
}
