// The folders of src/ stand in layers (src/layers.txt, bottom first): a file includes only
// files of its own folder and of folders below it, so no two folders include each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
const fs::path kRoot = fs::path(LITQUIZ_SOURCE_ASSETS).parent_path();

struct Include {
  std::string file;    // the including file, relative to src/
  std::string target;  // what it names between the quotes
};

std::vector<std::string> declared_layers() {
  std::ifstream in(kRoot / "src" / "layers.txt");
  std::vector<std::string> layers;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') layers.push_back(line);
  return layers;
}

std::vector<Include> includes_of(const fs::path& src) {
  static const std::regex kLine(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::vector<Include> found;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path());
    std::string rel = fs::relative(entry.path(), src).generic_string();
    std::smatch m;
    for (std::string line; std::getline(in, line);)
      if (std::regex_search(line, m, kLine)) found.push_back({rel, m[1]});
  }
  return found;
}

std::string folder_of(const std::string& path) {
  size_t slash = path.find('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

// Every include between folders that does not go down the layers, one line each; a folder
// the layers do not list is a fault too. Files at the top of src/ (main.cpp) stand above all.
std::vector<std::string> layer_faults(const std::vector<std::string>& layers,
                                      const std::vector<Include>& includes) {
  auto rank = [&](const std::string& folder) {
    auto at = std::find(layers.begin(), layers.end(), folder);
    return at == layers.end() ? -1 : int(at - layers.begin());
  };
  std::vector<std::string> faults;
  for (const Include& inc : includes) {
    std::string from = folder_of(inc.file), to = folder_of(inc.target);
    if (to.empty() || from == to) continue;  // a generated header, or the folder's own
    if (rank(to) < 0) {
      faults.push_back(inc.file + ": includes " + inc.target + " of a folder src/layers.txt does not list");
      continue;
    }
    if (from.empty()) continue;
    if (rank(from) < 0)
      faults.push_back(inc.file + ": its folder is not in src/layers.txt");
    else if (rank(to) > rank(from))
      faults.push_back(inc.file + ": includes " + inc.target + ", from a layer above (" + to + " is over " +
                       from + ")");
  }
  return faults;
}

TEST(Layers, NoIncludeGoesUpOrRunsInACircle) {
  std::vector<std::string> layers = declared_layers();
  ASSERT_FALSE(layers.empty());
  std::vector<Include> includes = includes_of(kRoot / "src");
  ASSERT_GT(includes.size(), 100u);
  std::vector<std::string> faults = layer_faults(layers, includes);
  std::ostringstream all;
  for (const auto& f : faults) all << f << "\n";
  EXPECT_TRUE(faults.empty()) << all.str();
  // Every folder of src/ is placed.
  for (const auto& entry : fs::directory_iterator(kRoot / "src")) {
    if (!entry.is_directory()) continue;
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(std::find(layers.begin(), layers.end(), name) != layers.end())
        << name << " is not in src/layers.txt";
  }
}

// Two folders that include each other are a circle, whatever the order says: one of the two
// includes goes up.
TEST(Layers, CaughtOnASmallTree) {
  const std::vector<std::string> layers = {"runtime", "common", "quiz"};
  EXPECT_TRUE(layer_faults(layers, {{"quiz/a.cpp", "common/b.h"},
                                    {"common/b.cpp", "runtime/c.h"},
                                    {"main.cpp", "quiz/a.h"},
                                    {"quiz/a.cpp", "build_config.h"}})
                  .empty());
  EXPECT_EQ(layer_faults(layers, {{"quiz/a.cpp", "common/b.h"}, {"common/b.cpp", "quiz/a.h"}}).size(), 1u);
  EXPECT_EQ(layer_faults(layers, {{"runtime/a.cpp", "quiz/a.h"}}).size(), 1u);
  EXPECT_EQ(layer_faults(layers, {{"shell/a.cpp", "runtime/a.h"}}).size(), 1u);
  EXPECT_EQ(layer_faults(layers, {{"quiz/a.cpp", "shell/a.h"}}).size(), 1u);
}

// The README's Layout lists the folders in the order of the layers, bottom first.
TEST(Layers, ReadmeListsThemInOrder) {
  std::ifstream in(kRoot / "README.md");
  std::vector<std::string> listed;
  static const std::regex kEntry(R"(^    src/([a-z_]+)/)");
  std::smatch m;
  for (std::string line; std::getline(in, line);)
    if (std::regex_search(line, m, kEntry)) listed.push_back(m[1]);
  EXPECT_EQ(listed, declared_layers());
}

}  // namespace
