/*
 * Computes a file's MD5, tests whether a file is present and builds the default options.
 */
#include "data/CacheFiles.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

QString CacheFiles::md5OfFile(const QString& path) {
  QFile file(path);
  // A file that exists but cannot be opened gives "" too, which never equals a real digest of 32
  // hex digits.
  if (!file.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash digest(QCryptographicHash::Md5);
  if (!digest.addData(&file)) return {};
  return QString::fromLatin1(digest.result().toHex());
}

// A directory of that name does not count as a file.
bool CacheFiles::fileExists(const QString& path) { return QFileInfo(path).isFile(); }

wire::Json CacheFiles::default_options() {
  // Each element is a pair that starts with a text, which is what makes the JSON library build an
  // object here and not an array.
  return wire::Json{{"MasterSlider", 0.3},          {"MusicSlider", 0.5},         {"SfxSlider", 1.0},
                    {"oldFacepics", false},         {"titlesColor", "ffffff"},    {"subtitlesColor", "ffffff"},
                    {"descriptionsColor", "ffffff"}, {"windowsColor", "00203c"},   {"progressColor", "ab1e2c"},
                    {"skillBGColor", "e600203c"},   {"battleWindowColor", "e600203c"}, {"animations", true}};
}
