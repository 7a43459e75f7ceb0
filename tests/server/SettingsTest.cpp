#include "server/Settings.h"
#include "server/core/Clock.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// Each case runs with HOME in a fresh directory; a config text, when given, is written
// to the default config file there ($HOME/.config/triad/triad-server.conf).
struct GoodCase {
  const char* name;
  std::vector<std::string> args;
  const char* configText;
  const char* host;
  int port;
  const char* data;     // relative to HOME when it does not start with "/"
  const char* content;  // nullptr: the built pack
};

const GoodCase kGoodCases[] = {
    {"defaults", {}, nullptr, "127.0.0.1", 8470, ".local/share/triad-server", nullptr},
    {"flags", {"--listen", "0.0.0.0:9000", "--data", "/srv/triad", "--content", "/opt/pack"}, nullptr, "0.0.0.0",
     9000, "/srv/triad", "/opt/pack"},
    {"ephemeral port", {"--listen", "127.0.0.1:0"}, nullptr, "127.0.0.1", 0, ".local/share/triad-server", nullptr},
    {"highest port", {"--listen", "localhost:65535"}, nullptr, "localhost", 65535, ".local/share/triad-server",
     nullptr},
    {"bracketed IPv6 host", {"--listen", "[::1]:8471"}, nullptr, "::1", 8471, ".local/share/triad-server", nullptr},
    {"config file", {}, "# served on the lan\nlisten = 10.1.2.3:7000\n\ndata = /var/lib/triad\ncontent=/opt/pack\n",
     "10.1.2.3", 7000, "/var/lib/triad", "/opt/pack"},
    {"flags override the file", {"--listen", "127.0.0.1:9100", "--data", "/flag/data"},
     "listen = 0.0.0.0:7000\ndata = /file/data\ncontent = /file/pack\n", "127.0.0.1", 9100, "/flag/data",
     "/file/pack"},
    {"values are trimmed", {}, "   data   =   /spaced/data   \r\n   # indented comment\n", "127.0.0.1", 8470,
     "/spaced/data", nullptr},
};

TEST(Settings, ReadsFlagsOverTheConfigFile) {
  for (const GoodCase& c : kGoodCases) {
    SCOPED_TRACE(c.name);
    TempDir home;
    if (c.configText != nullptr) writeFile(home.path() / ".config/triad/triad-server.conf", c.configText);
    const auto outcome = server::parseSettings(c.args, server::Environment{home.path().string(), "", ""});
    ASSERT_TRUE(outcome.settings) << outcome.error;
    EXPECT_EQ(outcome.settings->host, c.host);
    EXPECT_EQ(outcome.settings->port, c.port);
    const fs::path data = c.data[0] == '/' ? fs::path(c.data) : home.path() / c.data;
    EXPECT_EQ(outcome.settings->dataDir, data);
    EXPECT_EQ(outcome.settings->contentDir, fs::path(c.content != nullptr ? c.content : TRIAD_CONTENT_DIR));
  }
}

TEST(Settings, FollowsTheXdgDirectories) {
  TempDir home, xdgData, xdgConfig;
  writeFile(xdgConfig.path() / "triad/triad-server.conf", "listen = 127.0.0.1:7777\n");
  // A file at the HOME place must be passed over when XDG_CONFIG_HOME is set.
  writeFile(home.path() / ".config/triad/triad-server.conf", "listen = 127.0.0.1:1111\n");
  const auto outcome = server::parseSettings(
      {}, server::Environment{home.path().string(), xdgData.path().string(), xdgConfig.path().string()});
  ASSERT_TRUE(outcome.settings) << outcome.error;
  EXPECT_EQ(outcome.settings->port, 7777);
  EXPECT_EQ(outcome.settings->dataDir, xdgData.path() / "triad-server");
}

TEST(Settings, ReadsAConfigFileNamedByFlag) {
  TempDir home;
  writeFile(home.path() / "elsewhere.conf", "listen = 127.0.0.1:6000\n");
  const auto outcome = server::parseSettings({"--config", (home.path() / "elsewhere.conf").string()},
                                             server::Environment{home.path().string(), "", ""});
  ASSERT_TRUE(outcome.settings) << outcome.error;
  EXPECT_EQ(outcome.settings->port, 6000);
}

TEST(Settings, AnswersHelp) {
  const auto outcome = server::parseSettings({"--data", "/x", "--help"}, server::Environment{"/home/u", "", ""});
  EXPECT_TRUE(outcome.helpAsked);
  EXPECT_FALSE(outcome.settings);
  EXPECT_NE(server::usageText().find("--listen HOST:PORT"), std::string::npos);
}

struct BadCase {
  std::vector<std::string> args;
  const char* configText;  // written to the default config file when given
  const char* errorPart;   // the message must name what is wrong
};

const BadCase kBadCases[] = {
    {{"--port", "80"}, nullptr, "unknown option '--port'"},
    {{"listen", "127.0.0.1:80"}, nullptr, "unknown option 'listen'"},
    {{"--listen"}, nullptr, "--listen needs a value"},
    {{"--listen", "127.0.0.1"}, nullptr, "got '127.0.0.1'"},
    {{"--listen", ":8470"}, nullptr, "got ':8470'"},
    {{"--listen", "127.0.0.1:"}, nullptr, "got '127.0.0.1:'"},
    {{"--listen", "127.0.0.1:65536"}, nullptr, "got '127.0.0.1:65536'"},
    {{"--listen", "127.0.0.1:-1"}, nullptr, "got '127.0.0.1:-1'"},
    {{"--listen", "127.0.0.1:80a"}, nullptr, "got '127.0.0.1:80a'"},
    {{"--listen", "127.0.0.1:99999999999"}, nullptr, "got '127.0.0.1:99999999999'"},
    {{"--data", ""}, nullptr, "data: empty value"},
    {{"--config", "/no/such/triad.conf"}, nullptr, "/no/such/triad.conf: cannot be read"},
    {{}, "listen = 127.0.0.1:8470\nport = 9\n", "triad-server.conf:2: unknown key 'port'"},
    {{}, "data /srv\n", "triad-server.conf:1: expected 'key = value'"},
    {{}, "listen = nowhere\n", "got 'nowhere'"},
    {{}, "content =\n", "content: empty value"},
    {{"--proof-window", "0"}, nullptr, "proof-window: expected a whole number of seconds above 0, got '0'"},
    {{"--proof-window", "-5"}, nullptr, "got '-5'"},
    {{"--session-lifetime", "1h"}, nullptr, "session-lifetime: expected a whole number of seconds above 0"},
    {{"--session-lifetime", "99999999999"}, nullptr, "got '99999999999'"},
    {{"--client-version", ""}, nullptr, "client-version: empty value"},
    {{"--threads", "0"}, nullptr, "threads: expected a whole number from 1 to 1024, got '0'"},
    {{"--head-deadline", "0"}, nullptr, "head-deadline: expected a whole number of seconds"},
    {{"--body-deadline", "2.5"}, nullptr, "body-deadline: expected a whole number of seconds"},
    {{"--idle-deadline", "86401"}, nullptr, "idle-deadline: expected a whole number of seconds from 1 to 86400"},
    {{"--max-line", "-1"}, nullptr, "max-line: expected a whole number"},
    {{}, "max-headers = lots\n", "max-headers: expected a whole number"},
    {{"--max-body", "0"}, nullptr, "max-body: expected a whole number"},
    {{"--max-connections", "ten"}, nullptr, "max-connections: expected a whole number"},
    {{"--max-json-depth", "0"}, nullptr, "max-json-depth: expected a whole number"},
    {{"--store", "mysql://triad@db/triad"}, nullptr, "store: expected a postgresql:// address"},
    {{"--store-pool", "0"}, nullptr, "store-pool: expected a whole number from 1 to 10000, got '0'"},
    {{"--battle-clock-rate", "0"}, nullptr, "battle-clock-rate: expected a whole number from 1 to 1000, got '0'"},
    {{"--battle-clock-rate", "1001"}, nullptr, "got '1001'"},
    {{"--max-picture-bytes", "0"}, nullptr, "max-picture-bytes: expected a whole number from 1 to 1073741824, got '0'"},
    {{}, "max-picture-pixels = many\n", "max-picture-pixels: expected a whole number from 1 to 1073741824"},
};

TEST(Settings, RefusesBadFlagsAndValues) {
  for (const BadCase& c : kBadCases) {
    SCOPED_TRACE(c.errorPart);
    TempDir home;
    if (c.configText != nullptr) writeFile(home.path() / ".config/triad/triad-server.conf", c.configText);
    const auto outcome = server::parseSettings(c.args, server::Environment{home.path().string(), "", ""});
    EXPECT_FALSE(outcome.settings);
    EXPECT_FALSE(outcome.helpAsked);
    EXPECT_NE(outcome.error.find(c.errorPart), std::string::npos) << outcome.error;
  }
}

TEST(Settings, ReadsTheAccountSettings) {
  TempDir home;
  const auto defaults = server::parseSettings({"--data", "/srv/triad"}, server::Environment{home.path().string(), "", ""});
  ASSERT_TRUE(defaults.settings) << defaults.error;
  EXPECT_EQ(defaults.settings->clientVersion, "1.0.0");
  EXPECT_EQ(defaults.settings->proofWindowSeconds, 300);
  EXPECT_EQ(defaults.settings->sessionLifetimeSeconds, 604800);
  EXPECT_EQ(defaults.settings->secretFile, fs::path("/srv/triad/secret.key"));

  writeFile(home.path() / ".config/triad/triad-server.conf",
            "client-version = 2.0.1\nproof-window = 90\nsecret = /etc/triad/secret.key\n");
  const auto given = server::parseSettings({"--session-lifetime", "3600"}, server::Environment{home.path().string(), "", ""});
  ASSERT_TRUE(given.settings) << given.error;
  EXPECT_EQ(given.settings->clientVersion, "2.0.1");
  EXPECT_EQ(given.settings->proofWindowSeconds, 90);
  EXPECT_EQ(given.settings->sessionLifetimeSeconds, 3600);
  EXPECT_EQ(given.settings->secretFile, fs::path("/etc/triad/secret.key"));
  EXPECT_NE(server::usageText().find("--client-version TEXT"), std::string::npos);
}

TEST(Settings, ReadsTheBattleClockRate) {
  TempDir home;
  const server::Environment environment{home.path().string(), "", ""};
  const auto defaults = server::parseSettings({"--data", "/srv/triad"}, environment);
  ASSERT_TRUE(defaults.settings) << defaults.error;
  EXPECT_EQ(defaults.settings->battleClockRate, 1);
  const auto given = server::parseSettings({"--data", "/srv/triad", "--battle-clock-rate", "30"}, environment);
  ASSERT_TRUE(given.settings) << given.error;
  EXPECT_EQ(given.settings->battleClockRate, 30);
}

TEST(Settings, ScaledClockRunsFasterFromItsStart) {
  long long now = 1000;
  const server::Clock fast = server::scaledClock([&] { return now; }, 30);
  EXPECT_EQ(fast(), 1000);
  now = 1003;
  EXPECT_EQ(fast(), 1090);
  const server::Clock plain = server::scaledClock([&] { return now; }, 1);
  now = 1004;
  EXPECT_EQ(plain(), 1004);
}

void expectHttpSettings(const server::api::HttpSettings& read, const server::api::HttpSettings& expected) {
  EXPECT_EQ(read.threads, expected.threads);
  EXPECT_EQ(read.headDeadline, expected.headDeadline);
  EXPECT_EQ(read.bodyDeadline, expected.bodyDeadline);
  EXPECT_EQ(read.idleDeadline, expected.idleDeadline);
  EXPECT_EQ(read.maxLineBytes, expected.maxLineBytes);
  EXPECT_EQ(read.maxHeaderBytes, expected.maxHeaderBytes);
  EXPECT_EQ(read.maxBodyBytes, expected.maxBodyBytes);
  EXPECT_EQ(read.maxConnections, expected.maxConnections);
  EXPECT_EQ(read.maxJsonDepth, expected.maxJsonDepth);
}

TEST(Settings, ReadsTheHttpSettings) {
  using namespace std::chrono_literals;
  TempDir home;
  const auto defaults = server::parseSettings({"--data", "/srv/triad"}, server::Environment{home.path().string(), "", ""});
  ASSERT_TRUE(defaults.settings) << defaults.error;
  // threads 0: one per core.
  expectHttpSettings(defaults.settings->http, {0, 10s, 30s, 60s, 8192, 32768, 1048576, 10000, 64});

  writeFile(home.path() / ".config/triad/triad-server.conf", "threads = 3\nhead-deadline = 2\nmax-body = 4096\n");
  const auto given = server::parseSettings(
      {"--body-deadline", "5", "--idle-deadline", "7", "--max-line", "100", "--max-headers", "200",
       "--max-connections", "50", "--max-json-depth", "8", "--threads", "2"},
      server::Environment{home.path().string(), "", ""});
  ASSERT_TRUE(given.settings) << given.error;
  expectHttpSettings(given.settings->http, {2, 2s, 5s, 7s, 100, 200, 4096, 50, 8});
}

TEST(Settings, ReadsThePictureUploadLimits) {
  TempDir home;
  const auto defaults = server::parseSettings({"--data", "/srv/triad"}, server::Environment{home.path().string(), "", ""});
  ASSERT_TRUE(defaults.settings) << defaults.error;
  EXPECT_EQ(defaults.settings->pictureUploads.maxBytes, 524288u);
  EXPECT_EQ(defaults.settings->pictureUploads.maxPixels, 16777216);

  writeFile(home.path() / ".config/triad/triad-server.conf", "max-picture-bytes = 1000\n");
  const auto given = server::parseSettings({"--max-picture-pixels", "2000"}, server::Environment{home.path().string(), "", ""});
  ASSERT_TRUE(given.settings) << given.error;
  EXPECT_EQ(given.settings->pictureUploads.maxBytes, 1000u);
  EXPECT_EQ(given.settings->pictureUploads.maxPixels, 2000);
}

TEST(Settings, ReadsTheStoreSettings) {
  TempDir home;
  const auto defaults = server::parseSettings({"--data", "/srv/triad"}, server::Environment{home.path().string(), "", ""});
  ASSERT_TRUE(defaults.settings) << defaults.error;
  EXPECT_EQ(defaults.settings->store, "") << "SQLite in the data folder";
  EXPECT_EQ(defaults.settings->storePool, 8);

  writeFile(home.path() / ".config/triad/triad-server.conf", "store = postgresql://triad@db.example:5432/triad\n");
  const auto given = server::parseSettings({"--store-pool", "20"}, server::Environment{home.path().string(), "", ""});
  ASSERT_TRUE(given.settings) << given.error;
  EXPECT_EQ(given.settings->store, "postgresql://triad@db.example:5432/triad");
  EXPECT_EQ(given.settings->storePool, 20);

  // A refused address may hold a password: the message does not repeat it.
  const auto refused = server::parseSettings({"--store", "pgsql://triad:hunter2@db/triad"},
                                             server::Environment{home.path().string(), "", ""});
  EXPECT_FALSE(refused.settings);
  EXPECT_EQ(refused.error.find("hunter2"), std::string::npos) << refused.error;
}

TEST(Settings, NeedsSomeDataDirectory) {
  EXPECT_FALSE(server::parseSettings({}, server::Environment{}).settings);
  const auto outcome = server::parseSettings({"--data", "/srv/triad"}, server::Environment{});
  ASSERT_TRUE(outcome.settings) << outcome.error;
  EXPECT_EQ(outcome.settings->dataDir, fs::path("/srv/triad"));
}

}  // namespace
