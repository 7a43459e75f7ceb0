#pragma once
// The one owner of every global service: created together at start-up, destroyed together at
// quit (in the reverse order), reachable from anywhere through services(). A test creates and
// destroys the whole set as it likes.
#include <QString>

#include <memory>
#include <vector>

#include "data/LoadProblems.h"
#include "data/ServiceContext.h"
#include "platform/ClientSettings.h"

class Assets;
class AudioMixer;
class BattleManager;
class CatalogService;
class Characters;
class Classes;
class Clans;
class FileManager;
class FrameClock;
class LoggedUser;
class ManualItems;
class Missions;
class OptionsStore;
class ParseText;
class Ranks;
class RenderBackgrounds;
class Requests;
class Server;
class Skills;
class SoundManager;
class Tags;
class Titles;
class Users;

class GlobalServices {
 public:
  // dataDir: the per-user data directory the cache lives in.
  GlobalServices(const ClientSettings& settings, const QString& dataDir);
  ~GlobalServices();
  GlobalServices(const GlobalServices&) = delete;
  GlobalServices& operator=(const GlobalServices&) = delete;

  const ClientSettings& settings() const { return _settings; }
  FrameClock& frameClock() const { return *_frameClock; }
  AudioMixer& audioMixer() const { return *_audioMixer; }
  Server& server() const { return *_server; }
  Requests& requests() const { return *_requests; }
  FileManager& fileManager() const { return *_fileManager; }
  OptionsStore& optionsStore() const { return *_optionsStore; }
  Assets& assets() const { return *_assets; }
  SoundManager& soundManager() const { return *_soundManager; }
  Characters& characters() const { return *_characters; }
  Skills& skills() const { return *_skills; }
  Ranks& ranks() const { return *_ranks; }
  Titles& titles() const { return *_titles; }
  Tags& tags() const { return *_tags; }
  Classes& classes() const { return *_classes; }
  ManualItems& manualItems() const { return *_manualItems; }
  Missions& missions() const { return *_missions; }
  RenderBackgrounds& renderBackgrounds() const { return *_renderBackgrounds; }
  Users& users() const { return *_users; }
  Clans& clans() const { return *_clans; }
  LoggedUser& loggedUser() const { return *_loggedUser; }
  BattleManager& battleManager() const { return *_battleManager; }
  ParseText& parseText() const { return *_parseText; }
  LoadProblems& loadProblems() { return _loadProblems; }

  // The nine catalog services in the order the start-up loads their records: characters
  // first, since missions name them as rewards and skills join their owners.
  const std::vector<CatalogService*>& catalogs() const { return _catalogs; }

  // Puts every store, picture, pending list and loading counter back to where a start-up
  // begins, so the loading screen can run it again.
  void resetStartup();

 private:
  ClientSettings _settings;
  LoadProblems _loadProblems;
  std::unique_ptr<FrameClock> _frameClock;
  std::unique_ptr<AudioMixer> _audioMixer;
  std::unique_ptr<Server> _server;
  std::unique_ptr<Requests> _requests;
  std::unique_ptr<FileManager> _fileManager;
  std::unique_ptr<OptionsStore> _optionsStore;
  std::unique_ptr<ServiceContext> _context;
  std::unique_ptr<Assets> _assets;
  std::unique_ptr<SoundManager> _soundManager;
  std::unique_ptr<Characters> _characters;
  std::unique_ptr<Skills> _skills;
  std::unique_ptr<Ranks> _ranks;
  std::unique_ptr<Titles> _titles;
  std::unique_ptr<Tags> _tags;
  std::unique_ptr<Classes> _classes;
  std::unique_ptr<ManualItems> _manualItems;
  std::unique_ptr<Missions> _missions;
  std::unique_ptr<RenderBackgrounds> _renderBackgrounds;
  std::unique_ptr<Users> _users;
  std::unique_ptr<Clans> _clans;
  std::unique_ptr<LoggedUser> _loggedUser;
  std::unique_ptr<BattleManager> _battleManager;
  std::unique_ptr<ParseText> _parseText;
  std::vector<CatalogService*> _catalogs;
};

// The set alive now; only valid between the construction and destruction of a GlobalServices.
GlobalServices& services();
