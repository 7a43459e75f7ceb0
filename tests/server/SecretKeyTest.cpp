/*
 * Tests loading the key from its file: the first load makes the file, later loads return the same
 * bytes, and a file of the wrong mode, size or kind ends in SecretKeyError. Each test works in a
 * TempDir of its own.
 */
#include "server/core/accounts/SecretKey.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "TempDir.h"

namespace {

using server::accounts::loadSecretKey;
using server::accounts::SecretKeyError;

mode_t modeOf(const std::filesystem::path& file) {
  struct stat info {};
  ::stat(file.c_str(), &info);
  // The mask drops the file type and keeps the permission bits, so the result compares directly
  // with 0600.
  return info.st_mode & 07777;
}

TEST(SecretKey, IsMadeAtTheFirstStartWithMode0600AndKept) {
  TempDir dir;
  const auto file = dir.path() / "secret.key";
  const std::string key = loadSecretKey(file);
  EXPECT_EQ(key.size(), 32u);
  EXPECT_EQ(modeOf(file), 0600u);
  EXPECT_EQ(std::filesystem::file_size(file), 32u);
  EXPECT_EQ(loadSecretKey(file), key);

  TempDir other;
  // A second folder gets a different key, so the key isn't a fixed one.
  EXPECT_NE(loadSecretKey(other.path() / "secret.key"), key);
}

TEST(SecretKey, RefusesAKeyOthersMayReadOrOfTheWrongSize) {
  TempDir dir;
  const auto file = dir.path() / "secret.key";
  // Makes a valid file first, so that after the chmod its mode is the only thing wrong.
  loadSecretKey(file);
  ::chmod(file.c_str(), 0644);
  EXPECT_THROW(loadSecretKey(file), SecretKeyError);

  const auto shortFile = dir.path() / "short.key";
  // The unnamed stream closes at the end of this statement, so the text is written before the
  // load.
  std::ofstream(shortFile) << "too short";
  ::chmod(shortFile.c_str(), 0600);
  EXPECT_THROW(loadSecretKey(shortFile), SecretKeyError);

  const auto link = dir.path() / "link.key";
  std::filesystem::create_symlink(shortFile, link);
  EXPECT_THROW(loadSecretKey(link), SecretKeyError);

  // A missing parent folder is an error too.
  EXPECT_THROW(loadSecretKey(dir.path() / "missing" / "secret.key"), SecretKeyError);
}

// A FIFO would hold the start for ever waiting for a writer; it and other files that are
// not plain are refused at once with a message.
TEST(SecretKey, RefusesAFifoOrADirectoryAtOnce) {
  TempDir dir;
  const auto fifo = dir.path() / "fifo.key";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto folder = dir.path() / "folder.key";
  std::filesystem::create_directory(folder);
  ::chmod(folder.c_str(), 0700);
  // Neither gives rights to group or others, so the refusal has to come from the kind of file.
  for (const auto& file : {fifo, folder}) {
    try {
      loadSecretKey(file);
      ADD_FAILURE() << file << " was taken";
    } catch (const SecretKeyError& error) {
      // The message is checked so that a refusal for another reason doesn't pass.
      EXPECT_NE(std::string(error.what()).find("is not a plain file"), std::string::npos) << error.what();
    }
  }
}

}  // namespace
