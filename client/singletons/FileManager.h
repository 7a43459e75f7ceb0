#pragma once
// Every file the client keeps in its per-user data directory: the encrypted record cache,
// atlases, mission and default pictures, client pictures and sounds, temporary videos, and
// the three stored records. Also the start-up's loading counters.
#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

#include "platform/ClientSettings.h"
#include "platform/audio/SoundStream.h"
#include "wire/Json.h"
#include "wire/RecordKind.h"

class FileManager : public QObject {
  Q_OBJECT
 public:
  FileManager(QString dataDir, CacheWords words, QObject* parent = nullptr);

  const QString& dataDir() const { return _dataDir; }

  // Paths of the plain files (their directories are created on demand).
  QString getFacepicPath() const;
  QString getRenderpicPath() const;
  QString getTRFacepicPath() const;
  QString getTRRenderpicPath() const;
  QString getRenderBackgroundpicPath() const;
  QString getSkillpicPath() const;
  QString getEffectpicPath() const;
  QString getRankpicPath() const;
  QString getUserpicPath() const;
  QString getClanpicPath() const;
  QString getMissionpicPath(qint64 mission) const;
  QString getAssetPath(const QString& name) const;
  QString getAudioPath(const QString& name) const;

  // MD5 hex of those files; "" for a missing file.
  QString readMissionMissionpicHash(qint64 mission) const { return md5OfFile(getMissionpicPath(mission)); }
  QString getAssetMD5(const QString& name) const { return md5OfFile(getAssetPath(name)); }
  QString getAudioMD5(const QString& name) const { return md5OfFile(getAudioPath(name)); }
  static QString md5OfFile(const QString& path);
  static bool fileExists(const QString& path);

  // Record cache: the decrypted JSON text, nothing when the file is missing or unreadable.
  std::optional<QString> readDataFile(wire::RecordKind kind, qint64 id) const;
  bool saveDataFile(wire::RecordKind kind, qint64 id, const QString& json) const;

  // Stored records; a missing or unreadable file reads as the no-file value.
  static wire::Json default_options();
  bool saveOptions(const wire::Json& options) const;
  wire::Json readOptions() const;
  bool saveRemember(const wire::Json& value) const;
  wire::Json readRemember() const;  // {"u": "", "p": ""} without a file
  bool saveGroupTeams(const wire::Json& groups) const;
  wire::Json readGroupTeams() const;  // [] without a file

  // Temporary videos in "tempo/": the full path, nothing when the bytes could not be written.
  std::optional<QString> saveTempFile(const QString& id, const QByteArray& bytes) const;
  void startRemoveTemp() const;

  // Pictures: nothing for a missing file, a null image for one that is not a PNG.
  std::optional<QImage> loadTexturePath(const QString& path) const;
  std::optional<QImage> loadTextureAsset(const QString& name) const { return loadTexturePath(getAssetPath(name)); }
  // A client sound decoded from the cache; a null stream (saying why) when missing or unreadable.
  SoundStream loadAudioAsset(const QString& name) const { return SoundStream::fromFile(getAudioPath(name)); }

  // Loading counters of the start-up. The total is 0 until the digest table has been read,
  // then the number of files it announced; it is never negative.
  int totalFiles() const { return _totalFiles; }
  void setTotalFiles(int count);
  int filesLoaded() const { return _filesLoaded; }
  void set_filesLoaded(int value);
  void addFileLoaded() { set_filesLoaded(_filesLoaded + 1); }
  // The share of files loaded, rounded to a whole percent (halves away from zero); 0 while
  // nothing is announced.
  int loadedPercent() const;
  // The done test: true, once, when the share reaches 100; the loading screen leaves 0.6 s later.
  bool doneLoading();

 signals:
  void filesLoadedChanged(int filesLoaded);

 private:
  QString directory(const QString& name) const;
  QString recordPath(wire::RecordKind kind, qint64 id) const;
  QString recordPassword(wire::RecordKind kind, const QString& fileName) const;
  bool saveStored(const QString& word, const wire::Json& value) const;
  std::optional<wire::Json> readStored(const QString& word) const;

  QString _dataDir;
  CacheWords _words;
  mutable QSet<QString> _madeDirectories;  // made once a run; a path only names its file
  int _totalFiles = 0;
  int _filesLoaded = 0;
  bool _leaving = false;
};
