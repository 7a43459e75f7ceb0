/*
 * Turns names and record ids into paths under the data directory, using MD5 digests as file names,
 * and reads and writes what lies there. Records and stored values pass through EncryptedFile, with
 * passwords derived from a cache word and the file name. Digest checks are answered at once, or
 * gathered while held and answered together by runDigestChecks. Reading many records uses several
 * threads, so the list of directories already made is guarded by a mutex. The loading counters are
 * separate from the files and decide when doneLoading answers true.
 */
#include "singletons/FileManager.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutexLocker>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>
#include <utility>

#include "platform/EncryptedFile.h"
#include "singletons/SoundManager.h"
#include "wire/CompactJson.h"

namespace {

QString md5Hex(const QString& text) {
  return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

// Where each kind's records lie and the cache word of their passwords, in the order of
// wire::RecordKind.
struct KindFiles {
  wire::RecordKind kind;
  const char* directory;
  // A pointer to member keeps the table constant: it says which word to use, and recordPassword
  // takes the text from this manager's own words.
  QString CacheWords::*word;
};

constexpr KindFiles kKindFiles[] = {
    {wire::RecordKind::Character, "characters", &CacheWords::character},
    {wire::RecordKind::Skill, "skills", &CacheWords::skill},
    {wire::RecordKind::Rank, "ranks", &CacheWords::rank},
    {wire::RecordKind::Title, "titles", &CacheWords::title},
    {wire::RecordKind::Tag, "tags", &CacheWords::tag},
    {wire::RecordKind::Class, "classes", &CacheWords::klass},
    {wire::RecordKind::ManualItem, "manual", &CacheWords::manualItem},
    {wire::RecordKind::RenderBackground, "renderbackgrounds", &CacheWords::renderBackground},
    {wire::RecordKind::Mission, "missions", &CacheWords::mission},
};
// This proves only that no row is missing or extra; the order of the rows is checked in filesOf.
static_assert(std::size(kKindFiles) == wire::kRecordKinds.size());

// The kind's number is the index, so a new kind needs its row at the same position. Q_ASSERT
// normally does nothing in release builds, where a misplaced row would silently give another
// kind's directory and password word.
const KindFiles& filesOf(wire::RecordKind kind) {
  const KindFiles& files = kKindFiles[static_cast<size_t>(kind)];
  Q_ASSERT(files.kind == kind);
  return files;
}

}  // namespace

FileManager::FileManager(QString dataDir, CacheWords words, QObject* parent)
    : QObject(parent), _dataDir(std::move(dataDir)), _words(std::move(words)) {}

// A name is remembered only once mkpath succeeds, so a failed attempt is repeated on the next
// call. The path is returned either way, and a failure shows up when the file is opened. The lock
// is needed because readDataFiles gets here from several threads at once.
QString FileManager::directory(const QString& name) const {
  const QString path = QDir(_dataDir).filePath(name);
  const QMutexLocker lock(&_directoriesLock);
  if (!_madeDirectories.contains(name) && QDir().mkpath(path)) _madeDirectories.insert(name);
  return path + u'/';
}

QString FileManager::getFacepicPath() const { return directory("characters") + md5Hex("facepics"); }
QString FileManager::getRenderpicPath() const { return directory("characters") + md5Hex("renderpics"); }
QString FileManager::getTRFacepicPath() const { return directory("characters") + md5Hex("tr_facepics"); }
QString FileManager::getTRRenderpicPath() const { return directory("characters") + md5Hex("tr_renderpics"); }
QString FileManager::getRenderBackgroundpicPath() const {
  return directory("characters") + md5Hex("render_backgroundpics");
}
QString FileManager::getSkillpicPath() const { return directory("skills") + md5Hex("skillpics"); }
QString FileManager::getEffectpicPath() const { return directory("skills") + md5Hex("effectpics"); }
QString FileManager::getRankpicPath() const { return directory("ranks") + md5Hex("rankpics"); }
QString FileManager::getUserpicPath() const { return directory("user") + md5Hex("default_userpic"); }
QString FileManager::getClanpicPath() const { return directory("clan") + md5Hex("default_clanpic"); }
QString FileManager::getMissionpicPath(qint64 mission) const {
  return directory("missions/pics") + md5Hex("mission" + QString::number(mission));
}
QString FileManager::getAssetPath(const QString& name) const { return directory("assets") + md5Hex(name); }
QString FileManager::getAudioPath(const QString& name) const {
  return directory("audios") + md5Hex(name) + SoundManager::fileExtension(name);
}

QString FileManager::recordPath(wire::RecordKind kind, qint64 id) const {
  return directory(filesOf(kind).directory) + md5Hex(QString::number(id));
}

// Saving and reading must build this alike. As the file name is part of it, a record file moved to
// another id's name no longer matches its password.
QString FileManager::recordPassword(wire::RecordKind kind, const QString& fileName) const {
  return md5Hex(_words.*filesOf(kind).word + fileName);
}

std::optional<QString> FileManager::readDataFile(wire::RecordKind kind, qint64 id) const {
  const QString path = recordPath(kind, id);
  const std::optional<QByteArray> plain = EncryptedFile::read(path, recordPassword(kind, QFileInfo(path).fileName()));
  if (!plain) return std::nullopt;
  return QString::fromUtf8(*plain);
}

// The ids run upwards from firstId: 10 with a count of 3 reads 10, 11 and 12. The results keep
// that order, so result i belongs to firstId + i, and an unreadable record leaves an empty entry
// instead of shifting the rest. A negative count reads nothing. The caller waits until all are
// read.
std::vector<std::optional<QString>> FileManager::readDataFiles(wire::RecordKind kind, qint64 firstId,
                                                            int count) const {
  std::vector<qint64> ids(static_cast<size_t>(std::max(count, 0)));
  std::iota(ids.begin(), ids.end(), firstId);
  return QtConcurrent::blockingMapped<std::vector<std::optional<QString>>>(
      ids, [this, kind](qint64 id) { return readDataFile(kind, id); });
}

// Without a hold, the callback runs before this returns. With one, it runs later inside
// runDigestChecks, so whatever it captures must live until then.
void FileManager::checkDigest(const QString& path, std::function<void(const QString& digest)> then) {
  if (_holdingChecks) {
    _heldChecks.push_back({path, std::move(then)});
    return;
  }
  then(md5OfFile(path));
}

void FileManager::runDigestChecks() {
  // The hold ends and the list is emptied before any callback runs. A callback that asks for
  // another digest is therefore answered at once and does not alter the list being walked.
  _holdingChecks = false;
  const std::vector<DigestCheck> checks = std::exchange(_heldChecks, {});
  QStringList paths;
  for (const DigestCheck& check : checks) paths << check.path;
  // A path asked for twice is hashed once, and both callbacks get the digest.
  paths.removeDuplicates();
  const QList<QString> digests =
      QtConcurrent::blockingMapped<QList<QString>>(paths, [](const QString& path) { return md5OfFile(path); });
  QHash<QString, QString> digestOf;
  for (qsizetype i = 0; i < paths.size(); ++i) digestOf.insert(paths[i], digests[i]);
  // Hashing is spread over threads, but the callbacks run here on the calling thread, in the order
  // they were asked for.
  for (const DigestCheck& check : checks) check.then(digestOf.value(check.path));
}

bool FileManager::saveDataFile(wire::RecordKind kind, qint64 id, const QString& json) const {
  const QString path = recordPath(kind, id);
  return EncryptedFile::write(path, json.toUtf8(), recordPassword(kind, QFileInfo(path).fileName()));
}

bool FileManager::saveStored(const QString& word, const wire::Json& value) const {
  // These files lie directly in the data directory, which may not exist yet if directory() has not
  // been called.
  QDir().mkpath(_dataDir);
  const QString fileName = md5Hex(word);
  return EncryptedFile::write(QDir(_dataDir).filePath(fileName), QByteArray::fromStdString(wire::compact(value)),
                              md5Hex(word + fileName));
}

std::optional<wire::Json> FileManager::readStored(const QString& word) const {
  const QString fileName = md5Hex(word);
  const std::optional<QByteArray> plain = EncryptedFile::read(QDir(_dataDir).filePath(fileName), md5Hex(word + fileName));
  if (!plain) return std::nullopt;
  wire::Json value = wire::parse(plain->toStdString());
  // Text that decrypts but is not valid JSON counts as no stored value.
  if (value.is_discarded()) return std::nullopt;
  return value;
}

bool FileManager::saveOptions(const wire::Json& options) const { return saveStored(_words.options, options); }

wire::Json FileManager::readOptions() const {
  const std::optional<wire::Json> stored = readStored(_words.options);
  // Valid JSON of another shape, such as an array, also gives way to the defaults, so callers can
  // look up keys.
  return stored && stored->is_object() ? *stored : default_options();
}

bool FileManager::saveRemember(const wire::Json& value) const { return saveStored(_words.remember, value); }

wire::Json FileManager::readRemember() const {
  const std::optional<wire::Json> stored = readStored(_words.remember);
  return stored && stored->is_object() ? *stored : wire::Json{{"u", ""}, {"p", ""}};
}

bool FileManager::saveGroupTeams(const wire::Json& groups) const { return saveStored(_words.groupTeams, groups); }

wire::Json FileManager::readGroupTeams() const {
  const std::optional<wire::Json> stored = readStored(_words.groupTeams);
  return stored && stored->is_array() ? *stored : wire::Json::array();
}

std::optional<QString> FileManager::saveTempFile(const QString& id, const QByteArray& bytes) const {
  // Named by the digest, whatever the id holds, the file stays a plain name inside "tempo/".
  const QString path = directory("tempo") + md5Hex(id);
  // Removing the old file instead of overwriting it lets a reader that still has it open keep its
  // bytes, on systems that allow deleting open files.
  QFile::remove(path);
  QFile file(path);
  // A short write or a failed flush counts as failure too, and the partial file is removed below
  // so that no cut-off video stays behind.
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush()) return path;
  file.remove();
  return std::nullopt;
}

void FileManager::startRemoveTemp(const QStringList& keep) const {
  QDir temp(directory("tempo"));
  QSet<QString> kept;
  // Both sides are compared as absolute paths, so a relative path in keep still protects its file.
  for (const QString& path : keep) kept.insert(QFileInfo(path).absoluteFilePath());
  // Without QDir::Hidden the listing leaves hidden entries out, and they stay.
  const QFileInfoList entries = temp.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
  for (const QFileInfo& entry : entries) {
    if (kept.contains(entry.absoluteFilePath())) continue;
    // A link to a directory is removed as a link; treating it as a directory could delete the
    // contents of its target.
    if (entry.isDir() && !entry.isSymLink()) {
      QDir(entry.filePath()).removeRecursively();
    } else {
      QFile::remove(entry.filePath());
    }
  }
}

std::optional<QImage> FileManager::loadTexturePath(const QString& path) const {
  QFile file(path);
  if (!fileExists(path) || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  QImage image;
  image.loadFromData(file.readAll(), "PNG");
  return image;
}

void FileManager::setTotalFiles(int count) { _totalFiles = std::max(count, 0); }

void FileManager::set_filesLoaded(int value) {
  _filesLoaded = value;
  // The signal goes out even when the value is unchanged.
  emit filesLoadedChanged(value);
}

int FileManager::loadedPercent() const {
  if (_totalFiles <= 0) return 0;
  // std::round takes halves away from zero.
  return static_cast<int>(std::round(_filesLoaded * 100.0 / _totalFiles));
}

// Before the total is known the share is 0, so the answer is false. Once true has been given,
// _leaving stays set and later calls answer false, even if the counters are set anew.
bool FileManager::doneLoading() {
  if (_leaving || loadedPercent() < 100) return false;
  _leaving = true;
  return true;
}
