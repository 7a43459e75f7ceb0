#include "data/users/Users.h"

#include "data/PictureSync.h"
#include "singletons/FileManager.h"
#include "singletons/LoggedUser.h"

Users::Users(ServiceContext& context, Links links, QObject* parent)
    : QObject(parent), _context(context), _links(links) {}

void Users::loadUserpics(const QString& digest) {
  syncPicture(_context, this, {"/get/user/default_userpic.png", _context.files.getUserpicPath(), "default user picture"},
              digest, default_userpic, _updating, false);
}

void Users::reset() {
  default_userpic = QImage();
  _updating.reset();
}

wire::Json Users::skValue() const { return _links.session.skValue(); }
