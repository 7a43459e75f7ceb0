/*
 * Takes the cached file when its digest matches, and otherwise downloads it. Both paths give back
 * one pending element, whether the picture came in or not. The context, picture and pending list
 * are held by reference, so they must outlive the callbacks.
 */
#include "data/PictureSync.h"

#include "data/CacheFiles.h"
#include "data/LoadProblems.h"
#include "data/PendingList.h"
#include "data/RequestSender.h"
#include "data/ServiceContext.h"
#include "platform/LazyImage.h"

void syncPicture(ServiceContext& context, QObject* owner, const PictureSource& source, const QString& digest,
                 LazyImage& picture, PendingList& pending, bool addsPending) {
  // Added before the digest check starts, so the list can't run empty while the check is under
  // way.
  if (addsPending) pending.add();
  context.files.checkDigest(source.path, [&context, owner, source, digest, &picture, &pending](const QString& cached) {
    // An empty cached digest is no match even when the wanted one is empty too, so that case goes
    // on to the download.
    if (!cached.isEmpty() && cached == digest) {
      picture.setFile(source.path);
      context.files.addFileLoaded();
      pending.remove();
      return;
    }
    context.requests.server_download(context.url(source.urlPath), source.path, digest, owner,
                                     [&context, source, &picture, &pending](bool committed) {
                                       // A failed download gives up its element as well, or the
                                       // list would never become empty.
                                       pending.remove();
                                       if (!committed) {
                                         context.problems.report(
                                             QStringLiteral("The %1 could not be downloaded.").arg(source.label));
                                         return;
                                       }
                                       picture.setFile(source.path);
                                       context.files.addFileLoaded();
                                     });
  });
}
