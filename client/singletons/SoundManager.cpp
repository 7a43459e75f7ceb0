/*
 * Fetches the sounds the server lists into the local cache and plays them from there. loadAudios
 * gives checkClientFiles a path lookup and update as its callback; the end of a download reaches
 * request_response_audio, which counts the file or reports a problem. play reads the cached sound
 * by the same name, and isInterfaceSound decides extension, bus and looping alike.
 */
#include "singletons/SoundManager.h"

#include "data/ClientFileCheck.h"
#include "data/LoadProblems.h"
#include "data/ServiceContext.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/SoundPlayer.h"
#include "singletons/FileManager.h"
#include "singletons/Requests.h"

SoundManager::SoundManager(ServiceContext& context, AudioMixer& mixer, QObject* parent)
    : QObject(parent), _context(context), _mixer(mixer) {}

void SoundManager::loadAudios(const wire::Json& audios) {
  checkClientFiles(
      audios, _context.files, [this](const QString& name) { return _context.files.getAudioPath(name); },
      [this](const QString& name, const QString& path, const QString& hash) { update(name, path, hash); });
}

QString SoundManager::fileExtension(const QString& name) {
  return isInterfaceSound(name) ? QStringLiteral(".wav") : QStringLiteral(".ogg");
}

void SoundManager::update(const QString& name, const QString& path, const QString& hash) {
  // "sfx_mouse_click" asks for sfx_mouse_click.wav, "main_theme" for main_theme.ogg. The callback
  // holds its own copy of name, because the reference may be gone when the download ends.
  _context.requests.server_download(_context.url("/get/client_audio/" + name + fileExtension(name)), path, hash, this,
                                    [this, name](bool committed) { request_response_audio(name, committed); });
}

void SoundManager::request_response_audio(const QString& name, bool committed) {
  if (committed) {
    _context.files.addFileLoaded();
  } else {
    _context.problems.report(QStringLiteral("The client sound \"%1\" could not be downloaded.").arg(name));
  }
}

SoundPlayer* SoundManager::newPlayer(QObject* owner) { return new SoundPlayer(_mixer, owner); }

bool SoundManager::play(SoundPlayer& player, const QString& name) {
  const SoundStream stream = _context.files.loadAudioAsset(name);
  const bool music = !isInterfaceSound(name);
  player.setStream(stream);
  // Bus and loop are set at every play, since one player may be given music first and an effect
  // later.
  player.setBus(music ? AudioBusId::Music : AudioBusId::Sfx);
  player.setLoop(music);
  // Returning here keeps a failed load from opening the output.
  if (stream.isNull()) return false;
  // The output opens with the first sound; without a device the mix runs silently.
  if (!_mixer.running()) _mixer.start();
  player.play();
  return true;
}
