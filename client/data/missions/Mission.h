#pragma once
// A mission: goals, rewards (a character to unlock or a title), the missions and level it
// requires, and a picture of its own.
#include "platform/LazyImage.h"
#include <QStringList>

#include "data/CatalogRecord.h"

class Missions;

class Mission : public CatalogRecord {
  Q_OBJECT
 public:
  using Service = Missions;
  Mission(Missions& missions, qint64 position);

  QString getName(const QString& language = QStringLiteral("en")) const;
  QString getDescription(const QString& language = QStringLiteral("en")) const;
  wire::Json getGoals() const;    // [] when null
  wire::Json getRewards() const;  // [] when null
  static QString getGoalDescription(const wire::Json& goal, const QString& language = QStringLiteral("en"));
  static qint64 getGoalAmount(const wire::Json& goal);
  QStringList getRequiredMissions() const;
  qint64 getLocation() const;
  qint64 getRequiredLevel() const;
  // The name of the rank that goes with the required level (levels 1-3 rank 1, 4-8 rank 2, ...).
  QString getRequiredRank(const QString& language = QStringLiteral("en")) const;
  qint64 getPosition() const;  // the id when absent
  bool hasImage() const;

  LazyImage missionpic;  // null until loaded

  // Picture replies.
  void _request_missionpic_hash(const QString& reply);
  void _missionpic_downloaded(bool committed);

 protected:
  // Loads the picture and marks the characters the mission unlocks.
  void makeLinks() override;

 private:
  void loadMissionpic(const QString& pichash);
  void missionpicArrived();
  QString missionpicPath() const;

  Missions& _missions;
  QString _cachedDigest;  // of the cached picture file as this start-up found it ("" for none)
};
