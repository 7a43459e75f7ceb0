/*
 * Fetches news items and shows them one at a time, with buttons to step to newer and older ids.
 * Replies to ready() and ask() both arrive in _on_reply, which parses them and passes the result
 * to showItem. showItem rebuilds the body rows and stores the item in _all_news, from which
 * showOrAsk serves later visits without a request. One of three views is visible at a time: the
 * item, Loading or NotFound. _current_news_id is the position the buttons step from, and
 * _recent_news is the upper end for stepping forward.
 */
#include "ingame/main/news/NewsReader.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "data/characters/Characters.h"
#include "data/skills/Skills.h"
#include "data/characters/FacePicture.h"
#include "ingame/main/LobbyControls.h"
#include "ingame/main/news/NewsBody.h"
#include "platform/AtlasPicture.h"
#include "platform/RichText.h"
#include "singletons/GlobalServices.h"
#include "singletons/Requests.h"
#include "singletons/Server.h"

namespace {

const QString kNewsPath = QStringLiteral("get/news/");
constexpr int kSkillPictureSize = 75;

QLabel* richLabel(QWidget* parent, const QString& objectName) {
  auto* label = new QLabel(parent);
  label->setObjectName(objectName);
  label->setTextFormat(Qt::RichText);
  label->setWordWrap(true);
  // Links are read back by the screen, never opened by the label.
  label->setOpenExternalLinks(false);
  return label;
}

// Cuts the skill's square out of the picture sheet the skills share, at the skill's own offset.
QPixmap skillPicture(const Skill& skill) {
  return atlasPicture(services().skills().skillpics, skill.getSkillpicOffset(),
                      QSize(kSkillPictureSize, kSkillPictureSize));
}

}  // namespace

NewsReader::NewsReader(LobbyControls& lobby, QWidget& homePage)
    : QWidget(&homePage), _lobby(lobby), _homePage(homePage) {
  setObjectName(QStringLiteral("NewsPage"));
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  auto* paging = new QHBoxLayout();
  auto* newer = new QPushButton(tr("< Newer"), this);
  newer->setObjectName(QStringLiteral("Left"));
  auto* older = new QPushButton(tr("Older >"), this);
  older->setObjectName(QStringLiteral("Right"));
  auto* heading = new QLabel(tr("News"), this);
  heading->setObjectName(QStringLiteral("NewsHeading"));
  heading->setProperty("role", "subtitle");
  heading->setAlignment(Qt::AlignCenter);
  paging->addWidget(newer);
  paging->addWidget(heading, 1);
  paging->addWidget(older);
  box->addLayout(paging);

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("NewsPanel"));
  panel->setProperty("panel", true);
  auto* panelBox = new QVBoxLayout(panel);
  _scroll = new QScrollArea(panel);
  _scroll->setObjectName(QStringLiteral("Scroll"));
  _scroll->setWidgetResizable(true);
  _scroll->setFrameShape(QFrame::NoFrame);
  auto* content = new QWidget(_scroll);
  auto* contentBox = new QVBoxLayout(content);
  _reader = new QWidget(content);
  _reader->setObjectName(QStringLiteral("NewBase"));
  auto* readerBox = new QVBoxLayout(_reader);
  readerBox->setContentsMargins(6, 4, 6, 4);
  _title = richLabel(_reader, QStringLiteral("Title"));
  _title->setProperty("role", "title");
  _header = richLabel(_reader, QStringLiteral("Header"));
  _header->setProperty("role", "description");
  _body = new QWidget(_reader);
  _body->setObjectName(QStringLiteral("Body"));
  _bodyRows = new QVBoxLayout(_body);
  _bodyRows->setContentsMargins(0, 8, 0, 0);
  _bodyRows->setSpacing(10);
  readerBox->addWidget(_title);
  readerBox->addWidget(_header);
  readerBox->addWidget(_body);
  // The reader starts hidden with Loading visible, and stays so until the first reply reaches
  // showItem. The constructor sends no request; ready() does.
  _reader->hide();
  _loading = new QLabel(tr("Loading..."), content);
  _loading->setObjectName(QStringLiteral("Loading"));
  _notFound = new QLabel(tr("This news item could not be found."), content);
  _notFound->setObjectName(QStringLiteral("NotFound"));
  _notFound->hide();
  for (QLabel* view : {_loading, _notFound}) view->setAlignment(Qt::AlignCenter);
  contentBox->addWidget(_reader);
  contentBox->addWidget(_loading);
  contentBox->addWidget(_notFound);
  contentBox->addStretch(1);
  _scroll->setWidget(content);
  panelBox->addWidget(_scroll);
  box->addWidget(panel, 1);

  connect(newer, &QPushButton::clicked, this, &NewsReader::_on_Left_pressed);
  connect(older, &QPushButton::clicked, this, &NewsReader::_on_Right_pressed);
}

// The empty object names no id, which is what sets this request apart from the one in ask().
void NewsReader::ready() {
  services().requests().server_request(services().server().baseUrl + kNewsPath, wire::Json::object(), this,
                                       &NewsReader::_on_reply);
}

void NewsReader::ask(qint64 id) {
  services().requests().server_request(services().server().baseUrl + kNewsPath, wire::Json{{"newsID", id}}, this,
                                       &NewsReader::_on_reply);
}

void NewsReader::_on_reply(const QString& reply) {
  const std::optional<news::NewsItem> item = news::NewsItem::fromReply(reply);
  // The first item to arrive is kept and later replies do not replace it, so Newer goes no further
  // than its id while this reader lives. A reply that holds no item leaves the place free for the
  // next one.
  if (!_recent_news) _recent_news = item;
  showItem(item);
}

void NewsReader::showItem(const std::optional<news::NewsItem>& item) {
  // The scroll area is reused for each item, so without this a new item would open at the old
  // one's scroll position.
  _scroll->verticalScrollBar()->setValue(0);
  // _current_news_id is left alone here. After a gap in the ids the next press therefore steps on
  // from the missing id instead of returning to it.
  if (!item) {
    _reader->hide();
    _loading->hide();
    _notFound->show();
    return;
  }
  _current_news_id = item->id;
  // An item asked for again replaces its kept copy.
  _all_news.insert(item->id, *item);
  _title->setText(RichText::toQtRichText(item->title));
  _header->setText(RichText::toQtRichText(item->headerMarkup()));
  // takeAt hands over the layout item but not the widget in it, so both are deleted. Without the
  // first delete the old blocks would stay visible as children of _body.
  while (QLayoutItem* row = _bodyRows->takeAt(0)) {
    delete row->widget();
    delete row;
  }
  for (const news::NewsPiece& piece : news::bodyPieces(item->content)) {
    switch (piece.kind) {
      case news::NewsPiece::Plain:
        addPlain(piece.text);
        break;
      case news::NewsPiece::Character:
        load_character(piece.id, piece.text);
        break;
      case news::NewsPiece::Skill:
        load_skill(piece.id, piece.text);
        break;
    }
  }
  _reader->show();
  _loading->hide();
  _notFound->hide();
}

void NewsReader::addPlain(const QString& markup) {
  QLabel* block = richLabel(_body, QStringLiteral("BodyBase"));
  block->setText(RichText::toQtRichText(markup));
  _bodyRows->addWidget(block);
}

// Adds a row with a picture button beside a text and returns the button for the caller to connect.
// A null picture hides the button and an empty description hides the text.
QWidget* NewsReader::newBlock(const QString& objectName, const QPixmap& picture, const QString& description) {
  auto* block = new QWidget(_body);
  block->setObjectName(objectName);
  auto* box = new QHBoxLayout(block);
  box->setContentsMargins(0, 0, 0, 0);
  auto* button = new QPushButton(block);
  button->setObjectName(QStringLiteral("Picture"));
  button->setIcon(picture);
  button->setIconSize(picture.size());
  button->setFlat(true);
  button->setVisible(!picture.isNull());
  QLabel* text = richLabel(block, QStringLiteral("Description"));
  text->setText(RichText::toQtRichText(description));
  text->setVisible(!description.isEmpty());
  box->addWidget(button, 0, Qt::AlignTop);
  box->addWidget(text, 1);
  _bodyRows->addWidget(block);
  return button;
}

// The block's own text wins over the character's description. Without a record the text is still
// shown, but the picture is hidden and nothing is connected.
void NewsReader::load_character(qint64 id, const QString& text) {
  Character* character = services().characters().getCharacter(wire::Json(id));
  const QString description = !text.isEmpty() ? text : character != nullptr ? character->getDescription() : QString();
  QWidget* picture = newBlock(QStringLiteral("NewsCharacterBase"),
                              character != nullptr ? facePicture(*character) : QPixmap(), description);
  if (character == nullptr) return picture->hide();
  connect(static_cast<QPushButton*>(picture), &QPushButton::clicked, this,
          [this, character] { emit characterPressed(character); });
}

// Follows the same rules as load_character, with the picture cut from the skill sheet.
void NewsReader::load_skill(qint64 id, const QString& text) {
  Skill* skill = services().skills().getSkill(wire::Json(id));
  const QString description = !text.isEmpty() ? text : skill != nullptr ? skill->getDescription() : QString();
  QWidget* picture =
      newBlock(QStringLiteral("NewsSkillBase"), skill != nullptr ? skillPicture(*skill) : QPixmap(), description);
  if (skill == nullptr) return picture->hide();
  connect(static_cast<QPushButton*>(picture), &QPushButton::clicked, this, [this, skill] { emit skillPressed(skill); });
}

void NewsReader::showLoading() {
  _reader->hide();
  _loading->show();
  _notFound->hide();
}

// Asks the server even when the item is already in _all_news, unlike the paging buttons.
void NewsReader::loadNewsID(qint64 id) {
  _lobby._on_Logo_pressed();
  _homePage.show();
  showLoading();
  ask(id);
}

// Needs _current_news_id to be set, as it is dereferenced unchecked; both callers see to that.
void NewsReader::showOrAsk() {
  const auto kept = _all_news.constFind(*_current_news_id);
  // showItem takes an optional, so the kept item is copied into a temporary first. The insert into
  // _all_news during showItem cannot disturb the item being shown.
  if (kept != _all_news.constEnd()) showItem(*kept);
  else ask(*_current_news_id);
}

void NewsReader::_on_Left_pressed() {
  showLoading();
  // With 7 shown and 9 the latest, a press moves to 8. At 9, or before any item has been shown, it
  // falls through to the latest item, or to NotFound if there is none.
  if (_current_news_id && _recent_news && *_current_news_id < _recent_news->id) {
    _current_news_id = *_current_news_id + 1;
    return showOrAsk();
  }
  showItem(_recent_news);
}

void NewsReader::_on_Right_pressed() {
  if (!_current_news_id) return showItem(_recent_news);
  // Ids at or below 1 have nothing older. This return must come before showLoading(), since no
  // showItem would follow to take the Loading view away.
  if (*_current_news_id <= 1) return;
  showLoading();
  _current_news_id = *_current_news_id - 1;
  showOrAsk();
}
