/*
 * Checks news from three ends: the answers of the get/news/ route, the items read from the content
 * pack, and the command that adds an item from a file. The route tests fill the server's news
 * service directly and compare whole reply bodies, so the order of the members counts too. The
 * pack tests cover the seeding of an empty store and the refusal of malformed files. The command
 * test writes to a store and reads it back through the news class.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "GameServer.h"
#include "HostileValues.h"
#include "TempDir.h"
#include "server/NewsCommand.h"
#include "server/core/catalog/PackError.h"
#include "server/core/news/PackNews.h"

namespace {

using wire::Json;

const std::string kNoItem = "no such news";

// The time is 1000 + n, so item 3 has time 1003 and each field shows which item a reply came from.
server::news::NewsItem item(int n) {
  return {1000 + n, "Title " + std::to_string(n), "Author " + std::to_string(n), "Body [b]" + std::to_string(n) + "[/b]"};
}

// Counts from 1 so that, in a store with no news yet, item n also gets the id n.
void addItems(GameServer& server, int count) {
  for (int n = 1; n <= count; ++n) server.services().news.add(item(n));
}

// An empty body asks for the latest item, newsID for one item, and latestNews for a list of ids
// and titles only. With eight items stored the list runs from 8 down to 3.
TEST(NewsApi, TheThreeFormsOfTheRequest) {
  GameServer server;
  addItems(server, 8);
  EXPECT_EQ(server.post("get/news/", Json::object()).body,
            R"({"id_news":8,"time":1008,"title":"Title 8","author":"Author 8","content":"Body [b]8[/b]"})");
  EXPECT_EQ(server.post("get/news/", Json{{"newsID", 3}}).body,
            R"({"id_news":3,"time":1003,"title":"Title 3","author":"Author 3","content":"Body [b]3[/b]"})");
  // Newest first, six at most.
  EXPECT_EQ(server.post("get/news/", Json{{"latestNews", true}}).body,
            R"([{"id_news":8,"title":"Title 8"},{"id_news":7,"title":"Title 7"},{"id_news":6,"title":"Title 6"},)"
            R"({"id_news":5,"title":"Title 5"},{"id_news":4,"title":"Title 4"},{"id_news":3,"title":"Title 3"}])");
}

TEST(NewsApi, AMissingItemIsAnsweredWithATextThatIsNoJson) {
  GameServer server;
  EXPECT_EQ(server.post("get/news/", Json::object()).body, kNoItem);
  // An empty list is still a valid answer to the list form, so it stays JSON where the other forms
  // answer with the text.
  EXPECT_EQ(server.post("get/news/", Json{{"latestNews", true}}).body, "[]");
  addItems(server, 2);
  EXPECT_TRUE(wire::parse(kNoItem).is_discarded());
  // Items 1 and 2 exist, so 1.5 and the array holding 1 would find an item if they were rounded or
  // unwrapped. A null id is not taken as a missing one, which would give the latest item, and
  // 1e300 is far beyond any integer type.
  for (const Json& id : {Json(3), Json(0), Json(-1), Json(1.5), Json(), Json::array({1}), Json("x"), Json(1e300)}) {
    EXPECT_EQ(server.post("get/news/", Json{{"newsID", id}}).body, kNoItem) << id.dump();
  }
}

TEST(NewsApi, HostileBodiesGetNoItemOrTheLatestOne) {
  GameServer server;
  addItems(server, 1);
  for (const std::string& body : unusableBodies()) EXPECT_EQ(server.post("get/news/", body).body, kNoItem);
  const std::string latest = server.post("get/news/", Json::object()).body;
  const std::string list = server.post("get/news/", Json{{"latestNews", true}}).body;
  // The single stored item is both the latest and the one with id 1, so three replies cover every
  // usable variant of the body. The count at the end shows that none of these requests changed the
  // table.
  for (const HostileBody& body : hostileBodies(Json{{"latestNews", true}, {"newsID", 1}})) {
    const std::string reply = server.post("get/news/", body.text).body;
    EXPECT_TRUE(reply == latest || reply == list || reply == kNoItem) << body.trace << ": " << reply;
  }
  EXPECT_EQ(server.store().query("SELECT count(*) FROM news").front().integer(0), 1);
}

TEST(NewsApi, TitlesAndContentsComeBackExactlyAsStored) {
  GameServer server;
  // Quotes, a piece of SQL, a backslash, a letter outside ASCII and a newline have to pass through
  // both the database and the JSON escaping. The reply is parsed before the comparison, so the way
  // it escapes them does not matter.
  server.services().news.add({5, "<b>\"quoted\"</b>' OR 1=1 --", "O'Neil \\ é", "[url=https://x.example]x[/url]\n"});
  const Json got = wire::parse(server.post("get/news/", Json{{"newsID", 1}}).body);
  EXPECT_EQ(got["title"], "<b>\"quoted\"</b>' OR 1=1 --");
  EXPECT_EQ(got["author"], "O'Neil \\ é");
  EXPECT_EQ(got["content"], "[url=https://x.example]x[/url]\n");
}

TEST(PackNews, TheShippedItemsAreStoredOnceAtTheFirstStart) {
  const auto items = server::news::readPackNews(TRIAD_CONTENT_DIR);
  // Stops the test on a short list, since items.back() below needs at least one item.
  ASSERT_GE(items.size(), 3u);
  GameServer server;
  EXPECT_EQ(server.services().news.seedWhenEmpty(items), static_cast<int>(items.size()));
  // The table is no longer empty, so a second start adds nothing. Ids follow the order of the
  // file, which makes its last item the latest.
  EXPECT_EQ(server.services().news.seedWhenEmpty(items), 0);
  const Json latest = wire::parse(server.post("get/news/", Json::object()).body);
  EXPECT_EQ(latest["id_news"], static_cast<long long>(items.size()));
  EXPECT_EQ(latest["title"], items.back().title);
}

// The texts are an object in place of the list, an item with members missing, a number in place of
// an item, and an item whose time is text.
TEST(PackNews, AFileThatIsNoListOfItemsIsAPackError) {
  for (const std::string& text : {std::string("{}"), std::string("[{\"title\":\"t\"}]"), std::string("[1]"),
                                  std::string("[{\"time\":\"1\",\"title\":\"t\",\"author\":\"a\",\"content\":\"c\"}]")}) {
    TempDir pack;
    std::filesystem::create_directories(pack.path() / "catalog");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // pack is read.
    std::ofstream(pack.path() / "catalog" / "news.json") << text;
    EXPECT_THROW(server::news::readPackNews(pack.path()), server::catalog::PackError) << text;
  }
  // A pack without the file is no error and gives an empty list.
  TempDir empty;
  EXPECT_TRUE(server::news::readPackNews(empty.path()).empty());
}

TEST(NewsCommand, AddsAnItemToTheStoreTheServerUses) {
  TempDir data;
  TestStore store(data.path());
  const std::filesystem::path content = data.path() / "item.txt";
  std::ofstream(content) << "First line\n[character id=1][/character]";
  std::vector<std::string> args{"add", "--title", "Patch notes", "--author", "The team", "--file", content.string(),
                                "--time", "1796126400", "--data", data.path().string()};
  // A store with an address has to be named to the command; otherwise the data directory alone
  // leads it to the same store.
  if (!store.address().empty()) {
    args.push_back("--store");
    args.push_back(store.address());
  }
  const server::Environment environment{data.path().string(), data.path().string(), data.path().string()};
  ASSERT_EQ(server::runNewsCommand(args, environment), 0);
  const Json latest = *server::news::News(store).latest();
  EXPECT_EQ(wire::compact(latest), R"({"id_news":1,"time":1796126400,"title":"Patch notes","author":"The team",)"
                                   R"("content":"First line\n[character id=1][/character]"})");

  // No arguments, an unknown action, a missing option, a file that does not exist, a time that is
  // no number, and an option without its value. Each returns 2, and the count below stays at the
  // one item added before.
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{}, {"remove"}, {"add", "--title", "t", "--author", "a"},
        {"add", "--title", "t", "--author", "a", "--file", (data.path() / "missing").string()},
        {"add", "--title", "t", "--author", "a", "--file", content.string(), "--time", "soon"},
        {"add", "--title"}}) {
    EXPECT_EQ(server::runNewsCommand(bad, environment), 2);
  }
  EXPECT_EQ(store.query("SELECT count(*) FROM news").front().integer(0), 1);
}

}  // namespace
