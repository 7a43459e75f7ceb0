#include "singletons/SoundManager.h"

#include "data/ClientFileCheck.h"
#include "data/Download.h"
#include "data/LoadProblems.h"
#include "data/ServiceContext.h"
#include "singletons/FileManager.h"

SoundManager::SoundManager(ServiceContext& context, QObject* parent) : QObject(parent), _context(context) {}

void SoundManager::loadAudios(const wire::Json& audios) {
  if (!audios.is_object()) return;
  for (const auto& [key, entry] : audios.items()) {
    const QString name = QString::fromStdString(key);
    const QString path = _context.files.getAudioPath(name);
    if (cachedCopyServes(path, entry)) {
      _context.files.addFileLoaded();
    } else {
      update(name, path, entryHash(entry));
    }
  }
}

void SoundManager::update(const QString& name, const QString& path, const QString& hash) {
  const QString extension = name.startsWith(QLatin1String("sfx_")) ? QStringLiteral(".wav") : QStringLiteral(".ogg");
  Download::start(_context.requests, _context.url("/get/client_audio/" + name + extension), path, hash, this,
                  [this, name](bool committed) { request_response_audio(name, committed); });
}

void SoundManager::request_response_audio(const QString& name, bool committed) {
  if (committed) {
    _context.files.addFileLoaded();
  } else {
    _context.problems.report(QStringLiteral("The client sound \"%1\" could not be downloaded.").arg(name));
  }
}
