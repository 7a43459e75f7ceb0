#pragma once
// The home page's news reader: one item at a time (title, a header with date and author, a
// body of rich-text pieces and character and skill blocks), the Newer and Older buttons, and
// the Loading and NotFound views. Every item shown is kept for the life of the lobby screen.
#include <QHash>
#include <QWidget>

#include <optional>

#include "data/characters/Character.h"
#include "data/skills/Skill.h"
#include "ingame/main/news/NewsItem.h"

class LobbyControls;
class QLabel;
class QScrollArea;
class QVBoxLayout;

class NewsReader : public QWidget {
  Q_OBJECT
 public:
  // homePage: the lobby page the reader lives on, shown when a listed item is opened.
  NewsReader(LobbyControls& lobby, QWidget& homePage);

  // Posts the request for the latest item.
  void ready();
  // Shows the item, or the NotFound view for none.
  void showItem(const std::optional<news::NewsItem>& item);
  // Opens the home page and asks the server for that item.
  void loadNewsID(qint64 id);
  void _on_Left_pressed();   // newer
  void _on_Right_pressed();  // older

  std::optional<qint64> currentNewsId() const { return _current_news_id; }

 signals:
  void characterPressed(Character* character);
  void skillPressed(Skill* skill);

 private:
  void ask(qint64 id);
  void _on_reply(const QString& reply);
  void showLoading();
  // Shows the kept item of current_news_id, or asks for it.
  void showOrAsk();
  void addPlain(const QString& markup);
  void load_character(qint64 id, const QString& text);
  void load_skill(qint64 id, const QString& text);
  QWidget* newBlock(const QString& objectName, const QPixmap& picture, const QString& description);

  LobbyControls& _lobby;
  QWidget& _homePage;
  QScrollArea* _scroll;
  QWidget* _reader;  // NewBase
  QLabel* _title;
  QLabel* _header;
  QWidget* _body;
  QVBoxLayout* _bodyRows;
  QLabel* _loading;
  QLabel* _notFound;
  std::optional<news::NewsItem> _recent_news;
  std::optional<qint64> _current_news_id;
  QHash<qint64, news::NewsItem> _all_news;
};
