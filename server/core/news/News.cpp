/*
 * Reads news items from the store as JSON and adds new ones. latest and item share one SELECT and
 * differ in the clause they append; one runs it and turns the first row into an object. Newest
 * means the highest id, not the latest time.
 */
#include "server/core/news/News.h"

#include "server/store/RowReader.h"

namespace server::news {
namespace {

// Ends in a space because callers append their clause directly. The column order is the order in
// which one reads them.
constexpr const char* kSelectItem = "SELECT id_news, time, title, author, content FROM news ";

}  // namespace

std::optional<wire::Json> News::one(const char* sql, const std::vector<store::Value>& params) {
  const std::vector<store::Row> rows = store_.query(sql, params);
  if (rows.empty()) return std::nullopt;
  store::RowReader column(rows.front());
  wire::Json item;
  item["id_news"] = column.integer();
  item["time"] = column.integer();
  item["title"] = column.text();
  item["author"] = column.text();
  item["content"] = column.text();
  return item;
}

std::optional<wire::Json> News::latest() {
  // The joined string is a temporary that lives until the end of the full expression, so its
  // c_str() stays valid throughout the call.
  return one((std::string(kSelectItem) + "ORDER BY id_news DESC LIMIT 1").c_str(), {});
}

std::optional<wire::Json> News::item(long long id) {
  return one((std::string(kSelectItem) + "WHERE id_news = ?1").c_str(), {std::int64_t{id}});
}

wire::Json News::latestList() {
  wire::Json list = wire::Json::array();
  for (const store::Row& row :
       store_.query("SELECT id_news, title FROM news ORDER BY id_news DESC LIMIT ?1", {std::int64_t{kLatestListLength}})) {
    store::RowReader column(row);
    wire::Json entry;
    entry["id_news"] = column.integer();
    entry["title"] = column.text();
    list.push_back(std::move(entry));
  }
  return list;
}

// The store assigns the id and RETURNING hands it back; without one the call throws rather than
// answer a made-up id.
long long News::add(const NewsItem& item) {
  const std::optional<std::int64_t> id = store::onlyInteger(store_.query(
      "INSERT INTO news (time, title, author, content) VALUES (?1, ?2, ?3, ?4) RETURNING id_news",
      {std::int64_t{item.time}, item.title, item.author, item.content}));
  if (!id) throw store::StoreError("news item not stored");
  return *id;
}

// The count and the inserts share one transaction, so the emptiness check and the adding belong
// together. A single stored item is enough to stop the seeding.
int News::seedWhenEmpty(const std::vector<NewsItem>& items) {
  int added = 0;
  store_.transaction([&] {
    if (store::onlyInteger(store_.query("SELECT count(*) FROM news")).value_or(0) > 0) return;
    for (const NewsItem& item : items) {
      add(item);
      ++added;
    }
  });
  return added;
}

}  // namespace server::news
