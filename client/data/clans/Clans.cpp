#include "data/clans/Clans.h"

#include "data/PictureSync.h"
#include "singletons/FileManager.h"

Clans::Clans(ServiceContext& context, QObject* parent) : QObject(parent), _context(context) {}

void Clans::loadClanpics(const QString& digest) {
  syncPicture(_context, this, {"/get/clan/default_clanpic.png", _context.files.getClanpicPath(), "default clan picture"},
              digest, default_clanpic, _updating, false);
}

void Clans::reset() {
  default_clanpic = QImage();
  _updating.reset();
}
