#pragma once
// Brings one picture atlas or default picture up to date with its digest and loads it.
#include <QObject>
#include <QString>

class LazyImage;
class PendingList;
struct ServiceContext;

struct PictureSource {
  QString urlPath;  // after the base URL
  QString path;     // the cached file
  QString label;    // what the picture is, for the start-up's report
};

// A cached file with the digest is taken at once (decoded on first use); otherwise it is downloaded (and checked
// against the digest) first. Either way the pending list holds an element until the picture
// is in; the atlas loaders add that element themselves (addsPending), the default pictures
// use their service's starting one. A failed download is reported and not counted.
void syncPicture(ServiceContext& context, QObject* owner, const PictureSource& source, const QString& digest,
                 LazyImage& picture, PendingList& pending, bool addsPending);
