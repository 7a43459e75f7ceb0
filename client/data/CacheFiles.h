#pragma once
// The per-user cache as the records and their services see it: where each picture and sound
// lies, the encrypted record files, the options record, temporary videos and the start-up's
// count of files loaded.
#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "platform/audio/SoundStream.h"
#include "wire/Json.h"
#include "wire/RecordKind.h"

class CacheFiles {
 public:
  // Paths of the plain files.
  virtual QString getFacepicPath() const = 0;
  virtual QString getRenderpicPath() const = 0;
  virtual QString getTRFacepicPath() const = 0;
  virtual QString getTRRenderpicPath() const = 0;
  virtual QString getRenderBackgroundpicPath() const = 0;
  virtual QString getSkillpicPath() const = 0;
  virtual QString getEffectpicPath() const = 0;
  virtual QString getRankpicPath() const = 0;
  virtual QString getUserpicPath() const = 0;
  virtual QString getClanpicPath() const = 0;
  virtual QString getMissionpicPath(qint64 mission) const = 0;
  virtual QString getAssetPath(const QString& name) const = 0;
  virtual QString getAudioPath(const QString& name) const = 0;

  // MD5 hex of a file; "" for a missing file.
  static QString md5OfFile(const QString& path);
  static bool fileExists(const QString& path);
  // Hands then the MD5 hex of the file ("" when it is missing). While checks are held (the
  // start-up's digest table is being gone through) they wait and are then read together,
  // each file once, and answered in the order they were asked; otherwise at once.
  virtual void checkDigest(const QString& path, std::function<void(const QString& digest)> then) = 0;

  // Record cache: the decrypted JSON text, nothing when the file is missing or unreadable.
  virtual std::optional<QString> readDataFile(wire::RecordKind kind, qint64 id) const = 0;
  // The same for count records from firstId on, read side by side.
  virtual std::vector<std::optional<QString>> readDataFiles(wire::RecordKind kind, qint64 firstId, int count) const = 0;
  virtual bool saveDataFile(wire::RecordKind kind, qint64 id, const QString& json) const = 0;

  // The options record; a missing or unreadable file reads as the defaults.
  static wire::Json default_options();
  virtual bool saveOptions(const wire::Json& options) const = 0;
  virtual wire::Json readOptions() const = 0;

  // Temporary videos in "tempo/": the full path, nothing when the bytes could not be written.
  virtual std::optional<QString> saveTempFile(const QString& id, const QByteArray& bytes) const = 0;

  // A client sound decoded from the cache; a null stream (saying why) when missing or unreadable.
  virtual SoundStream loadAudioAsset(const QString& name) const = 0;

  // One more file of the start-up loaded.
  virtual void addFileLoaded() = 0;

 protected:
  ~CacheFiles() = default;
};
