#pragma once
// Every mission record and its picture.
#include "data/CatalogStore.h"
#include "data/missions/Mission.h"

class Characters;
class Ranks;

class Missions : public CatalogStore<Mission> {
  Q_OBJECT
 public:
  Missions(ServiceContext& context, Characters& characters, Ranks& ranks, QObject* parent = nullptr);
  ~Missions() override;

  void loadMissions(const wire::Json& hashes) { loadRecords(hashes); }
  Mission* newMission(qint64 id, const QString& hash) { return newRecord(id, hash); }
  Mission* getMission(const wire::Json& id) const { return getRecord(id); }
  const Store& _missions() const { return records(); }

  Characters& characters() const { return _characters; }
  Ranks& ranks() const { return _ranks; }

  // The requests of a mission's picture; each reply goes to the mission while it lives.
  void fetchMissionpicHash(Mission& mission);
  void downloadMissionpic(Mission& mission, const QString& digest);

 private:
  Characters& _characters;
  Ranks& _ranks;
};
