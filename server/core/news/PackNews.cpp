/*
 * Turns the pack's news file into items for News::seedWhenEmpty, checking every entry by hand so
 * that a fault names the file and the member.
 */
#include "server/core/news/PackNews.h"

#include <string>

#include "server/core/catalog/PackError.h"
#include "server/core/catalog/PackFiles.h"

namespace server::news {

std::vector<NewsItem> readPackNews(const std::filesystem::path& contentDir) {
  const std::filesystem::path file = contentDir / "catalog" / "news.json";
  // A missing file is a valid pack without news; a file that exists but is malformed throws.
  if (!std::filesystem::exists(file)) return {};
  const auto fail = [&file](const std::string& why) { return catalog::PackError(file.string() + ": " + why); };
  const wire::Json list = catalog::readPackArray(file);
  std::vector<NewsItem> items;
  for (const wire::Json& entry : list) {
    // Checks and reads one text member of the current entry. One bad entry fails the whole file,
    // so no partial list is returned.
    const auto text = [&](const char* key) {
      if (!entry.is_object() || !entry.contains(key) || !entry[key].is_string()) {
        throw fail(std::string("a news item without the text \"") + key + "\"");
      }
      return entry[key].get<std::string>();
    };
    if (!entry.is_object() || !entry.contains("time") || !entry["time"].is_number_integer()) {
      throw fail("a news item without the whole number \"time\"");
    }
    items.push_back({entry["time"].get<long long>(), text("title"), text("author"), text("content")});
  }
  return items;
}

}  // namespace server::news
