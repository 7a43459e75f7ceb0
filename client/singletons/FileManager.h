#pragma once
// Every file the client keeps in its per-user data directory: the encrypted record cache,
// atlases, mission and default pictures, client pictures and sounds, temporary videos, and
// the three stored records. Also the start-up's loading counters.
#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

#include "platform/ClientSettings.h"
#include "platform/audio/SoundStream.h"
#include "wire/Json.h"
#include "wire/RecordKind.h"

class LoadingProgressBar;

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
  QString readCharactersFacepicsHash() const { return md5OfFile(getFacepicPath()); }
  QString readCharactersRenderpicsHash() const { return md5OfFile(getRenderpicPath()); }
  QString readCharactersTRFacepicsHash() const { return md5OfFile(getTRFacepicPath()); }
  QString readCharactersTRRenderpicsHash() const { return md5OfFile(getTRRenderpicPath()); }
  QString readCharactersRenderBackgroundpicsHash() const { return md5OfFile(getRenderBackgroundpicPath()); }
  QString readSkillsSkillpicsHash() const { return md5OfFile(getSkillpicPath()); }
  QString readSkillsEffectpicsHash() const { return md5OfFile(getEffectpicPath()); }
  QString readRankpicsHash() const { return md5OfFile(getRankpicPath()); }
  QString readDefaultUserpicHash() const { return md5OfFile(getUserpicPath()); }
  QString readDefaultClanpicHash() const { return md5OfFile(getClanpicPath()); }
  QString readMissionMissionpicHash(qint64 mission) const { return md5OfFile(getMissionpicPath(mission)); }
  QString getAssetMD5(const QString& name) const { return md5OfFile(getAssetPath(name)); }
  QString getAudioMD5(const QString& name) const { return md5OfFile(getAudioPath(name)); }
  static QString md5OfFile(const QString& path);
  static bool fileExists(const QString& path);

  // Record cache: the decrypted JSON text, nothing when the file is missing or unreadable.
  std::optional<QString> readDataFile(wire::RecordKind kind, qint64 id) const;
  bool saveDataFile(wire::RecordKind kind, qint64 id, const QString& json) const;
  std::optional<QString> readCharacterDataFile(qint64 id) const { return readDataFile(wire::RecordKind::Character, id); }
  std::optional<QString> readSkillDataFile(qint64 id) const { return readDataFile(wire::RecordKind::Skill, id); }
  std::optional<QString> readRankDataFile(qint64 id) const { return readDataFile(wire::RecordKind::Rank, id); }
  std::optional<QString> readTitleDataFile(qint64 id) const { return readDataFile(wire::RecordKind::Title, id); }
  std::optional<QString> readTagDataFile(qint64 id) const { return readDataFile(wire::RecordKind::Tag, id); }
  std::optional<QString> readClassDataFile(qint64 id) const { return readDataFile(wire::RecordKind::Class, id); }
  std::optional<QString> readManualDataFile(qint64 id) const { return readDataFile(wire::RecordKind::ManualItem, id); }
  std::optional<QString> readRenderBackgroundsDataFile(qint64 id) const { return readDataFile(wire::RecordKind::RenderBackground, id); }
  std::optional<QString> readMissionDataFile(qint64 id) const { return readDataFile(wire::RecordKind::Mission, id); }
  bool saveCharacterDataFile(qint64 id, const QString& json) const { return saveDataFile(wire::RecordKind::Character, id, json); }
  bool saveSkillDataFile(qint64 id, const QString& json) const { return saveDataFile(wire::RecordKind::Skill, id, json); }
  bool saveRankDataFile(qint64 id, const QString& json) const { return saveDataFile(wire::RecordKind::Rank, id, json); }
  bool saveTitleDataFile(qint64 id, const QString& json) const { return saveDataFile(wire::RecordKind::Title, id, json); }
  bool saveTagDataFile(qint64 id, const QString& json) const { return saveDataFile(wire::RecordKind::Tag, id, json); }
  bool saveClassDataFile(qint64 id, const QString& json) const { return saveDataFile(wire::RecordKind::Class, id, json); }
  bool saveManualDataFile(qint64 id, const QString& json) const { return saveDataFile(wire::RecordKind::ManualItem, id, json); }
  bool saveRenderBackgroundDataFile(qint64 id, const QString& json) const { return saveDataFile(wire::RecordKind::RenderBackground, id, json); }
  bool saveMissionDataFile(qint64 id, const QString& json) const { return saveDataFile(wire::RecordKind::Mission, id, json); }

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

  // Loading counters of the start-up.
  int _totalFiles = 0;
  int filesLoaded() const { return _filesLoaded; }
  void set_filesLoaded(int value);
  void addFileLoaded() { set_filesLoaded(_filesLoaded + 1); }
  QPointer<LoadingProgressBar> progressBar;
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
  const QString& wordOf(wire::RecordKind kind) const;
  bool saveStored(const QString& word, const wire::Json& value) const;
  std::optional<wire::Json> readStored(const QString& word) const;

  QString _dataDir;
  CacheWords _words;
  int _filesLoaded = 0;
  bool _leaving = false;
};
