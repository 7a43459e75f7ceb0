#pragma once
// The game's news items, numbered from 1 in the order they were added.
#include <optional>
#include <string>
#include <vector>

#include "server/core/Clock.h"
#include "server/store/Store.h"
#include "wire/Json.h"

namespace server::news {

// How many items the latest-news list holds, newest first.
inline constexpr int kLatestListLength = 6;

struct NewsItem {
  long long time = 0;  // publication, Unix seconds
  std::string title;
  std::string author;
  std::string content;
};

class News {
 public:
  explicit News(store::Store& store) : store_(store) {}

  // An item as {"id_news", "time", "title", "author", "content"}; nothing when there is none.
  std::optional<wire::Json> latest();
  std::optional<wire::Json> item(long long id);
  // [{"id_news", "title"}, ...], newest first.
  wire::Json latestList();

  // Stores the item and answers its id.
  long long add(const NewsItem& item);
  // Adds the items in order when the store holds no news yet (the first start); answers how
  // many were added.
  int seedWhenEmpty(const std::vector<NewsItem>& items);

 private:
  std::optional<wire::Json> one(const char* sql, const std::vector<store::Value>& params);

  store::Store& store_;
};

}  // namespace server::news
