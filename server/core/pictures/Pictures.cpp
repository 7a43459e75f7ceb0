#include "server/core/pictures/Pictures.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "server/store/RowReader.h"

namespace server::pictures {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPngType = "image/png";
constexpr const char* kOgvType = "video/ogg";

std::optional<std::string> readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

// Written beside its place and renamed over it, so a reader never gets half a file.
void writeFile(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  const fs::path temp = file.string() + ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw std::runtime_error(temp.string() + ": cannot be written");
  }
  fs::rename(temp, file);
}

}  // namespace

Pictures::Pictures(store::Store& store, fs::path dataDir, std::string defaultUserpic, std::string defaultClanpic)
    : store_(store),
      dataDir_(std::move(dataDir)),
      defaultUserpic_(std::move(defaultUserpic)),
      defaultClanpic_(std::move(defaultClanpic)) {}

std::optional<long long> Pictures::kind(Owner owner, long long id) {
  return store::onlyInteger(store_.query(owner == Owner::User ? "SELECT has_image FROM users WHERE id_user = ?1"
                                                               : "SELECT has_image FROM clans WHERE id_clan = ?1",
                                          {id}));
}

fs::path Pictures::file(Owner owner, long long id, const char* extension) const {
  return dataDir_ / "pictures" / (owner == Owner::User ? "users" : "clans") / (std::to_string(id) + extension);
}

std::optional<PictureFile> Pictures::still(Owner owner, long long id) {
  const std::optional<long long> pictureKind = kind(owner, id);
  if (!pictureKind) return std::nullopt;
  if (*pictureKind > 0) {
    if (auto bytes = readFile(file(owner, id, ".png"))) return PictureFile{std::move(*bytes), kPngType};
  }
  return PictureFile{owner == Owner::User ? defaultUserpic_ : defaultClanpic_, kPngType};
}

std::optional<PictureFile> Pictures::video(Owner owner, long long id) {
  if (kind(owner, id) != 2) return std::nullopt;
  auto bytes = readFile(file(owner, id, ".ogv"));
  if (!bytes) return std::nullopt;
  return PictureFile{std::move(*bytes), kOgvType};
}

bool Pictures::keep(Owner owner, long long id, const std::string& png, const std::optional<std::string>& ogv) {
  if (!kind(owner, id)) return false;
  writeFile(file(owner, id, ".png"), png);
  if (ogv) {
    writeFile(file(owner, id, ".ogv"), *ogv);
  } else {
    std::error_code ignored;
    fs::remove(file(owner, id, ".ogv"), ignored);
  }
  const long long newKind = ogv ? 2 : 1;
  store_.query(owner == Owner::User ? "UPDATE users SET has_image = ?1 WHERE id_user = ?2"
                                    : "UPDATE clans SET has_image = ?1 WHERE id_clan = ?2",
               {newKind, id});
  return true;
}

}  // namespace server::pictures
