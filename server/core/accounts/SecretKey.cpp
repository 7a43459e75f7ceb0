/*
 * Loads the server's key from its file and creates the file first when there is none. The type,
 * mode and size are checked on the open descriptor and not on the path, so the file that was
 * checked is the one that is read. A newly created key is opened again and passes through the same
 * checks as an old one.
 */
#include "server/core/accounts/SecretKey.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "crypto/RandomBytes.h"

namespace server::accounts {
namespace {

namespace fs = std::filesystem;

SecretKeyError failure(const fs::path& file, const std::string& what) {
  return SecretKeyError(file.string() + ": " + what);
}

std::string systemError() { return std::strerror(errno); }

// Closes its descriptor on every way out, throws included. Copying is deleted, because two owners
// would close the same number twice.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

bool writeAll(int fd, const std::string& bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    // A signal interrupted the call before it wrote anything, so it is tried again. A short write
    // continues from the bytes already written.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

// Writes a new key beside the file and links it into place, so a reader never sees half a
// key and two servers starting together end up with the same one.
void createKey(const fs::path& file) {
  std::string temp = file.string() + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());  // mode 0600
  if (fd < 0) throw failure(file, "cannot be made: " + systemError());
  bool written = false;
  {
    Descriptor owned(fd);
    // The data is synced before the link is made, so the final name does not appear ahead of the
    // bytes on disk.
    written = writeAll(fd, crypto::randomBytes(kSecretKeyBytes)) && ::fsync(fd) == 0;
  }
  // link fails when the name exists, where a rename would replace it; a key already in place is
  // therefore never overwritten.
  const int linked = written ? ::link(temp.c_str(), file.c_str()) : -1;
  // Kept now because the unlink below may change errno.
  const int linkError = errno;
  ::unlink(temp.c_str());
  if (!written) throw failure(file, "cannot be written");
  // EEXIST means another process made the key first, which is fine: the caller opens that one.
  if (linked != 0 && linkError != EEXIST) throw failure(file, "cannot be made: " + std::string(std::strerror(linkError)));
}

}  // namespace

std::string loadSecretKey(const fs::path& file) {
  // Without O_NONBLOCK, opening a FIFO would wait for a writer that never comes; any file
  // that is not a plain one is refused below.
  constexpr int kFlags = O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
  int fd = ::open(file.c_str(), kFlags);
  if (fd < 0 && errno == ENOENT) {
    createKey(file);
    fd = ::open(file.c_str(), kFlags);
  }
  if (fd < 0 && errno == ELOOP) throw failure(file, "is a symbolic link; the key must be a plain file");
  if (fd < 0) throw failure(file, "cannot be read: " + systemError());
  const Descriptor owned(fd);

  struct stat info {};
  if (::fstat(fd, &info) != 0) throw failure(file, "cannot be read: " + systemError());
  if (!S_ISREG(info.st_mode)) throw failure(file, "is not a plain file");
  // Any permission bit for group or others is enough to refuse: 0640 & 077 leaves 040, while 0600
  // leaves 0.
  if ((info.st_mode & 077) != 0) {
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
    throw failure(file, std::string("group or others may reach it (mode ") + mode +
                            "); the server refuses a key that is not its own: chmod 600 " + file.string());
  }
  if (info.st_size != static_cast<off_t>(kSecretKeyBytes)) {
    throw failure(file, "holds " + std::to_string(info.st_size) + " bytes, not " + std::to_string(kSecretKeyBytes) +
                            "; restore the right file (removing it makes a new key, and every stored password "
                            "digest is lost with the old one)");
  }
  std::string key(kSecretKeyBytes, '\0');
  std::size_t read = 0;
  while (read < key.size()) {
    const ssize_t n = ::read(fd, key.data() + read, key.size() - read);
    if (n < 0 && errno == EINTR) continue;
    // Zero bytes means the file ended before the size fstat gave, so a partial key is never
    // returned.
    if (n <= 0) throw failure(file, "cannot be read whole");
    read += static_cast<std::size_t>(n);
  }
  return key;
}

}  // namespace server::accounts
