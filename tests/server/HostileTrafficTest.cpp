// Hostile traffic against the real HTTP server on loopback, sent as raw bytes: every limit
// just under and just over, bodies nested too deep, slow and idle connections. After each,
// the server still answers and its memory is back within bounds.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CatalogServer.h"
#include "RawConnection.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The limits, as the server is to hold them by default.
constexpr std::size_t kLineLimit = 8 * 1024;
constexpr std::size_t kHeadersLimit = 32 * 1024;
constexpr std::size_t kBodyLimit = 1024 * 1024;
constexpr std::size_t kDepthLimit = 64;
// What a case may leave behind in the process at most.
constexpr long long kMemoryBoundKiB = 32 * 1024;

long long residentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stoll(line.substr(6));
  }
  return 0;
}

std::string head(const std::string& requestLine, const std::string& headerLines) {
  return requestLine + "\r\n" + headerLines + "\r\n";
}

// A POST as the client sends it, with any extra header lines ("Name: value\r\n" each).
std::string post(const std::string& target, const std::string& body, const std::string& extra = "") {
  return head("POST " + target + " HTTP/1.1",
              "Host: 127.0.0.1\r\nContent-Type: text/html\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" +
                  extra) +
         body;
}

const std::string kSkillBody = R"({"id":"1"})";

// The target that makes "POST <target> HTTP/1.1" exactly lineSize bytes, asking for skill 1.
std::string targetForLine(std::size_t lineSize) {
  const std::string path = "//get/skills/?";
  return path + std::string(lineSize - std::string("POST  HTTP/1.1").size() - path.size(), 'q');
}

// Header lines ("Name: value") adding up to total bytes, none longer than the line limit.
std::string padLines(std::size_t total) {
  std::string lines;
  for (int i = 0; total > 0; ++i) {
    const std::string name = "X-Pad-" + std::to_string(i) + ": ";
    const std::size_t size = std::min(total, kLineLimit);
    lines += name + std::string(size - name.size(), 'v') + "\r\n";
    total -= size;
  }
  return lines;
}

// The header lines of post() with a body of bodySize, measured as the limit measures them.
std::size_t postHeaderBytes(std::size_t bodySize) {
  return std::string("Host: 127.0.0.1").size() + std::string("Content-Type: text/html").size() +
         std::string("Content-Length: ").size() + std::to_string(bodySize).size();
}

std::string bodyOf(std::size_t size) {
  const std::string start = R"({"id":"1","pad":")";
  return start + std::string(size - start.size() - 2, 'x') + "\"}";
}

// A usable object whose deepest array lies depth levels down, the object counted.
std::string nestedBody(std::size_t depth) {
  return R"({"id":"1","x":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
}

std::string manyRanges(const std::string& path, int ranges) {
  std::string range = "Range: bytes=0-0";
  for (int i = 1; i < ranges; ++i) range += "," + std::to_string(i) + "-" + std::to_string(i);
  return head("GET " + path + " HTTP/1.1", "Host: 127.0.0.1\r\n" + range + "\r\n");
}

class HostileTraffic : public ::testing::Test {
 protected:
  explicit HostileTraffic(server::api::HttpSettings settings = {})
      : server(settings), skill(server.catalog().record(wire::RecordKind::Skill, 1)->text) {
    expectServes();
    baselineKiB = residentKiB();
  }

  RawReply ask(const std::string& request) {
    RawConnection connection(server.port());
    EXPECT_TRUE(connection.connected());
    connection.send(request);
    return connection.reply();
  }

  // The server answers a plain request, and holds no more memory than a case may leave.
  void expectServes() {
    const RawReply answer = ask(post("//get/skills/", kSkillBody));
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, skill);
    if (baselineKiB > 0) EXPECT_LT(residentKiB() - baselineKiB, kMemoryBoundKiB);
  }

  CatalogServer server;
  const std::string skill;
  long long baselineKiB = 0;
};

TEST_F(HostileTraffic, HoldsEachLimitJustUnderAndJustOver) {
  const std::string download = server.catalog().downloads.begin()->first;
  const std::string downloadBytes = server.catalog().downloads.begin()->second.bytes;
  const std::string table = "{\"getHashtable\":true}";
  const struct {
    const char* name;
    std::string request;
    int status;
    std::string body;
  } kCases[] = {
      {"request line at the limit", post(targetForLine(kLineLimit), kSkillBody), 200, skill},
      {"request line over the limit", post(targetForLine(kLineLimit + 1), kSkillBody), 431, ""},
      {"header line at the limit", post("//get/skills/", kSkillBody, padLines(kLineLimit)), 200, skill},
      {"header line over the limit",
       post("//get/skills/", kSkillBody, "X-Pad: " + std::string(kLineLimit + 1 - 7, 'v') + "\r\n"), 431, ""},
      {"header lines at the limit",
       post("//get/skills/", kSkillBody, padLines(kHeadersLimit - postHeaderBytes(kSkillBody.size()))), 200, skill},
      {"header lines over the limit",
       post("//get/skills/", kSkillBody, padLines(kHeadersLimit + 1 - postHeaderBytes(kSkillBody.size()))), 431, ""},
      {"body at the limit", post("//get/skills/", bodyOf(kBodyLimit)), 200, skill},
      {"body over the limit", post("//get/skills/", bodyOf(kBodyLimit + 1)), 413, ""},
      {"nesting at the limit", post("//get/skills/", nestedBody(kDepthLimit)), 200, skill},
      {"nesting over the limit", post("//get/skills/", nestedBody(kDepthLimit + 1)), 200, "F"},
      {"55,000 brackets in an id",
       post("//get/skills/", "{\"id\":" + std::string(55000, '[') + std::string(55000, ']') + ",\"x\":1}"), 200, "F"},
      {"a body of 1 MiB of brackets", post("/get/hashtable/", std::string(kBodyLimit, '[')), 200, "F"},
      {"a body of 1 MiB of brackets after an object",
       post("/get/hashtable/", table.substr(0, table.size() - 1) + ",\"x\":" + std::string(kBodyLimit - table.size() - 5, '[') + "}"),
       200, "F"},
      {"two Content-Lengths that disagree",
       head("POST //get/skills/ HTTP/1.1", "Host: 127.0.0.1\r\nContent-Length: 10\r\nContent-Length: 12\r\n") +
           kSkillBody + "xx",
       400, ""},
      {"a request line without an end", "POST /" + std::string(256 * 1024, 'a'), 431, ""},
      {"200 ranges of a download", manyRanges(download, 200), 200, downloadBytes},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const RawReply answer = ask(c.request);
    EXPECT_EQ(answer.status, c.status);
    if (!c.body.empty()) EXPECT_EQ(answer.body, c.body);
    expectServes();
  }
}

TEST_F(HostileTraffic, AnswersExpectContinueBeforeTheBodyWithinItsLimits) {
  const std::string expect = "Expect: 100-continue\r\n";
  const auto headOnly = [](const std::string& request) { return request.substr(0, request.find("\r\n\r\n") + 4); };
  const struct {
    const char* name;
    std::string head;    // sent first
    int first;           // the reply to the head alone
    std::string body;    // then sent
    int second;          // 0: no reply after the body
  } kCases[] = {
      {"a body within the limit", headOnly(post("//get/skills/", kSkillBody, expect)), 100, kSkillBody, 200},
      {"an expectation in other letters", headOnly(post("//get/skills/", kSkillBody, "expect: 100-Continue\r\n")), 100,
       kSkillBody, 200},
      {"a body over the limit", headOnly(post("//get/skills/", bodyOf(kBodyLimit + 1), expect)), 413, "", 0},
      {"no body", post("//get/skills/", "", expect), 200, "", 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    RawConnection connection(server.port());
    ASSERT_TRUE(connection.send(c.head));
    EXPECT_EQ(connection.reply(std::chrono::seconds(2)).status, c.first);
    if (c.second != 0) {
      connection.send(c.body);
      const RawReply answer = connection.reply();
      EXPECT_EQ(answer.status, c.second);
      EXPECT_EQ(answer.body, skill);
    }
    expectServes();
  }
  // HTTP/1.0 has no interim replies: the head and body, sent together, get the one answer.
  std::string old = post("//get/skills/", kSkillBody, expect);
  old.replace(old.find("HTTP/1.1"), 8, "HTTP/1.0");
  const RawReply answer = ask(old);
  EXPECT_EQ(answer.status, 200);
  EXPECT_EQ(answer.body, skill);
}

// Deadlines short enough for a test.
server::api::HttpSettings quickDeadlines() {
  server::api::HttpSettings settings;
  settings.headDeadline = 1s;
  settings.bodyDeadline = 1s;
  settings.idleDeadline = 1s;
  return settings;
}

class QuickDeadlines : public HostileTraffic {
 protected:
  QuickDeadlines() : HostileTraffic(quickDeadlines()) {}

  // Sends bytes one at a time, 100 ms apart, until the server ends the connection; how
  // long after the first byte it did, or nothing when it never did.
  static std::optional<Clock::duration> trickle(RawConnection& connection, const std::string& bytes) {
    const auto start = Clock::now();
    for (const char byte : bytes) {
      connection.send(std::string(1, byte));
      if (connection.endedWithin(100ms)) return Clock::now() - start;
    }
    return std::nullopt;
  }
};

TEST_F(QuickDeadlines, AHeadMustBeWholeWithinItsDeadlineHoweverSteadyItsBytes) {
  RawConnection slow(server.port());
  const auto ended = trickle(slow, post("//get/skills/", kSkillBody));
  ASSERT_TRUE(ended) << "a head of 60 bytes at 10 a second outlived a deadline of 1 s";
  EXPECT_GE(*ended, 900ms);
  EXPECT_LT(*ended, 2500ms);
  expectServes();

  // Under the deadline, in pieces: answered.
  RawConnection pieces(server.port());
  const std::string request = post("//get/skills/", kSkillBody);
  for (std::size_t at = 0; at < request.size(); at += request.size() / 4 + 1) {
    pieces.send(request.substr(at, request.size() / 4 + 1));
    std::this_thread::sleep_for(100ms);
  }
  EXPECT_EQ(pieces.reply().body, skill);
}

TEST_F(QuickDeadlines, ABodyMustBeWholeWithinItsDeadline) {
  RawConnection slow(server.port());
  const std::string body = R"({"id":"1","pad":")" + std::string(100, 'x') + "\"}";
  const std::string request = post("//get/skills/", body);
  const std::size_t headSize = request.size() - body.size();
  slow.send(request.substr(0, headSize));
  const auto ended = trickle(slow, body);
  ASSERT_TRUE(ended);
  EXPECT_LT(*ended, 2500ms);
  expectServes();
}

TEST_F(QuickDeadlines, AnIdleKeptAliveConnectionIsClosedAfterItsDeadline) {
  RawConnection idle(server.port());
  idle.send(post("//get/skills/", kSkillBody));
  EXPECT_EQ(idle.reply().body, skill);
  // Kept alive for more requests while it is in use.
  idle.send(post("//get/skills/", kSkillBody));
  EXPECT_EQ(idle.reply().body, skill);
  EXPECT_FALSE(idle.endedWithin(500ms));
  EXPECT_TRUE(idle.endedWithin(2500ms));
  expectServes();
}

server::api::HttpSettings fewConnections() {
  server::api::HttpSettings settings;
  settings.maxConnections = 20;
  return settings;
}

class FewConnections : public HostileTraffic {
 protected:
  FewConnections() : HostileTraffic(fewConnections()) {}
};

TEST_F(FewConnections, ClosesConnectionsBeyondTheLimitAtOnce) {
  // Every one within the limit is served, and stays open.
  std::vector<std::unique_ptr<RawConnection>> open;
  for (int i = 0; i < 20; ++i) {
    open.push_back(std::make_unique<RawConnection>(server.port()));
    open.back()->send(post("//get/skills/", kSkillBody));
    EXPECT_EQ(open.back()->reply().body, skill) << i;
  }

  RawConnection beyond(server.port());
  EXPECT_TRUE(beyond.endedWithin(2s));

  // Once some go, new ones are served again.
  open.resize(10);
  RawReply answer;
  for (const auto until = Clock::now() + 5s; answer.status == 0 && Clock::now() < until;) {
    answer = ask(post("//get/skills/", kSkillBody));
  }
  EXPECT_EQ(answer.body, skill);
}

TEST_F(HostileTraffic, AThousandIdleConnectionsDoNotStopANewOne) {
  rlimit files{};
  ::getrlimit(RLIMIT_NOFILE, &files);
  if (files.rlim_cur < 4096) {
    // Above the hard limit only where the test may raise it (as root).
    files.rlim_max = std::max<rlim_t>(files.rlim_max, 4096);
    files.rlim_cur = 4096;
    if (::setrlimit(RLIMIT_NOFILE, &files) != 0) ::getrlimit(RLIMIT_NOFILE, &files);
  }
  ASSERT_GE(files.rlim_cur, 2100u) << "too few descriptors for both ends of 1,000 connections";
  std::vector<std::unique_ptr<RawConnection>> idle;
  for (int i = 0; i < 1000; ++i) {
    idle.push_back(std::make_unique<RawConnection>(server.port()));
    ASSERT_TRUE(idle.back()->connected()) << i;
  }
  // Half of them begin a request they never end.
  for (std::size_t i = 0; i < idle.size(); i += 2) idle[i]->send("POST //get/skills/ HTTP/1.1\r\nHost:");
  expectServes();
  idle.clear();
  expectServes();
}

TEST_F(HostileTraffic, SlowSendersDoNotHoldUpANormalClient) {
  std::vector<std::unique_ptr<RawConnection>> slow;
  for (int i = 0; i < 100; ++i) slow.push_back(std::make_unique<RawConnection>(server.port()));
  std::atomic<bool> done = false;
  std::thread sender([&] {
    const std::string request = post("//get/skills/", kSkillBody);
    for (std::size_t at = 0; !done && at < request.size(); ++at) {
      for (auto& connection : slow) connection->send(std::string(1, request[at]));
      std::this_thread::sleep_for(20ms);
    }
  });
  std::vector<Clock::duration> waits;
  for (int i = 0; i < 5; ++i) {
    std::this_thread::sleep_for(100ms);
    const auto start = Clock::now();
    const RawReply answer = ask(post("//get/skills/", kSkillBody));
    waits.push_back(Clock::now() - start);
    EXPECT_EQ(answer.body, skill);
  }
  done = true;
  sender.join();
  // The middle of five, so that one hiccup of a busy machine does not decide.
  std::sort(waits.begin(), waits.end());
  EXPECT_LT(waits[2], 100ms);
  slow.clear();
  expectServes();
}

}  // namespace
