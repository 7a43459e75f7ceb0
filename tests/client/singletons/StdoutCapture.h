#pragma once
// Sends the process's standard output to a temporary file while it lives, so a test can read
// what the code under test printed.
#include <unistd.h>

#include <cstdio>
#include <string>

class StdoutCapture {
 public:
  StdoutCapture() : _file(std::tmpfile()) {
    std::fflush(stdout);
    _saved = ::dup(STDOUT_FILENO);
    ::dup2(::fileno(_file), STDOUT_FILENO);
  }
  ~StdoutCapture() {
    std::fflush(stdout);
    ::dup2(_saved, STDOUT_FILENO);
    ::close(_saved);
    std::fclose(_file);
  }
  StdoutCapture(const StdoutCapture&) = delete;
  StdoutCapture& operator=(const StdoutCapture&) = delete;

  std::string text() const {
    std::fflush(stdout);
    std::string out;
    std::rewind(_file);
    char buffer[256];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, _file)) > 0;) out.append(buffer, n);
    return out;
  }

 private:
  std::FILE* _file;
  int _saved = -1;
};
