/*
 * Runs the command that adds one news item to the store. It splits the arguments into the item's
 * own flags and the rest, which go to parseSettings as server settings, then reads the content
 * file, opens the store and adds the item. The exit code is 0 on success, 2 for refused arguments,
 * settings or content file, and 1 when the file system or the store fails. Nothing is created on
 * disk until all the input has been accepted.
 */
#include "server/NewsCommand.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>

#include "server/core/Clock.h"
#include "server/core/news/News.h"
#include "server/store/OpenStore.h"

namespace server {
namespace {

// Each of these takes the next argument as its value; any other argument is passed on untouched.
const char* const kItemFlags[] = {"--title", "--author", "--file", "--time"};

int refuse(const std::string& message) {
  std::cerr << "triad-server news: " << message << "\n" << newsUsageText();
  return 2;
}

// Empty only when the file cannot be opened; an empty file gives an empty string. Binary mode
// keeps the line ends as they are.
std::optional<std::string> readText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// stoll stops quietly at the first character it cannot use, so the count is compared with the
// length: "12x" uses 2 of 3 characters and is refused. Negative values are refused too, and text
// without a number or out of range throws and ends in the empty result.
std::optional<long long> wholeNumber(const std::string& text) {
  std::size_t used = 0;
  try {
    const long long value = std::stoll(text, &used);
    if (used == text.size() && value >= 0) return value;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

}  // namespace

std::string newsUsageText() {
  return "usage: triad-server news add --title TEXT --author TEXT --file CONTENT_FILE [--time UNIX_SECONDS]\n"
         "                             [--data DIR] [--store postgresql://...] [--config FILE]\n";
}

int runNewsCommand(const std::vector<std::string>& args, const Environment& environment) {
  if (args.empty() || args.front() != "add") return refuse("the only command is \"add\"");
  std::map<std::string, std::string> item;
  std::vector<std::string> serverArgs;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const bool itemFlag = std::find(std::begin(kItemFlags), std::end(kItemFlags), args[i]) != std::end(kItemFlags);
    if (!itemFlag) {
      serverArgs.push_back(args[i]);
      continue;
    }
    if (i + 1 >= args.size()) return refuse(args[i] + " needs a value");
    // The value is taken as it stands, even if it starts with dashes, and a repeated flag keeps
    // its last value.
    item[args[i]] = args[i + 1];
    ++i;
  }
  for (const char* flag : {"--title", "--author", "--file"}) {
    if (!item.contains(flag)) return refuse(std::string(flag) + " is missing");
  }
  // The current time stands unless --time replaces it below.
  news::NewsItem news{.time = systemUnixSeconds(), .title = item["--title"], .author = item["--author"], .content = {}};
  if (item.contains("--time")) {
    const std::optional<long long> time = wholeNumber(item["--time"]);
    if (!time) return refuse("--time must be a whole number of seconds");
    news.time = *time;
  }
  const std::optional<std::string> content = readText(item["--file"]);
  if (!content) return refuse("cannot read " + item["--file"]);
  news.content = *content;

  const SettingsOutcome outcome = parseSettings(serverArgs, environment);
  if (!outcome.settings) return refuse(outcome.error);
  const Settings& settings = *outcome.settings;
  ::umask(077);
  try {
    // The umask set just before keeps group and others out of whatever is created from here on, so
    // it must stay ahead of this call.
    std::filesystem::create_directories(settings.dataDir);
    const auto store = store::openStore(settings.store, settings.dataDir, 1);
    const long long id = news::News(*store).add(news);
    std::cout << "news item " << id << " added\n";
    return 0;
  } catch (const std::filesystem::filesystem_error& error) {
    // Only file system and store errors are reported here; an exception of another type leaves the
    // function.
    std::cerr << "triad-server news: " << error.what() << std::endl;
  } catch (const store::StoreError& error) {
    std::cerr << "triad-server news: store: " << error.what() << std::endl;
  }
  return 1;
}

}  // namespace server
