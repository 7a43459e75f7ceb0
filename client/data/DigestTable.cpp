/*
 * Tests the shape of a digest table, counts the files it stands for and reads single picture
 * digests. countAnnouncedFiles and pictureDigest test the types they meet themselves, so they also
 * give a result for a table that problemWith would refuse.
 */
#include "data/DigestTable.h"

#include "wire/RecordKind.h"

namespace DigestTable {
namespace {

QString keyText(std::string_view key) { return QStringLiteral("\"%1\"").arg(QString::fromUtf8(key.data(), key.size())); }

std::optional<QString> clientFilesProblem(const wire::Json& files, std::string_view key) {
  if (!files.is_object()) return QStringLiteral("%1 is not an object").arg(keyText(key));
  for (const auto& [name, entry] : files.items()) {
    // The order of the tests matters: entry is const, and reading a missing key of a const object
    // with [] is undefined in the JSON library, so contains must come before each read.
    const bool wellFormed = entry.is_object() && entry.contains("hash") && entry["hash"].is_string() &&
                            entry.contains("requireCheck") && entry["requireCheck"].is_number();
    if (!wellFormed) return QStringLiteral("the entry %1 of %2 is malformed").arg(keyText(name), keyText(key));
  }
  return std::nullopt;
}

std::optional<QString> hashesProblem(const wire::Json& hashes, std::string_view key) {
  if (!hashes.is_array()) return QStringLiteral("%1 is not an array").arg(keyText(key));
  // An empty array passes, so a kind may have no records at all.
  for (const wire::Json& hash : hashes) {
    if (!hash.is_string()) return QStringLiteral("%1 holds a hash that is not a text").arg(keyText(key));
  }
  return std::nullopt;
}

}  // namespace

std::optional<QString> problemWith(const wire::Json& table) {
  if (!table.is_object()) return QStringLiteral("it is not a JSON object");
  // The first problem found ends the walk, so a table with several of them reports just one. As
  // above, contains has to come before the table is read by key.
  for (std::string_view key : kClientFileKeys) {
    if (!table.contains(key)) return QStringLiteral("%1 is missing").arg(keyText(key));
    if (auto problem = clientFilesProblem(table[std::string(key)], key)) return problem;
  }
  for (std::string_view key : kPictureKeys) {
    if (!table.contains(key)) return QStringLiteral("%1 is missing").arg(keyText(key));
    if (!table[std::string(key)].is_string()) return QStringLiteral("%1 is not a text").arg(keyText(key));
  }
  for (const auto& kind : wire::kRecordKinds) {
    if (!table.contains(kind.digestKey)) return QStringLiteral("%1 is missing").arg(keyText(kind.digestKey));
    if (auto problem = hashesProblem(table[std::string(kind.digestKey)], kind.digestKey)) return problem;
  }
  return std::nullopt;
}

int countAnnouncedFiles(const wire::Json& table) {
  if (!table.is_object()) return 0;
  auto count = [&table](std::string_view key) -> int {
    auto it = table.find(key);
    if (it == table.end()) return 0;
    // An array of 4 hashes counts 4 and an object of 3 entries counts 3; any other value that is
    // present counts 1, even one of the wrong type.
    if (it->is_array() || it->is_object()) return static_cast<int>(it->size());
    return 1;
  };
  int files = 0;
  for (std::string_view key : kClientFileKeys) files += count(key);
  for (std::string_view key : kPictureKeys) files += count(key);
  for (const auto& kind : wire::kRecordKinds) {
    const int records = count(kind.digestKey);
    // With 3 assets, 2 audios, the ten picture digests, 4 skills, 5 missions and the other kinds
    // empty, the sum is 3 + 2 + 10 + 4 + 10 = 29.
    files += kind.kind == wire::RecordKind::Mission ? 2 * records : records;
  }
  return files;
}

QString pictureDigest(const wire::Json& table, std::string_view key) {
  // A table that is no object, an absent key and a value that is no text all give "".
  auto it = table.is_object() ? table.find(key) : table.end();
  if (it == table.end() || !it->is_string()) return {};
  return QString::fromStdString(it->get<std::string>());
}

}  // namespace DigestTable
