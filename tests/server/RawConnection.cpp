/*
 * Talks to a loopback port over a plain TCP socket, cutting HTTP replies out of the received
 * stream and noticing when the server closes. Received bytes gather in pending_, which reply()
 * fills through readMore() and empties one reply at a time, so the start of a following reply is
 * kept for the next call. A failed connect leaves fd_ at -1.
 */
#include "RawConnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

RawConnection::RawConnection(int port) {
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd_ < 0) return;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd_);
    // Keeps the destructor from closing the same number again, which could by then belong to
    // another file.
    fd_ = -1;
    return;
  }
  int yes = 1;
  ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
}

RawConnection::~RawConnection() {
  if (fd_ >= 0) ::close(fd_);
}

bool RawConnection::send(std::string_view bytes) {
  while (!bytes.empty()) {
    // MSG_NOSIGNAL makes a closed peer an error return instead of a SIGPIPE that would end the
    // test process.
    const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    // The kernel may take only part of the bytes, so the loop goes on with the rest.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool RawConnection::readMore(std::chrono::steady_clock::time_point until) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
  if (left.count() <= 0) return false;
  pollfd wanted{fd_, POLLIN, 0};
  if (::poll(&wanted, 1, static_cast<int>(left.count())) <= 0) return false;
  char chunk[65536];
  const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
  if (n <= 0) return false;
  pending_.append(chunk, static_cast<std::size_t>(n));
  return true;
}

RawReply RawConnection::reply(std::chrono::milliseconds wait) {
  const auto until = std::chrono::steady_clock::now() + wait;
  std::size_t headEnd = 0;
  while ((headEnd = pending_.find("\r\n\r\n")) == std::string::npos) {
    // What has arrived so far stays in pending_, so a later call can carry on from it.
    if (!readMore(until)) return {};
  }
  const std::string head = pending_.substr(0, headEnd);
  std::size_t length = 0;
  for (std::size_t at = head.find("\r\n"); at != std::string::npos; at = head.find("\r\n", at + 2)) {
    // On the last header line find() gives npos, and substr() cuts the huge count down to the end
    // of the head.
    const std::string line = head.substr(at + 2, head.find("\r\n", at + 2) - at - 2);
    if (line.size() > 15 && (line.compare(0, 15, "Content-Length:") == 0 || line.compare(0, 15, "content-length:") == 0)) {
      length = std::strtoull(line.c_str() + 15, nullptr, 10);
    }
  }
  while (pending_.size() < headEnd + 4 + length) {
    if (!readMore(until)) return {};
  }
  // The status follows the 9 characters of "HTTP/1.1 ". Without a length header the body is empty.
  RawReply reply{std::atoi(head.c_str() + 9), pending_.substr(headEnd + 4, length)};
  pending_.erase(0, headEnd + 4 + length);
  return reply;
}

bool RawConnection::endedWithin(std::chrono::milliseconds wait) {
  const auto until = std::chrono::steady_clock::now() + wait;
  while (std::chrono::steady_clock::now() < until) {
    pollfd wanted{fd_, POLLIN, 0};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    // At least 1 ms is waited, so the last fraction of a millisecond doesn't turn into a busy
    // loop.
    if (::poll(&wanted, 1, static_cast<int>(std::max<long long>(left.count(), 1))) <= 0) continue;
    char chunk[65536];
    const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
    // A reset connection counts as ended, just like an orderly close.
    if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) return true;
  }
  return false;
}
