#include "data/CatalogService.h"

CatalogService::CatalogService(ServiceContext& context, wire::RecordKind kind, QObject* parent)
    : QObject(parent), _context(context), _kind(kind) {}

void CatalogService::reset() {
  clearRecords();
  _updating.reset();
}
