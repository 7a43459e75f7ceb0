#include "data/users/Users.h"

#include "data/PictureSync.h"
#include "data/ServiceContext.h"
#include "singletons/FileManager.h"

Users::Users(ServiceContext& context, QObject* parent) : QObject(parent), _context(context) {}

void Users::loadUserpics(const QString& digest) {
  syncPicture(_context, this, {"/get/user/default_userpic.png", _context.files.getUserpicPath(), "default user picture"},
              digest, default_userpic, _updating, false);
}

void Users::reset() {
  default_userpic = QImage();
  _updating.reset();
}
