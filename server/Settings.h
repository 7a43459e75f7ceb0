#pragma once
// The process settings: flags, an optional config file under them, and the defaults.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "server/api/HttpSettings.h"
#include "server/core/pictures/PictureUpload.h"

namespace server {

struct Settings {
  std::string host = "127.0.0.1";
  int port = 8470;
  std::filesystem::path dataDir;
  std::filesystem::path contentDir;
  // The version text the client mixes into its log-in proofs; must equal its Server/version.
  std::string clientVersion = "1.0.0";
  // The word the client's account reset digest starts from; must equal its Account/resetProofText.
  std::string resetProofText = "rset";
  // How far the time of a log-in or registration may lie from the server's, in seconds.
  long long proofWindowSeconds = 300;
  // How long a session key lives after its last use, in seconds.
  long long sessionLifetimeSeconds = 7 * 24 * 60 * 60;
  // The server's secret key; empty: "secret.key" in the data directory.
  std::filesystem::path secretFile;
  // The store: empty for the SQLite file in the data directory, or a postgresql:// address
  // of the database that several processes share.
  std::string store;
  // Connections to PostgreSQL the process keeps open at most.
  long long storePool = 8;
  // How many times as fast as the wall clock the matches' clocks run (turns, stalls), from
  // the server's start; 1 but for trying out long waits quickly.
  long long battleClockRate = 1;
  // The most an uploaded picture may hold, in bytes and in pixels.
  pictures::UploadLimits pictureUploads;
  // The HTTP engine's threads, deadlines and limits.
  api::HttpSettings http;
};

// The parts of the environment the defaults are made of; empty when unset.
struct Environment {
  std::string home;
  std::string xdgDataHome;
  std::string xdgConfigHome;

  static Environment current();
};

// What the command line asks for: settings to run with, the usage text, or an error to
// report (exit code 2).
struct SettingsOutcome {
  std::optional<Settings> settings;
  bool helpAsked = false;
  std::string error;
};

// args excludes the program name.
SettingsOutcome parseSettings(const std::vector<std::string>& args, const Environment& environment);

std::string usageText();

}  // namespace server
