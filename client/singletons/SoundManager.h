#pragma once
// The client sounds the server names in the digest table ("audios"), kept in "audios/".
// Plays them from there on the mixer: music ("login_theme", "main_theme", "match_theme")
// loops on the "Music" bus, interface sounds play once on "Sfx".
#include <QObject>
#include <QString>

#include "wire/Json.h"

class AudioMixer;
class SoundPlayer;
struct ServiceContext;

class SoundManager : public QObject {
  Q_OBJECT
 public:
  SoundManager(ServiceContext& context, AudioMixer& mixer, QObject* parent = nullptr);

  // The one rule of the sound kinds: a name beginning "sfx_" is an interface effect, a WAV
  // file; any other is music, an Ogg Vorbis file.
  static bool isInterfaceSound(const QString& name) { return name.startsWith(QLatin1String("sfx_")); }
  // ".wav" or ".ogg", as the download path and the cached file end.
  static QString fileExtension(const QString& name);

  // Counts every usable cached sound and downloads the others, in the table's order.
  void loadAudios(const wire::Json& audios);
  // Queues the download of one sound, checked against hash.
  void update(const QString& name, const QString& path, const QString& hash);
  void request_response_audio(const QString& name, bool committed);

  // A player on the mixer for a screen's own sound node, deleted with its owner.
  SoundPlayer* newPlayer(QObject* owner);
  // Puts the cached client sound on the player, on its bus and looping when it is music, and
  // plays it from the start. A sound missing from the cache or unreadable plays nothing: false.
  bool play(SoundPlayer& player, const QString& name);

 private:
  ServiceContext& _context;
  AudioMixer& _mixer;
};
