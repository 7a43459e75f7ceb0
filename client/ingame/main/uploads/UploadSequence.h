#pragma once
// The uploads of one picture, sent one at a time in the order chosen: while one waits for its
// reply a newer one waits to be sent (an even newer one takes its place). The server so
// stores them in the order the replies come, and the reply to the newest upload tells what
// the server keeps; replies to uploads a newer one followed only tell what was kept meanwhile.
#include <QObject>
#include <QString>

#include <optional>

#include "wire/Json.h"

class UploadSequence : public QObject {
  Q_OBJECT
 public:
  // path: the request path, appended to the server's base address.
  explicit UploadSequence(QString path, QObject* parent = nullptr);

  // Sends body now, or once the upload under way has its reply; returns the upload's number.
  int send(wire::Json body);
  // Nothing under way and nothing waiting.
  bool idle() const { return !_underWay && !_waiting; }

 signals:
  // The reply to upload number; latest when no newer upload was chosen before it came.
  void replied(int number, const QString& reply, bool latest);

 private:
  struct Upload {
    int number;
    wire::Json body;
  };
  void start(Upload upload);
  void _on_reply(int number, const QString& reply);

  QString _path;
  int _lastNumber = 0;
  std::optional<int> _underWay;
  std::optional<Upload> _waiting;
};
