#pragma once
// One file download that remembers what it is for: the request layer hands back only
// whether the file was replaced. It lives as a child of its owner, so a reply for an owner
// that is gone is passed over.
#include <QObject>
#include <QString>

#include <functional>

class Requests;

class Download : public QObject {
  Q_OBJECT
 public:
  using Finished = std::function<void(bool committed)>;

  // The file at path is replaced only on a success status and, when md5 is given, matching bytes.
  static void start(Requests& requests, const QString& url, const QString& path, const QString& md5, QObject* owner,
                    Finished finished);

 private:
  Download(Finished finished, QObject* owner);
  void finished(bool committed);

  Finished _finished;
};
