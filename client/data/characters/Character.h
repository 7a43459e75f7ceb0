#pragma once
// A character of the roster.
#include <QList>
#include <QPoint>
#include <QPointer>

#include "data/CatalogRecord.h"

class Characters;
class Mission;
class Skill;

class Character : public CatalogRecord {
  Q_OBJECT
 public:
  using Service = Characters;
  Character(Characters& characters, qint64 position);

  // The service that holds the record, with its atlases.
  const Characters& characters() const { return _characters; }

  QString getName() const;
  QString getDescription(const QString& language = QStringLiteral("en")) const;
  QString getTags() const;
  // Whether the id (text or number) is one of the "|"-separated tag ids.
  bool hasTag(const wire::Json& id) const;
  qint64 getPosition() const;
  bool isPublic() const;
  bool isSecret() const;
  qint64 getDefaultRenderBG() const;
  Mission* getUnlockMission() const;
  void setUnlockMission(Mission* mission);
  QPoint getFacepicOffset() const;
  QPoint getRenderpicOffset() const;

  // The character's skills, sorted by skill id ascending.
  QList<QPointer<Skill>> baseSkills;
  // The mission whose reward unlocks the character, if any.
  QPointer<Mission> unlockMission;

 private:
  Characters& _characters;
};
