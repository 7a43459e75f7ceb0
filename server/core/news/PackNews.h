#pragma once
// The news items the content pack ships ("catalog/news.json"), stored at the first start.
#include <filesystem>
#include <vector>

#include "server/core/news/News.h"

namespace server::news {

// The pack's items in their order; none when the pack has no news file. Throws
// catalog::PackError when the file is not a list of items with every member.
std::vector<NewsItem> readPackNews(const std::filesystem::path& contentDir);

}  // namespace server::news
