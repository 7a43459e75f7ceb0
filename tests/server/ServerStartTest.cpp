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
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

mode_t modeOf(const fs::path& file) {
  struct stat info {};
  ::stat(file.c_str(), &info);
  return info.st_mode & 07777;
}

// triad-server with the arguments, its standard output and error read from a pipe.
class Started {
 public:
  explicit Started(const std::vector<std::string>& args) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(fds[1], STDOUT_FILENO);
      ::dup2(fds[1], STDERR_FILENO);
      std::vector<char*> argv{const_cast<char*>(TRIAD_SERVER_BINARY)};
      for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(fds[1]);
    out_ = fds[0];
    ::fcntl(out_, F_SETFL, O_NONBLOCK);
  }
  ~Started() {
    if (pid_ > 0 && !exited_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) ::close(out_);
  }

  // Reads the output until it holds text or the program ends, for at most wait.
  bool waitFor(const std::string& text, std::chrono::milliseconds wait) {
    for (const auto until = std::chrono::steady_clock::now() + wait; std::chrono::steady_clock::now() < until;) {
      char chunk[4096];
      const ssize_t n = ::read(out_, chunk, sizeof chunk);
      if (n > 0) output += std::string(chunk, static_cast<std::size_t>(n));
      if (output.find(text) != std::string::npos) return true;
      if (n == 0) return false;
      std::this_thread::sleep_for(10ms);
    }
    return false;
  }

  // The exit code once it ends within wait; -1 when it does not.
  int exitCode(std::chrono::milliseconds wait) {
    for (const auto until = std::chrono::steady_clock::now() + wait; std::chrono::steady_clock::now() < until;) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(10ms);
    }
    return -1;
  }

  void stop() { ::kill(pid_, SIGTERM); }

  std::string output;

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  bool exited_ = false;
};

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

}  // namespace
