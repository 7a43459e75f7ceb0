#pragma once
// The roster: every character record, and the face, render, alternate-form and
// render-background atlases.
#include "platform/LazyImage.h"

#include "data/CatalogStore.h"
#include "data/characters/Character.h"

class Characters : public CatalogStore<Character> {
  Q_OBJECT
 public:
  explicit Characters(ServiceContext& context, QObject* parent = nullptr);
  ~Characters() override;

  void loadCharacters(const wire::Json& hashes) { loadRecords(hashes); }
  Character* newCharacter(qint64 id, const QString& hash) { return newRecord(id, hash); }
  Character* getCharacter(const wire::Json& id) const { return getRecord(id); }
  const Store& _characters() const { return records(); }

  void loadFacepics(const QString& digest);
  void loadRenderpics(const QString& digest);
  void loadTRFacepics(const QString& digest);
  void loadTRRenderpics(const QString& digest);
  void loadRenderBackgroundpics(const QString& digest);
  void loadPictures(const wire::Json& table) override;

  // Before quitting: drops the links between characters and skills, then every record.
  void FreeAll();
  void reset() override;

  LazyImage facepics;               // 90 x 90, 12 a row, by character id
  LazyImage renderpics;             // 105 x 140, 12 a row, by character id
  LazyImage trfacepics;             // 90 x 90, by transformation number
  LazyImage trrenderpics;           // 105 x 140, by transformation number
  LazyImage render_backgroundpics;  // 90 x 90, 9 a row, by render background id
};
