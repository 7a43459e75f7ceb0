#include "data/PictureSync.h"

#include "data/LoadProblems.h"
#include "data/PendingList.h"
#include "data/ServiceContext.h"
#include "platform/LazyImage.h"
#include "data/CacheFiles.h"
#include "data/RequestSender.h"

void syncPicture(ServiceContext& context, QObject* owner, const PictureSource& source, const QString& digest,
                 LazyImage& picture, PendingList& pending, bool addsPending) {
  if (addsPending) pending.add();
  CacheFiles& files = context.files;
  if (CacheFiles::fileExists(source.path) && CacheFiles::md5OfFile(source.path) == digest) {
    picture.setFile(source.path);
    files.addFileLoaded();
    pending.remove();
    return;
  }
  context.requests.server_download(context.url(source.urlPath), source.path, digest, owner,
                                   [&context, source, &picture, &pending](bool committed) {
                                     pending.remove();
                                     if (!committed) {
                                       context.problems.report(
                                           QStringLiteral("The %1 could not be downloaded.").arg(source.label));
                                       return;
                                     }
                                     picture.setFile(source.path);
                                     context.files.addFileLoaded();
                                   });
}
