/*
 * Builds the client's services in dependency order, handing each one references to those it needs,
 * and publishes the whole set through one file-level pointer that services() dereferences. The
 * constructor sets that pointer last and the destructor clears it before any member goes, so code
 * that runs while a service is being constructed or destroyed must not go through services().
 * resetStartup() empties the existing objects in place instead of rebuilding them, so the
 * references they hold to each other stay valid.
 */
#include "singletons/GlobalServices.h"

#include <QtGlobal>

#include "data/characters/Characters.h"
#include "data/clans/Clans.h"
#include "data/classes/Classes.h"
#include "data/manual/ManualItem.h"
#include "data/manual/ManualItems.h"
#include "data/missions/Missions.h"
#include "data/options/OptionsStore.h"
#include "data/ranks/Ranks.h"
#include "data/renderbackground/RenderBackgrounds.h"
#include "data/skills/Skills.h"
#include "data/tags/Tags.h"
#include "data/titles/Titles.h"
#include "data/users/Users.h"
#include "platform/FrameClock.h"
#include "platform/audio/AudioMixer.h"
#include "singletons/Assets.h"
#include "singletons/BattleManager.h"
#include "singletons/FileManager.h"
#include "singletons/LoggedUser.h"
#include "singletons/ParseText.h"
#include "singletons/Requests.h"
#include "singletons/Server.h"
#include "singletons/SoundManager.h"

namespace {
GlobalServices* g_services = nullptr;
}

GlobalServices::GlobalServices(const ClientSettings& settings, const QString& dataDir) : _settings(settings) {
  Q_ASSERT(g_services == nullptr);
  _frameClock = std::make_unique<FrameClock>();
  _audioMixer = std::make_unique<AudioMixer>();
  _server = std::make_unique<Server>(settings.baseUrl, settings.version);
  _requests = std::make_unique<Requests>(*_frameClock, settings.requestTimeoutSeconds);
  _fileManager = std::make_unique<FileManager>(dataDir, settings.cacheWords);
  _optionsStore = std::make_unique<OptionsStore>(*_fileManager);
  // Dereferences the server, request layer and file manager, so it has to follow them, and
  // precedes every service that is built from the context.
  _context = std::make_unique<ServiceContext>(
      ServiceContext{_server->baseUrl, *_requests, *_fileManager, _loadProblems, settings.recordFetchAttempts});
  _assets = std::make_unique<Assets>(*_context);
  _soundManager = std::make_unique<SoundManager>(*_context, *_audioMixer);
  _characters = std::make_unique<Characters>(*_context);
  _skills = std::make_unique<Skills>(*_context, *_characters);
  _ranks = std::make_unique<Ranks>(*_context);
  _titles = std::make_unique<Titles>(*_context);
  _tags = std::make_unique<Tags>(*_context);
  _classes = std::make_unique<Classes>(*_context);
  _manualItems = std::make_unique<ManualItems>(*_context);
  _missions = std::make_unique<Missions>(*_context, *_characters, *_ranks);
  _renderBackgrounds = std::make_unique<RenderBackgrounds>(*_context);
  // Borrowed pointers; the unique_ptr members keep the ownership. The order is the loading order,
  // not the creation order: missions stand before skills here.
  _catalogs = {_characters.get(), _missions.get(), _skills.get(),       _titles.get(),           _tags.get(),
               _ranks.get(),      _classes.get(),  _manualItems.get(), _renderBackgrounds.get()};
  // Clans and the logged-in user come before Users, whose links dereference both.
  _clans = std::make_unique<Clans>(*_context);
  _loggedUser = std::make_unique<LoggedUser>();
  _users = std::make_unique<Users>(
      *_context, Users::Links{*_clans, *_titles, *_ranks, *_characters, *_missions, *_loggedUser});
  _battleManager = std::make_unique<BattleManager>(*_loggedUser);
  // Link colours come from manual item 23, once the manual has it.
  _parseText = std::make_unique<ParseText>([manual = _manualItems.get()]() -> std::optional<QString> {
    // Runs when ParseText::load_color_table() asks, not during construction, so the item may still
    // be absent. Returning nothing then leaves the text uncoloured and makes ParseText ask again
    // at its next use.
    const ManualItem* item = manual->getManualItem(23);
    return item != nullptr ? std::optional(item->getDescription()) : std::nullopt;
  });
  g_services = this;
}

// Members go in the reverse order of their creation: the services before the request layer
// their records are callers of, the request layer before the clock it steps on.
GlobalServices::~GlobalServices() { g_services = nullptr; }

void GlobalServices::resetStartup() {
  _loadProblems.clear();
  _fileManager->setTotalFiles(0);
  _fileManager->set_filesLoaded(0);
  for (CatalogService* catalog : _catalogs) catalog->reset();
  // Users and clans are not in _catalogs, so the loop above does not reach them.
  _users->reset();
  _clans->reset();
}

GlobalServices& services() {
  Q_ASSERT(g_services != nullptr);
  return *g_services;
}
