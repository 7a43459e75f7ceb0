#include "server/Settings.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <utility>

#include "server/store/OpenStore.h"

namespace server {
namespace {

namespace fs = std::filesystem;

// The raw values of one layer of settings (the config file, then the flags over it).
using Values = std::map<std::string, std::string>;

const char* const kKeys[] = {"listen",         "data",          "content",       "client-version", "reset-proof", "proof-window",
                             "session-lifetime", "secret",     "threads",       "head-deadline",  "body-deadline",
                             "idle-deadline",  "max-line",      "max-headers",   "max-body",       "max-connections",
                             "max-json-depth", "store",         "store-pool",    "battle-clock-rate",
                             "max-picture-bytes", "max-picture-pixels"};

bool isKey(const std::string& key) {
  for (const char* known : kKeys) {
    if (key == known) return true;
  }
  return false;
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

std::string envOr(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? "" : value;
}

// Reads "key = value" lines; "#" starts a comment line. Returns an error text or "".
std::string readConfigFile(const fs::path& file, Values& values) {
  std::ifstream in(file);
  if (!in) return file.string() + ": cannot be read";
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string content = trimmed(line);
    if (content.empty() || content.front() == '#') continue;
    const std::string where = file.string() + ":" + std::to_string(number) + ": ";
    const auto equals = content.find('=');
    if (equals == std::string::npos) return where + "expected 'key = value'";
    const std::string key = trimmed(content.substr(0, equals));
    if (!isKey(key)) return where + "unknown key '" + key + "' (see --help for the keys)";
    values[key] = trimmed(content.substr(equals + 1));
  }
  return "";
}

// "HOST:PORT", the port from 0 to 65535; "[::1]:PORT" for an IPv6 host.
bool parseListen(const std::string& text, Settings& settings) {
  const auto colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  std::string host = text.substr(0, colon);
  const std::string port = text.substr(colon + 1);
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) return false;
  const int number = std::stoi(port);
  if (number > 65535) return false;
  settings.host = host;
  settings.port = number;
  return true;
}

// A whole number from 1 to most.
std::optional<long long> parseCount(const std::string& text, long long most) {
  if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  const long long count = std::stoll(text);
  if (count < 1 || count > most) return std::nullopt;
  return count;
}

// A whole number of seconds from 1 to 10 years' worth.
constexpr long long kMostClockRate = 1000;
// The most bytes or pixels a picture upload may be allowed.
constexpr long long kMostPictureCount = 1LL << 30;

std::optional<long long> parseSeconds(const std::string& text) { return parseCount(text, 10LL * 366 * 24 * 60 * 60); }

// The HTTP engine's settings; an error text or "".
std::string parseHttpSettings(const Values& values, api::HttpSettings& http) {
  constexpr long long kMostSeconds = 24 * 60 * 60;
  constexpr long long kMostBytes = 1LL << 30;
  const struct {
    const char* key;
    std::chrono::milliseconds* deadline;
  } deadlines[] = {{"head-deadline", &http.headDeadline},
                   {"body-deadline", &http.bodyDeadline},
                   {"idle-deadline", &http.idleDeadline}};
  for (const auto& [key, deadline] : deadlines) {
    const auto it = values.find(key);
    if (it == values.end()) continue;
    const std::optional<long long> seconds = parseCount(it->second, kMostSeconds);
    if (!seconds) return std::string(key) + ": expected a whole number of seconds from 1 to 86400, got '" + it->second + "'";
    *deadline = std::chrono::seconds(*seconds);
  }
  const struct {
    const char* key;
    std::size_t* count;
    long long most;
  } counts[] = {{"max-line", &http.maxLineBytes, kMostBytes},
                {"max-headers", &http.maxHeaderBytes, kMostBytes},
                {"max-body", &http.maxBodyBytes, kMostBytes},
                {"max-connections", &http.maxConnections, 10'000'000},
                {"max-json-depth", &http.maxJsonDepth, 100'000}};
  for (const auto& [key, count, most] : counts) {
    const auto it = values.find(key);
    if (it == values.end()) continue;
    const std::optional<long long> number = parseCount(it->second, most);
    if (!number) {
      return std::string(key) + ": expected a whole number from 1 to " + std::to_string(most) + ", got '" + it->second + "'";
    }
    *count = static_cast<std::size_t>(*number);
  }
  if (const auto it = values.find("threads"); it != values.end()) {
    const std::optional<long long> threads = parseCount(it->second, 1024);
    if (!threads) return "threads: expected a whole number from 1 to 1024, got '" + it->second + "'";
    http.threads = static_cast<int>(*threads);
  }
  return "";
}

fs::path defaultConfigFile(const Environment& environment) {
  if (!environment.xdgConfigHome.empty()) return fs::path(environment.xdgConfigHome) / "triad" / "triad-server.conf";
  if (!environment.home.empty()) return fs::path(environment.home) / ".config" / "triad" / "triad-server.conf";
  return {};
}

fs::path defaultDataDir(const Environment& environment) {
  if (!environment.xdgDataHome.empty()) return fs::path(environment.xdgDataHome) / "triad-server";
  if (!environment.home.empty()) return fs::path(environment.home) / ".local" / "share" / "triad-server";
  return {};
}

SettingsOutcome failure(std::string error) { return SettingsOutcome{std::nullopt, false, std::move(error)}; }

}  // namespace

Environment Environment::current() {
  return Environment{envOr("HOME"), envOr("XDG_DATA_HOME"), envOr("XDG_CONFIG_HOME")};
}

std::string usageText() {
  return "usage: triad-server [--listen HOST:PORT] [--data DIR] [--content DIR] [--config FILE]\n"
         "  --listen HOST:PORT  address to serve on (default 127.0.0.1:8470; port 0 picks a free port)\n"
         "  --data DIR          database and stored files (default $XDG_DATA_HOME/triad-server)\n"
         "  --content DIR       the built content pack (default " TRIAD_DEFAULT_CONTENT_DIR ")\n"
         "  --client-version TEXT  the version text of the client's log-in proofs (default 1.0.0)\n"
         "  --reset-proof TEXT  the word of the client's account reset digests (default rset)\n"
         "  --proof-window SECONDS  how far a log-in's time may lie from the server's (default 300)\n"
         "  --session-lifetime SECONDS  how long a session lives after its last use (default 604800)\n"
         "  --secret FILE       the server's secret key, made at the first start (default DATA/secret.key)\n"
         "  --threads N         threads serving every connection (default: one per core)\n"
         "  --head-deadline SECONDS  time for a whole request head (default 10)\n"
         "  --body-deadline SECONDS  time for a whole request body (default 30)\n"
         "  --idle-deadline SECONDS  time a kept-alive connection may wait for its next request (default 60)\n"
         "  --max-line BYTES    longest request line and header line (default 8192; longer: 431)\n"
         "  --max-headers BYTES all header lines together (default 32768; more: 431)\n"
         "  --max-body BYTES    largest request body (default 1048576; larger: 413)\n"
         "  --max-connections N open connections; more are closed at once (default 10000)\n"
         "  --max-json-depth N  deepest nesting of a request body (default 64)\n"
         "  --max-picture-bytes BYTES  largest uploaded picture file (default 524288)\n"
         "  --max-picture-pixels N  most pixels an uploaded picture decodes to, all frames of a GIF together\n"
         "                      (default 16777216)\n"
         "  --store ADDRESS     postgresql://USER@HOST:PORT/DATABASE shared by several processes; the password\n"
         "                      from PGPASSWORD or ~/.pgpass (default: DATA/triad-server.sqlite3)\n"
         "  --store-pool N      connections to PostgreSQL kept open at most (default 8)\n"
         "  --battle-clock-rate N  matches' clocks run N times as fast as the wall clock (default 1)\n"
         "  --config FILE       settings file of 'key = value' lines with the keys above, without \"--\"\n"
         "                      (default $XDG_CONFIG_HOME/triad/triad-server.conf, read if it exists)\n"
         "  --help              this text\n";
}

SettingsOutcome parseSettings(const std::vector<std::string>& args, const Environment& environment) {
  Values flags;
  std::optional<fs::path> configFlag;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help") return SettingsOutcome{std::nullopt, true, ""};
    const std::string key = arg.rfind("--", 0) == 0 ? arg.substr(2) : "";
    if (key != "config" && !isKey(key)) return failure("unknown option '" + arg + "'");
    if (i + 1 == args.size()) return failure(arg + " needs a value");
    const std::string value = args[++i];
    if (key == "config") configFlag = value;
    else flags[key] = value;
  }

  Values values;
  const fs::path configFile = configFlag.value_or(defaultConfigFile(environment));
  std::error_code ignored;
  if (configFlag || (!configFile.empty() && fs::exists(configFile, ignored))) {
    if (std::string error = readConfigFile(configFile, values); !error.empty()) return failure(error);
  }
  for (const auto& [key, value] : flags) values[key] = value;

  Settings settings;
  settings.dataDir = defaultDataDir(environment);
  settings.contentDir = TRIAD_DEFAULT_CONTENT_DIR;
  for (const auto& [key, value] : values) {
    if (value.empty()) return failure(key + ": empty value");
  }
  if (auto it = values.find("listen"); it != values.end() && !parseListen(it->second, settings)) {
    return failure("listen: expected HOST:PORT with a port from 0 to 65535, got '" + it->second + "'");
  }
  if (auto it = values.find("data"); it != values.end()) settings.dataDir = it->second;
  if (auto it = values.find("content"); it != values.end()) settings.contentDir = it->second;
  if (auto it = values.find("client-version"); it != values.end()) settings.clientVersion = it->second;
  if (auto it = values.find("reset-proof"); it != values.end()) settings.resetProofText = it->second;
  for (const auto& [key, target] : {std::pair{"proof-window", &settings.proofWindowSeconds},
                                    std::pair{"session-lifetime", &settings.sessionLifetimeSeconds}}) {
    const auto it = values.find(key);
    if (it == values.end()) continue;
    const std::optional<long long> seconds = parseSeconds(it->second);
    if (!seconds) return failure(std::string(key) + ": expected a whole number of seconds above 0, got '" + it->second + "'");
    *target = *seconds;
  }
  if (auto it = values.find("secret"); it != values.end()) settings.secretFile = it->second;
  if (auto it = values.find("store"); it != values.end()) {
    // The address is not repeated: it may hold a password.
    if (!store::isPostgresAddress(it->second)) return failure("store: expected a postgresql:// address");
    settings.store = it->second;
  }
  if (auto it = values.find("store-pool"); it != values.end()) {
    const std::optional<long long> pool = parseCount(it->second, 10'000);
    if (!pool) return failure("store-pool: expected a whole number from 1 to 10000, got '" + it->second + "'");
    settings.storePool = *pool;
  }
  if (auto it = values.find("battle-clock-rate"); it != values.end()) {
    const std::optional<long long> rate = parseCount(it->second, kMostClockRate);
    if (!rate) return failure("battle-clock-rate: expected a whole number from 1 to 1000, got '" + it->second + "'");
    settings.battleClockRate = *rate;
  }
  if (auto it = values.find("max-picture-bytes"); it != values.end()) {
    const std::optional<long long> bytes = parseCount(it->second, kMostPictureCount);
    if (!bytes) return failure("max-picture-bytes: expected a whole number from 1 to 1073741824, got '" + it->second + "'");
    settings.pictureUploads.maxBytes = static_cast<std::size_t>(*bytes);
  }
  if (auto it = values.find("max-picture-pixels"); it != values.end()) {
    const std::optional<long long> pixels = parseCount(it->second, kMostPictureCount);
    if (!pixels) return failure("max-picture-pixels: expected a whole number from 1 to 1073741824, got '" + it->second + "'");
    settings.pictureUploads.maxPixels = *pixels;
  }
  if (std::string error = parseHttpSettings(values, settings.http); !error.empty()) return failure(error);
  if (settings.dataDir.empty()) return failure("no data directory: HOME is not set; pass --data DIR");
  if (settings.secretFile.empty()) settings.secretFile = settings.dataDir / "secret.key";
  return SettingsOutcome{settings, false, ""};
}

}  // namespace server
