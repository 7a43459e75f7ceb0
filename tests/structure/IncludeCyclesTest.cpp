// The client's folders include one another without a cycle: a folder (a top-level directory
// of client/, with everything below it) may reach another one only if that one never reaches
// back. Every #include line of the sources and every <header> of a .ui file counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The folder that includes reach into another one from, with the first line that does.
using FolderGraph = std::map<std::string, std::map<std::string, std::string>>;

std::string folderOf(const fs::path& relative) {
  const auto first = relative.begin();
  return std::next(first) == relative.end() ? std::string(".") : first->string();
}

std::vector<std::string> includedNames(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  const std::string content = text.str();
  static const std::regex sourceInclude(R"(^\s*#\s*include\s+\"([^\"]+)\")", std::regex::multiline);
  static const std::regex uiHeader(R"(<header>([^<]+)</header>)");
  std::vector<std::string> names;
  const std::regex& pattern = file.extension() == ".ui" ? uiHeader : sourceInclude;
  for (auto it = std::sregex_iterator(content.begin(), content.end(), pattern); it != std::sregex_iterator(); ++it)
    names.push_back((*it)[1]);
  return names;
}

// An include names a file from client/ or from the including file's own directory; generated
// ui_ headers and headers from outside client/ belong to no folder of it.
std::optional<fs::path> resolve(const fs::path& root, const fs::path& includer, const std::string& name) {
  if (fs::path(name).filename().string().rfind("ui_", 0) == 0) return std::nullopt;
  for (const fs::path& candidate : {fs::path(name), (includer.parent_path() / name).lexically_normal()}) {
    if (fs::is_regular_file(root / candidate)) return candidate;
  }
  return std::nullopt;
}

FolderGraph folderGraph(const fs::path& root) {
  FolderGraph graph;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp" && extension != ".ui")) continue;
    const fs::path relative = fs::relative(entry.path(), root);
    const std::string from = folderOf(relative);
    graph[from];
    for (const std::string& name : includedNames(entry.path())) {
      const std::optional<fs::path> included = resolve(root, relative, name);
      if (!included) continue;
      const std::string to = folderOf(*included);
      if (to != from) graph[from].emplace(to, relative.string() + " includes \"" + included->string() + "\"");
    }
  }
  return graph;
}

// The first cycle met in a depth-first walk, as the folders along it; empty without one.
std::vector<std::string> findCycle(const FolderGraph& graph) {
  std::map<std::string, int> state;  // 1 on the current path, 2 done
  std::vector<std::string> path;
  std::vector<std::string> cycle;
  std::function<bool(const std::string&)> visit = [&](const std::string& folder) {
    state[folder] = 1;
    path.push_back(folder);
    if (const auto found = graph.find(folder); found != graph.end()) {
      for (const auto& [target, line] : found->second) {
        if (state[target] == 1) {
          cycle.assign(std::find(path.begin(), path.end(), target), path.end());
          cycle.push_back(target);
          return true;
        }
        if (state[target] == 0 && visit(target)) return true;
      }
    }
    path.pop_back();
    state[folder] = 2;
    return false;
  };
  for (const auto& [folder, targets] : graph) {
    if (state[folder] == 0 && visit(folder)) break;
  }
  return cycle;
}

std::string describe(const FolderGraph& graph, const std::vector<std::string>& cycle) {
  std::string text;
  for (std::size_t i = 0; i + 1 < cycle.size(); ++i) text += "\n  " + graph.at(cycle[i]).at(cycle[i + 1]);
  return text;
}

// Drops the reach of one folder into another.
FolderGraph without(FolderGraph graph, const std::string& from, const std::string& to) {
  graph[from].erase(to);
  return graph;
}

}  // namespace

TEST(IncludeCycles, findsACycleThroughThirdFolders) {
  const FolderGraph ring = {{"a", {{"b", "a/A.h includes \"b/B.h\""}}},
                            {"b", {{"c", "b/B.h includes \"c/C.h\""}}},
                            {"c", {{"a", "c/C.h includes \"a/A.h\""}}}};
  EXPECT_EQ(findCycle(ring), (std::vector<std::string>{"a", "b", "c", "a"}));
  EXPECT_TRUE(findCycle(without(ring, "c", "a")).empty());
}

TEST(IncludeCycles, theClientFoldersFormNoCycle) {
  const fs::path root = TRIAD_CLIENT_SOURCE_DIR;
  ASSERT_TRUE(fs::is_directory(root / "window"));
  FolderGraph graph = folderGraph(root);
  ASSERT_TRUE(graph["ingame"].count("window")) << "the screens reach the frame's controls";
  ASSERT_FALSE(graph["window"].count("ingame")) << graph["window"]["ingame"];
  ASSERT_TRUE(graph["singletons"].count("data")) << "the services' owner builds the records";
  const std::vector<std::string> cycle = findCycle(graph);
  EXPECT_TRUE(cycle.empty()) << "include cycle between folders:" << describe(graph, cycle);
}
