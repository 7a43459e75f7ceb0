#pragma once
// The client sounds the server names in the digest table ("audios"), kept in "audios/":
// "sfx_" effects as WAV, music as Ogg Vorbis. Plays them from there on the mixer: music
// ("login_theme", "main_theme", "match_theme") loops on the "Music" bus, "sfx_" interface
// sounds play once on "Sfx".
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
