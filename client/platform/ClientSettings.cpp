/*
 * Builds the client's settings in layers: built-in defaults, then an INI file, then the command
 * line. load() reads each value through text(), which also stores the default of a missing key,
 * and replaces a value that fails its check with the default, logging a warning. Such a
 * replacement stays in memory, so the file keeps what the operator wrote. A base URL from the
 * command line is applied last, after the file has been synced, and is not stored either.
 */
#include "platform/ClientSettings.h"

#include <QDebug>
#include <QDir>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>

#include <iterator>
#include <optional>

namespace {

constexpr int kVersionLength = 5;
constexpr int kResetProofLength = 4;

// Takes the argument right after the first occurrence of name. An absent name gives nothing
// silently, while a name at the end or before an empty argument is warned about; either way the
// caller keeps the value it had.
std::optional<QString> argumentValue(const QStringList& arguments, const QString& name) {
  const qsizetype at = arguments.indexOf(name);
  if (at < 0) return std::nullopt;
  if (at + 1 >= arguments.size() || arguments.at(at + 1).isEmpty()) {
    qWarning().noquote() << name << "needs a value; ignored";
    return std::nullopt;
  }
  return arguments.at(at + 1);
}

// With "--settings" the named file is used alone; the one in the configuration directory is then
// neither read nor written.
QString settingsPath(const QStringList& arguments) {
  if (const auto path = argumentValue(arguments, QStringLiteral("--settings"))) return *path;
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath("triad.conf");
}

// A URL that already ends in a slash comes back unchanged, so the slash is not doubled.
QString withTrailingSlash(QString url) {
  if (!url.endsWith(u'/')) url += u'/';
  return url;
}

// Reads one key, writing the default back when the key is missing.
QString text(QSettings& file, const QString& key, const QString& fallback) {
  // contains() tells a missing key from one that is present but empty. An empty value is returned
  // as it is, which is why load() tests some keys for emptiness itself.
  if (!file.contains(key)) {
    file.setValue(key, fallback);
    return fallback;
  }
  return file.value(key).toString();
}

int positiveWhole(QSettings& file, const QString& key, int fallback) {
  bool ok = false;
  // The fallback goes through text() as a string, so a missing key is written and parsed like any
  // other. "30" gives 30; "0", "-5", "2.5" and a number too large for int give the fallback.
  const int value = text(file, key, QString::number(fallback)).toInt(&ok);
  if (ok && value > 0) return value;
  qWarning().noquote() << key << "must be a whole number above 0; using" << fallback;
  return fallback;
}

struct WordKey {
  const char* key;
  QString CacheWords::*member;
};

// Binds each key to the member it fills, so readWords() needs one loop. A member without an entry
// here would stay empty in the words read from the file and escape the check for duplicates.
constexpr WordKey kWordKeys[] = {
    {"Cache/character", &CacheWords::character},
    {"Cache/skill", &CacheWords::skill},
    {"Cache/rank", &CacheWords::rank},
    {"Cache/title", &CacheWords::title},
    {"Cache/tag", &CacheWords::tag},
    {"Cache/class", &CacheWords::klass},
    {"Cache/manualItem", &CacheWords::manualItem},
    {"Cache/renderBackground", &CacheWords::renderBackground},
    {"Cache/mission", &CacheWords::mission},
    {"Cache/options", &CacheWords::options},
    {"Cache/remember", &CacheWords::remember},
    {"Cache/groupTeams", &CacheWords::groupTeams},
};

// Two kinds sharing a word would share passwords, and two stored records sharing one would
// overwrite each other's file: such a set is refused whole.
CacheWords readWords(QSettings& file, const CacheWords& defaults) {
  CacheWords words;
  QSet<QString> seen;
  // All keys are read before the check, so each missing one is written back even when the set is
  // refused.
  for (const WordKey& entry : kWordKeys) {
    const QString word = text(file, entry.key, defaults.*entry.member);
    words.*entry.member = word;
    seen.insert(word);
  }
  // The set drops duplicates: with two equal words the twelve keys leave eleven entries and the
  // sizes differ. One empty word still counts as distinct, hence the separate test.
  if (seen.size() == static_cast<qsizetype>(std::size(kWordKeys)) && !seen.contains(QString())) return words;
  qWarning() << "The Cache words must be distinct and not empty; using the defaults";
  return defaults;
}

}  // namespace

ClientSettings ClientSettings::defaults() {
  return ClientSettings{
      .baseUrl = QStringLiteral("http://127.0.0.1:8470/"),
      .version = QStringLiteral("1.0.0"),
      .requestTimeoutSeconds = 30,
      .recordFetchAttempts = 3,
      .forumUrl = QStringLiteral("https://community.triad.example/forum/"),
      .discordUrl = QStringLiteral("https://community.triad.example/chat/invite/triad"),
      .lobbyDiscordUrl = QStringLiteral("https://community.triad.example/chat/invite/lobby"),
      .resetProofText = QStringLiteral("rset"),
      .cacheWords = CacheWords{.character = "chars",
                               .skill = "skill",
                               .rank = "ranks",
                               .title = "title",
                               .tag = "tagsw",
                               .klass = "class",
                               .manualItem = "manual",
                               .renderBackground = "rbgs",
                               .mission = "miss",
                               .options = "optio",
                               .remember = "remem",
                               .groupTeams = "grupo"},
      .teamFileWord = QStringLiteral("trio"),
      .maxPictureBytes = 524288,
      .maxPicturePixels = 16777216,
  };
}

ClientSettings ClientSettings::load(const QStringList& arguments) {
  const ClientSettings fallback = defaults();
  QSettings file(settingsPath(arguments), QSettings::IniFormat);
  ClientSettings settings;

  settings.baseUrl = text(file, "Server/baseUrl", fallback.baseUrl);
  if (settings.baseUrl.isEmpty()) {
    qWarning() << "Server/baseUrl is empty; using" << fallback.baseUrl;
    settings.baseUrl = fallback.baseUrl;
  }
  settings.version = text(file, "Server/version", fallback.version);
  if (settings.version.size() != kVersionLength) {
    qWarning().noquote() << "Server/version must be exactly" << kVersionLength << "characters; using"
                         << fallback.version;
    settings.version = fallback.version;
  }
  settings.requestTimeoutSeconds = positiveWhole(file, "Requests/timeoutSeconds", fallback.requestTimeoutSeconds);
  settings.recordFetchAttempts = positiveWhole(file, "Catalog/recordFetchAttempts", fallback.recordFetchAttempts);
  settings.forumUrl = text(file, "Frame/forumUrl", fallback.forumUrl);
  settings.discordUrl = text(file, "Frame/discordUrl", fallback.discordUrl);
  settings.lobbyDiscordUrl = text(file, "Lobby/discordUrl", fallback.lobbyDiscordUrl);
  settings.resetProofText = text(file, "Account/resetProofText", fallback.resetProofText);
  if (settings.resetProofText.size() != kResetProofLength) {
    qWarning().noquote() << "Account/resetProofText must be exactly" << kResetProofLength << "characters; using"
                         << fallback.resetProofText;
    settings.resetProofText = fallback.resetProofText;
  }
  settings.cacheWords = readWords(file, fallback.cacheWords);
  settings.teamFileWord = text(file, "TeamGroups/fileWord", fallback.teamFileWord);
  if (settings.teamFileWord.isEmpty()) {
    qWarning() << "TeamGroups/fileWord is empty; using the default";
    settings.teamFileWord = fallback.teamFileWord;
  }
  settings.maxPictureBytes = positiveWhole(file, "Uploads/maxPictureBytes", fallback.maxPictureBytes);
  settings.maxPicturePixels = positiveWhole(file, "Uploads/maxPicturePixels", fallback.maxPicturePixels);
  // Writes the defaults added above to disk now rather than when file is destroyed.
  file.sync();

  if (const auto url = argumentValue(arguments, QStringLiteral("--base-url"))) settings.baseUrl = *url;
  settings.baseUrl = withTrailingSlash(settings.baseUrl);
  return settings;
}
