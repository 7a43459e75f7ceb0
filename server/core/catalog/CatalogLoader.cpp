#include "server/core/catalog/CatalogLoader.h"

#include "server/core/catalog/DigestTable.h"
#include "server/core/catalog/PackError.h"
#include "server/core/catalog/PackFiles.h"
#include "server/core/catalog/PackLayout.h"
#include "server/core/catalog/ServedRecords.h"
#include "wire/CompactJson.h"
#include "wire/Digest.h"
#include "wire/Fields.h"

namespace server::catalog {
namespace {

namespace fs = std::filesystem;
using wire::Json;
using wire::RecordKind;

class Loader {
 public:
  explicit Loader(const fs::path& packDir) : dir_(packDir) {}

  Catalog load() {
    for (const PackPicture& picture : kPackPictures) {
      parts_.pictures[std::string(picture.digestKey)] = addDownload(picture.file, std::string(picture.url), kPngType);
    }
    parts_.assets = clientFiles(kClientAssets);
    parts_.audios = clientFiles(kClientAudio);
    for (const auto& kind : wire::kRecordKinds) loadRecords(kind);
    catalog_.digestTable = wire::compact(digestTable(parts_));
    return std::move(catalog_);
  }

 private:
  // Reads the file into the download index; returns its MD5.
  std::string addDownload(std::string_view file, std::string url, std::string_view contentType) {
    Download download{readPackBytes(dir_ / file), std::string(contentType)};
    std::string md5 = wire::md5Hex(download.bytes);
    catalog_.downloads[std::move(url)] = std::move(download);
    return md5;
  }

  void loadRecords(const wire::RecordKindInfo& kind) {
    const fs::path file = dir_ / catalogFile(kind.kind);
    const Json sources = readPackArray(file);
    if (kind.kind == RecordKind::Skill) catalog_.skillSources = sources;
    if (kind.kind == RecordKind::Mission) catalog_.missionSources = sources;
    auto& served = catalog_.records[static_cast<std::size_t>(kind.kind)];
    auto& hashes = parts_.recordHashes[kind.kind];
    long long id = kind.firstId;
    for (const Json& source : sources) {
      checkId(file, source, kind.idKey, id);
      const Json record = kind.kind == RecordKind::Mission ? servedMission(source, missionPicture(id, source))
                                                          : servedRecord(kind.kind, source);
      served.push_back({wire::compact(record), record["hash"].get<std::string>()});
      hashes.push_back(served.back().hash);
      ++id;
    }
  }

  static void checkId(const fs::path& file, const Json& source, std::string_view idKey, long long expected) {
    const auto own = source.find(idKey);
    if (own != source.end() && wire::toWhole(*own) == expected) return;
    const std::string found = own == source.end() ? "none" : wire::compact(*own);
    throw PackError(file.string() + ": the record at id " + std::to_string(expected) + " has \"" +
                    std::string(idKey) + "\" " + found + " (records must be in id order without gaps)");
  }

  // The MD5 of the mission's picture, "" when it has none.
  std::string missionPicture(long long id, const Json& mission) {
    if (wire::wholeOr(mission, "hasImage", 0) != 1) return "";
    std::string md5 = addDownload(missionPictureFile(id), missionPictureUrl(id), kPngType);
    catalog_.missionPictureHashes[id] = md5;
    return md5;
  }

  // The digest-table object of a client file list, each file added to the downloads.
  Json clientFiles(const ClientFileKind& kind) {
    const fs::path list = dir_ / kind.list;
    Json digests = Json::object();
    for (const Json& entry : readPackArray(list)) {
      const auto name = entry.find("name");
      const auto requireCheck = entry.find("requireCheck");
      if (name == entry.end() || !name->is_string() || !isPlainName(name->get<std::string>()) ||
          requireCheck == entry.end()) {
        throw PackError(list.string() + ": each entry needs a \"name\" of letters, digits, '_' or '-' and a "
                        "\"requireCheck\"; found " + wire::compact(entry));
      }
      const std::string& plainName = name->get_ref<const std::string&>();
      const std::string path = std::string(kind.folder) + "/" + plainName + std::string(clientFileExtension(kind, plainName));
      std::string md5 = addDownload(path, "/get/" + path, clientFileType(kind, plainName));
      digests[plainName] = Json{{"hash", std::move(md5)}, {"requireCheck", *requireCheck}};
    }
    return digests;
  }

  // Names become file names and download paths, so nothing in them may lead elsewhere.
  static bool isPlainName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name) {
      const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                         c == '-';
      if (!plain) return false;
    }
    return true;
  }

  fs::path dir_;
  Catalog catalog_;
  DigestTableParts parts_;
};

}  // namespace

Catalog loadCatalog(const fs::path& packDir) { return Loader(packDir).load(); }

}  // namespace server::catalog
