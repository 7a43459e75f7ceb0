/*
 * Numbers the uploads and holds at most one under way and one waiting; a replaced upload keeps its
 * number but is never sent and never emits replied().
 */
#include "ingame/main/uploads/UploadSequence.h"

#include "singletons/GlobalServices.h"
#include "singletons/Requests.h"
#include "singletons/Server.h"

UploadSequence::UploadSequence(QString path, QObject* parent) : QObject(parent), _path(std::move(path)) {}

int UploadSequence::send(wire::Json body) {
  Upload upload{++_lastNumber, std::move(body)};
  if (_underWay) {
    _waiting = std::move(upload);
  } else {
    start(std::move(upload));
  }
  return _lastNumber;
}

void UploadSequence::start(Upload upload) {
  _underWay = upload.number;
  services().requests().server_request(services().server().baseUrl + _path, upload.body, this,
                                       [this, number = upload.number](const QString& reply) { _on_reply(number, reply); });
}

void UploadSequence::_on_reply(int number, const QString& reply) {
  _underWay.reset();
  if (_waiting) {
    Upload next = std::move(*_waiting);
    _waiting.reset();
    // Started before the signal goes out, so listeners already find idle() false if another upload
    // followed.
    start(std::move(next));
  }
  emit replied(number, reply, number == _lastNumber);
}
