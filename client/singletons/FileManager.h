#pragma once
// Every file the client keeps in its per-user data directory: the encrypted record cache,
// atlases, mission and default pictures, client pictures and sounds, temporary videos, and
// the three stored records. Also the start-up's loading counters.
#include <QByteArray>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

#include "data/CacheFiles.h"
#include "platform/ClientSettings.h"
#include "platform/audio/SoundStream.h"
#include "wire/Json.h"
#include "wire/RecordKind.h"

class FileManager : public QObject, public CacheFiles {
  Q_OBJECT
 public:
  FileManager(QString dataDir, CacheWords words, QObject* parent = nullptr);

  const QString& dataDir() const { return _dataDir; }

  // Paths of the plain files (their directories are made on first need).
  QString getFacepicPath() const override;
  QString getRenderpicPath() const override;
  QString getTRFacepicPath() const override;
  QString getTRRenderpicPath() const override;
  QString getRenderBackgroundpicPath() const override;
  QString getSkillpicPath() const override;
  QString getEffectpicPath() const override;
  QString getRankpicPath() const override;
  QString getUserpicPath() const override;
  QString getClanpicPath() const override;
  QString getMissionpicPath(qint64 mission) const override;
  QString getAssetPath(const QString& name) const override;
  QString getAudioPath(const QString& name) const override;

  // MD5 hex of those files; "" for a missing file.
  QString readMissionMissionpicHash(qint64 mission) const { return md5OfFile(getMissionpicPath(mission)); }
  QString getAssetMD5(const QString& name) const { return md5OfFile(getAssetPath(name)); }
  QString getAudioMD5(const QString& name) const { return md5OfFile(getAudioPath(name)); }

  void checkDigest(const QString& path, std::function<void(const QString& digest)> then) override;
  // From holdDigestChecks() to runDigestChecks() digest checks wait, then run together.
  void holdDigestChecks() { _holdingChecks = true; }
  void runDigestChecks();

  std::optional<QString> readDataFile(wire::RecordKind kind, qint64 id) const override;
  std::vector<std::optional<QString>> readDataFiles(wire::RecordKind kind, qint64 firstId, int count) const override;
  bool saveDataFile(wire::RecordKind kind, qint64 id, const QString& json) const override;

  // Stored records; a missing or unreadable file reads as the no-file value.
  bool saveOptions(const wire::Json& options) const override;
  wire::Json readOptions() const override;
  bool saveRemember(const wire::Json& value) const;
  wire::Json readRemember() const;  // {"u": "", "p": ""} without a file
  bool saveGroupTeams(const wire::Json& groups) const;
  wire::Json readGroupTeams() const;  // [] without a file

  std::optional<QString> saveTempFile(const QString& id, const QByteArray& bytes) const override;
  // Empties "tempo/", but for the files in keep (videos still in use).
  void startRemoveTemp(const QStringList& keep = {}) const;

  // Pictures: nothing for a missing file, a null image for one that is not a PNG.
  std::optional<QImage> loadTexturePath(const QString& path) const;
  std::optional<QImage> loadTextureAsset(const QString& name) const { return loadTexturePath(getAssetPath(name)); }
  SoundStream loadAudioAsset(const QString& name) const override { return SoundStream::fromFile(getAudioPath(name)); }

  // Loading counters of the start-up. The total is 0 until the digest table has been read,
  // then the number of files it announced; it is never negative.
  int totalFiles() const { return _totalFiles; }
  void setTotalFiles(int count);
  int filesLoaded() const { return _filesLoaded; }
  void set_filesLoaded(int value);
  void addFileLoaded() override { set_filesLoaded(_filesLoaded + 1); }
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
  mutable QMutex _directoriesLock;  // record files are read side by side
  mutable QSet<QString> _madeDirectories;  // made once a run; a path only names its file
  struct DigestCheck {
    QString path;
    std::function<void(const QString&)> then;
  };
  std::vector<DigestCheck> _heldChecks;
  bool _holdingChecks = false;
  int _totalFiles = 0;
  int _filesLoaded = 0;
  bool _leaving = false;
};
