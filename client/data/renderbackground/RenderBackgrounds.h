#pragma once
// Every render background record (their pictures lie in the characters' render-background atlas).
#include "data/CatalogStore.h"
#include "data/renderbackground/RenderBackground.h"

class RenderBackgrounds : public CatalogStore<RenderBackground> {
  Q_OBJECT
 public:
  explicit RenderBackgrounds(ServiceContext& context, QObject* parent = nullptr);
  ~RenderBackgrounds() override;

  void loadRenderBackgrounds(const wire::Json& hashes) { loadRecords(hashes); }
  RenderBackground* newRenderBackground(qint64 id, const QString& hash) { return newRecord(id, hash); }
  RenderBackground* getRenderBackground(const wire::Json& id) const { return getRecord(id); }
  const Store& _RenderBackgrounds() const { return records(); }
  // Render backgrounds count toward the loaded share but do not hold the start-up back.
  bool holdsStartup() const override { return false; }
};
