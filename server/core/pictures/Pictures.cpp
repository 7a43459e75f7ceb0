/*
 * Keeps a picture in two places: a has_image number in the owner's row and files named by the
 * owner's id. Reading asks the row first and opens a file only when the number calls for one.
 * Keeping writes temporary files first, then updates the row and renames the files into place
 * inside one transaction.
 */
#include "server/core/pictures/Pictures.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include <unistd.h>

#include "server/core/clans/Actor.h"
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

// A file written beside its place under a name no other upload of any process uses, then renamed over
// it, so a reader never gets half a file. Removed when it was not put in place.
class PendingFile {
 public:
  PendingFile(const fs::path& file, const std::string& bytes) : file_(file), temp_(tempName(file)) {
    fs::create_directories(file.parent_path());
    std::ofstream out(temp_, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a write that fails only now is caught by the test
    // below.
    out.close();
    if (!out) throw std::runtime_error(temp_.string() + ": cannot be written");
  }
  ~PendingFile() {
    std::error_code ignored;
    // After place() the temporary name is gone and this removes nothing. The error code keeps a
    // failed removal from throwing out of the destructor.
    fs::remove(temp_, ignored);
  }
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  void place() { fs::rename(temp_, file_); }

 private:
  static fs::path tempName(const fs::path& file) {
    // The process id tells processes apart and the atomic counter tells uploads within one apart:
    // the first for 7.png in process 312 is 7.png.312-1.part.
    static std::atomic<unsigned long long> made{0};
    return file.string() + "." + std::to_string(::getpid()) + "-" + std::to_string(++made) + ".part";
  }

  fs::path file_;
  fs::path temp_;
};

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
  // User 7 with ".png" gives pictures/users/7.png under dataDir_.
  return dataDir_ / "pictures" / (owner == Owner::User ? "users" : "clans") / (std::to_string(id) + extension);
}

std::optional<PictureFile> Pictures::still(Owner owner, long long id) {
  const std::optional<long long> pictureKind = kind(owner, id);
  if (!pictureKind) return std::nullopt;
  if (*pictureKind > 0) {
    // A file that cannot be read falls through to the default picture instead of answering
    // nothing.
    if (auto bytes = readFile(file(owner, id, ".png"))) return PictureFile{std::move(*bytes), kPngType};
  }
  return PictureFile{owner == Owner::User ? defaultUserpic_ : defaultClanpic_, kPngType};
}

std::optional<PictureFile> Pictures::video(Owner owner, long long id) {
  // An empty optional also differs from 2, so an owner without a row ends here too.
  if (kind(owner, id) != 2) return std::nullopt;
  auto bytes = readFile(file(owner, id, ".ogv"));
  if (!bytes) return std::nullopt;
  return PictureFile{std::move(*bytes), kOgvType};
}

bool Pictures::keep(Owner owner, long long id, const std::string& png, const std::optional<std::string>& ogv,
                    const std::function<bool()>& allowed) {
  // Both files are written in full before the transaction starts, so it covers only the checks,
  // the update and the renames.
  PendingFile still(file(owner, id, ".png"), png);
  std::optional<PendingFile> video;
  if (ogv) video.emplace(file(owner, id, ".ogv"), *ogv);
  bool kept = false;
  store_.transaction([&] {
    // Returning here leaves kept false; the old picture stays and the PendingFile destructors
    // remove the new files.
    if (!kind(owner, id) || (allowed && !allowed())) return;
    store_.query(owner == Owner::User ? "UPDATE users SET has_image = ?1 WHERE id_user = ?2"
                                      : "UPDATE clans SET has_image = ?1 WHERE id_clan = ?2",
                 {ogv ? 2LL : 1LL, id});
    // Renamed only after the update, so an update that throws leaves the old files as they were.
    still.place();
    if (video) {
      video->place();
    } else {
      std::error_code ignored;
      // A still that replaces a GIF must drop the old video; having none to remove is no error.
      fs::remove(file(owner, id, ".ogv"), ignored);
    }
    kept = true;
  });
  return kept;
}

bool Pictures::mayChangeClanpic(long long user, long long clan) {
  const std::optional<clans::Actor> actor = clans::actorOf(store_, user);
  // The right to manage counts only for the user's own clan.
  return actor && actor->clan == clan && actor->canManage;
}

}  // namespace server::pictures
