#pragma once
// triad-server started on a free loopback port over a data folder (and a shared store, when
// given), with a client that speaks to it; killed with SIGKILL when the object goes.
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "MatchmakingBodies.h"
#include "ScriptedPlayer.h"
#include "StartedServer.h"
#include "wire/CompactJson.h"

class Running {
 public:
  // store: the --store address; empty for the data folder's SQLite file.
  Running(const std::filesystem::path& data, const std::filesystem::path& pack, const std::string& store = "")
      : program_(arguments(data, pack, store)) {
    EXPECT_TRUE(program_.waitFor("listening on", std::chrono::seconds(30))) << program_.output;
    // The line may arrive in parts: read until it names the port.
    const std::regex listening("listening on 127\\.0\\.0\\.1:(\\d+)\n");
    std::smatch port;
    for (int wait = 0; wait < 100 && !std::regex_search(program_.output, port, listening); ++wait) {
      program_.waitFor("\n\n", std::chrono::milliseconds(20));
    }
    if (std::regex_search(program_.output, port, listening)) {
      port_ = std::stoi(port[1]);
      client_ = std::make_unique<httplib::Client>("127.0.0.1", port_);
      client_->set_read_timeout(10);
    }
  }

  // Keeps the log pipe from filling; from one thread at a time.
  void drain() { program_.waitFor("\n", std::chrono::milliseconds(1)); }

  std::string post(const std::string& path, const wire::Json& body) {
    drain();
    return client_ ? postWith(*client_, path, body) : "";
  }
  static std::string postWith(httplib::Client& client, const std::string& path, const wire::Json& body) {
    const auto answer = client.Post("/" + path, wire::compact(body), "text/html");
    return answer ? answer->body : "";
  }
  int port() const { return port_; }
  wire::Json state(const matchmaking_bodies::Searcher& s) {
    return wire::parse(post(matchmaking_bodies::kMatchState, wire::Json{{"userID", std::to_string(s.id)}, {"sk", s.key}}));
  }
  std::string act(const matchmaking_bodies::Searcher& s, long long match) {
    return post("battle/classes/act/", wire::Json{{"actUserID", std::to_string(s.id)},
                                            {"actions", wire::compact(scriptedTurn(state(s), s.id))},
                                            {"match_id", std::to_string(match)},
                                            {"sk", s.key}});
  }

 private:
  static std::vector<std::string> arguments(const std::filesystem::path& data, const std::filesystem::path& pack,
                                            const std::string& store) {
    std::vector<std::string> args{"--listen", "127.0.0.1:0", "--data", data.string(), "--content", pack.string()};
    if (!store.empty()) args.insert(args.end(), {"--store", store});
    return args;
  }

  Started program_;
  int port_ = 0;
  std::unique_ptr<httplib::Client> client_;
};

