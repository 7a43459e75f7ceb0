#pragma once
// A news item as "get/news/" answers it; a reply that is not an object with every member of
// an item is no item.
#include <QString>

#include <optional>

namespace news {

struct NewsItem {
  qint64 id = 0;
  qint64 time = 0;  // Unix seconds
  QString title;
  QString author;
  QString content;

  static std::optional<NewsItem> fromReply(const QString& reply);
  // "[right]Thursday, 01/01/1970 00:00:00, by [b]author[/b][/right]", from the UTC time.
  QString headerMarkup() const;
};

}  // namespace news
