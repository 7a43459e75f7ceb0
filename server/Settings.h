#pragma once
// The process settings: flags, an optional config file under them, and the defaults.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace server {

struct Settings {
  std::string host = "127.0.0.1";
  int port = 8470;
  std::filesystem::path dataDir;
  std::filesystem::path contentDir;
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
