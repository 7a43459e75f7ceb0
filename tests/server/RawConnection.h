#pragma once
// A bare TCP connection to a loopback port, for requests no HTTP client would send: bytes
// go out exactly as given, and replies are read as they come.
#include <chrono>
#include <string>
#include <string_view>

struct RawReply {
  int status = 0;  // 0: the connection ended or the wait ran out before a whole reply
  std::string body;
};

class RawConnection {
 public:
  explicit RawConnection(int port);
  ~RawConnection();
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  bool connected() const { return fd_ >= 0; }
  // False when the server has stopped taking them.
  bool send(std::string_view bytes);
  // The next reply, read within wait.
  RawReply reply(std::chrono::milliseconds wait = std::chrono::seconds(10));
  // True when the server ends the connection within wait (what it sends first is dropped).
  bool endedWithin(std::chrono::milliseconds wait);

 private:
  // Reads what is there within the time left; false when the connection ended or time ran out.
  bool readMore(std::chrono::steady_clock::time_point until);

  int fd_ = -1;
  std::string pending_;
};
