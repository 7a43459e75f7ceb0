/*
 * Writes a group as encrypted compact text, and reads one back through a chain of checks that
 * stops at the first failure. read tests the file itself and decrypts it, then groupFromText tests
 * size, nesting, syntax and shape in that order. An Imported carries either a group or a problem
 * text, so callers test group first.
 */
#include "ingame/main/teamgroups/TeamFile.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include "ingame/main/teamgroups/TeamGroupRecord.h"
#include "platform/EncryptedFile.h"
#include "wire/CompactJson.h"
#include "wire/JsonDepth.h"

namespace TeamFile {
namespace {

// A group, its list of teams, a team entry and its three ids.
constexpr std::size_t kGroupDepth = 4;

const QString kNotAGroup = QStringLiteral("That file holds no team group. Nothing was imported.");

Imported refused(const QString& problem) { return Imported{std::nullopt, problem}; }

}  // namespace

QString password(const QString& word) {
  return QString::fromLatin1(QCryptographicHash::hash(word.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString proposedName(const QString& groupName) {
  QString name;
  for (const QChar character : groupName) {
    // ":" would make a drive prefix or an alternate stream on Windows.
    const bool separator = character == u'/' || character == u'\\' || character == u':';
    // Control and format characters are dropped too; the latter are invisible, such as the marks
    // that reverse text direction.
    if (!separator && character.category() != QChar::Other_Control && character.category() != QChar::Other_Format) {
      name += character;
    }
  }
  while (name.contains(QLatin1String(".."))) name.replace(QLatin1String(".."), QLatin1String("."));
  // Trimmed on both sides of the dot removal, since each can uncover the other: " .. Team" has
  // become " . Team" here, then ". Team", then " Team", and ends as "Team".
  name = name.trimmed();
  while (name.startsWith(u'.')) name.remove(0, 1);
  name = name.trimmed();
  return name.isEmpty() ? QStringLiteral("My Teams") : name;
}

bool write(const QString& path, const wire::Json& group, const QString& word) {
  return EncryptedFile::write(path, QByteArray::fromStdString(wire::compact(group)), password(word));
}

Imported read(const QString& path, const QString& word) {
  const QFileInfo file(path);
  if (!file.isFile()) return refused(QStringLiteral("That file cannot be read. Nothing was imported."));
  // Tested before the file is read and decrypted, so an oversized file costs no memory.
  if (file.size() > kMaxFileBytes) return refused(QStringLiteral("That file is too large to be a team group. Nothing was imported."));
  const std::optional<QByteArray> text = EncryptedFile::read(path, password(word));
  if (!text) return refused(QStringLiteral("That file is not an exported team group, or it is damaged. Nothing was imported."));
  return groupFromText(*text);
}

Imported groupFromText(const QByteArray& text) {
  const std::string_view view(text.constData(), static_cast<std::size_t>(text.size()));
  // The size is tested again because this function can also be called without read. Nesting is
  // measured on the raw text, before the parser builds anything from it.
  if (text.size() > kMaxFileBytes || !wire::nestsWithin(view, kGroupDepth)) return refused(kNotAGroup);
  const wire::Json value = wire::parse(view);
  if (value.is_discarded()) return refused(kNotAGroup);
  std::optional<wire::Json> group = TeamGroupRecord::checkedGroup(value);
  if (!group) return refused(kNotAGroup);
  return Imported{std::move(group), QString()};
}

}  // namespace TeamFile
