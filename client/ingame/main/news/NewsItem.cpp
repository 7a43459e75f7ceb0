/*
 * Turns a server reply into a news item and writes the item's header line. Parsing is all or
 * nothing: a member that is missing or of the wrong JSON type yields no item, so the reader never
 * has to handle a partly filled one.
 */
#include "ingame/main/news/NewsItem.h"

#include <QDateTime>
#include <QTimeZone>

#include "platform/RichText.h"
#include "wire/CompactJson.h"

namespace news {
namespace {

// Monday comes first because Qt numbers the days from 1 for Monday to 7 for Sunday; headerMarkup
// subtracts one to get the index.
const char* const kWeekdays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

std::optional<QString> text(const wire::Json& item, const char* key) {
  const auto member = item.find(key);
  if (member == item.end() || !member->is_string()) return std::nullopt;
  return QString::fromStdString(member->get<std::string>());
}

// Accepts JSON integers only; 5.0 or "5" counts as missing.
std::optional<qint64> whole(const wire::Json& item, const char* key) {
  const auto member = item.find(key);
  if (member == item.end() || !member->is_number_integer()) return std::nullopt;
  return member->get<qint64>();
}

}  // namespace

std::optional<NewsItem> NewsItem::fromReply(const QString& reply) {
  const wire::Json item = wire::parse(reply.toStdString());
  if (item.is_discarded() || !item.is_object()) return std::nullopt;
  const auto id = whole(item, "id_news");
  const auto time = whole(item, "time");
  auto title = text(item, "title");
  auto author = text(item, "author");
  auto content = text(item, "content");
  if (!id || !time || !title || !author || !content) return std::nullopt;
  return NewsItem{*id, *time, std::move(*title), std::move(*author), std::move(*content)};
}

QString NewsItem::headerMarkup() const {
  const QDateTime at = QDateTime::fromSecsSinceEpoch(time, QTimeZone::utc());
  // A time of 86400 gives "Friday, 01/02/1970 00:00:00". The three values go in with a single arg
  // call, so a "%1" in an author's name is not replaced in turn, and the name is escaped so that
  // its brackets do not act as markup.
  return QStringLiteral("[right]%1, %2, by [b]%3[/b][/right]")
      .arg(QString::fromLatin1(kWeekdays[at.date().dayOfWeek() - 1]),
           at.toString(QStringLiteral("MM/dd/yyyy HH:mm:ss")), RichText::escapeMarkup(author));
}

}  // namespace news
