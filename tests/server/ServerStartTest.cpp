// The triad-server program's start: what it makes on disk, and what it refuses at once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "FixturePack.h"
#include "StartedServer.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

mode_t modeOf(const fs::path& file) {
  struct stat info {};
  ::stat(file.c_str(), &info);
  return info.st_mode & 07777;
}

class ServerStart : public ::testing::Test {
 protected:
  ServerStart() { fixture::writePack(pack.path()); }
  TempDir pack;
  TempDir root;
};

TEST_F(ServerStart, MakesItsDataFolderAndDatabaseForItsOwnerAlone) {
  const fs::path data = root.path() / "made" / "data";
  Started server({"--listen", "127.0.0.1:0", "--data", data.string(), "--content", pack.path().string()});
  ASSERT_TRUE(server.waitFor("listening on", 30s)) << server.output;
  EXPECT_EQ(modeOf(data), 0700u);
  int files = 0;
  for (const auto& entry : fs::directory_iterator(data)) {
    SCOPED_TRACE(entry.path().string());
    EXPECT_EQ(modeOf(entry.path()) & 077, 0u);
    ++files;
  }
  EXPECT_GE(files, 2);  // the database and the secret key at least
  server.stop();
  EXPECT_EQ(server.exitCode(10s), 0);
}

TEST_F(ServerStart, RefusesASecretThatIsAFifoAtOnce) {
  const fs::path fifo = root.path() / "secret.key";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  Started server({"--listen", "127.0.0.1:0", "--data", (root.path() / "data").string(), "--content",
                  pack.path().string(), "--secret", fifo.string()});
  EXPECT_EQ(server.exitCode(10s), 1);
  server.waitFor("not a plain file", 1s);
  EXPECT_NE(server.output.find("is not a plain file"), std::string::npos) << server.output;
}

// A database that cannot be reached ends the start with a message that keeps the password out.
TEST_F(ServerStart, RefusesAStoreItCannotReachWithoutShowingItsPassword) {
  Started server({"--listen", "127.0.0.1:0", "--data", (root.path() / "data").string(), "--content",
                  pack.path().string(), "--store", "postgresql://triad:hunter2@127.0.0.1:1/triad?connect_timeout=5"});
  EXPECT_EQ(server.exitCode(30s), 1);
  server.waitFor("never", 1s);
  EXPECT_NE(server.output.find("store: postgresql: cannot connect"), std::string::npos) << server.output;
  EXPECT_EQ(server.output.find("hunter2"), std::string::npos) << server.output;
}

}  // namespace
