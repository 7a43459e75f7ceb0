#pragma once
// The servers a load benchmark runs: triad-server and nginx, each a child process pinned to
// the same two cores, started on free loopback ports in a folder of the benchmark's own.
#include <fcntl.h>
#include <sched.h>
#include <httplib.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <netinet/in.h>
#include <arpa/inet.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace bench {

namespace fs = std::filesystem;

inline constexpr const char* kServerCores = "0,1";
inline constexpr const char* kNginx = "/usr/sbin/nginx";

// A child process, ended and waited for when the object goes.
class Child {
 public:
  Child() = default;
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() { stop(); }

  // Starts args[0] with the rest as arguments; its standard output goes to outFd when >= 0.
  bool start(const std::vector<std::string>& args, int outFd = -1) {
    pid_ = ::fork();
    if (pid_ < 0) return false;
    if (pid_ == 0) {
      if (outFd >= 0) ::dup2(outFd, STDOUT_FILENO);
      std::vector<char*> argv;
      for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
      argv.push_back(nullptr);
      ::execvp(argv[0], argv.data());
      std::perror(argv[0]);
      ::_exit(127);
    }
    return true;
  }

  void stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    for (int i = 0; i < 100 && ::waitpid(pid_, &status, WNOHANG) == 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (::waitpid(pid_, &status, WNOHANG) == 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, &status, 0);
    }
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
};

inline int freePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t size = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  ::close(fd);
  return ntohs(address.sin_port);
}

inline bool waitForPort(int port) {
  for (int i = 0; i < 200; ++i) {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(1);
    if (client.Get("/")) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  return false;
}

// triad-server on its own data folder, logging into a file as nginx does.
class TriadServer {
 public:
  bool start(const fs::path& folder) {
    const fs::path log = folder / "triad-server.log";
    const int logFd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (logFd < 0) return false;
    const bool started = child_.start({"taskset", "-c", kServerCores, TRIAD_SERVER_BINARY, "--listen",
                                       "127.0.0.1:0", "--data", (folder / "data").string(), "--content",
                                       TRIAD_CONTENT_PACK, "--threads", "2"},
                                      logFd);
    ::close(logFd);
    if (!started) return false;
    const std::regex listening(R"(triad-server listening on 127\.0\.0\.1:(\d+))");
    for (int i = 0; i < 400 && port_ == 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
      std::ifstream in(log);
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      std::smatch match;
      if (std::regex_search(text, match, listening)) port_ = std::stoi(match[1]);
    }
    return port_ > 0;
  }
  int port() const { return port_; }

 private:
  Child child_;
  int port_ = 0;
};

// nginx serving the reply bodies as files: one worker a core, logging every request as
// triad-server does.
class Nginx {
 public:
  bool start(const fs::path& folder, int port) {
    port_ = port;
    const fs::path conf = folder / "nginx.conf";
    std::ofstream(conf) << (::geteuid() == 0 ? "user root root;\n" : "") << "daemon off;\n"
                        << "worker_processes 2;\n"
                        << "worker_rlimit_nofile 16384;\n"
                        << "pid " << (folder / "nginx.pid").string() << ";\n"
                        << "error_log " << (folder / "nginx-error.log").string() << " error;\n"
                        << "events { worker_connections 8192; }\n"
                        << "http {\n"
                        << "  access_log " << (folder / "nginx-access.log").string() << ";\n"
                        << "  client_body_temp_path " << (folder / "nginx-body").string() << ";\n"
                        << "  types { }\n"
                        << "  default_type application/json;\n"
                        << "  keepalive_requests 100000000;\n"
                        << "  keepalive_timeout 60s;\n"
                        << "  server {\n"
                        << "    listen 127.0.0.1:" << port << " backlog=4096;\n"
                        << "    root " << (folder / "www").string() << ";\n"
                        << "    index reply;\n"
                        // The static files answer POST with 405; its error page is the file.
                        << "    error_page 405 =200 $uri;\n"
                        << "  }\n"
                        << "}\n";
    if (!child_.start({"taskset", "-c", kServerCores, kNginx, "-p", folder.string(), "-c", conf.string()})) return false;
    return waitForPort(port);
  }
  int port() const { return port_; }

 private:
  Child child_;
  int port_ = 0;
};

// This process's own threads keep off the servers' cores.
inline void keepOffServerCores() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  const int count = static_cast<int>(std::thread::hardware_concurrency());
  for (int core = 2; core < count; ++core) CPU_SET(core, &cores);
  if (count > 2) ::sched_setaffinity(0, sizeof cores, &cores);
}

}  // namespace bench
