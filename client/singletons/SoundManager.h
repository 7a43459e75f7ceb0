#pragma once
// The client sounds the server names in the digest table ("audios"), kept in "audios/":
// "sfx_" effects as WAV, music as Ogg Vorbis.
#include <QObject>
#include <QString>

#include "wire/Json.h"

struct ServiceContext;

class SoundManager : public QObject {
  Q_OBJECT
 public:
  explicit SoundManager(ServiceContext& context, QObject* parent = nullptr);

  // Counts every usable cached sound and downloads the others, in the table's order.
  void loadAudios(const wire::Json& audios);
  // Queues the download of one sound, checked against hash.
  void update(const QString& name, const QString& path, const QString& hash);
  void request_response_audio(const QString& name, bool committed);

 private:
  ServiceContext& _context;
};
