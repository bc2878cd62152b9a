#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace testing_support {

// What a build of the shell is made with: its version (in build.json, where the build reads it) and
// its settings asset.
struct ShellBuild {
  std::string version = "1.0.0";
  bool dev = false;
  std::string slack;
  std::string code = "gk";
};

// A content root for one test: the shipped loader scene with its logo animator, the game configuration, an
// empty main scene to hand over to, and the build's version and settings. Removed at the end.
class ShellContent {
 public:
  explicit ShellContent(const ShellBuild& build, const std::string& suffix = "") {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name =
        "gymkeeper-shell-" + std::to_string(getpid()) + "-" + (test ? test->name() : "") + suffix;
    for (char& c : name)
      if (c == '/') c = '_';
    _root = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(_root);
    std::filesystem::create_directories(_root / "scenes");
    std::filesystem::create_directories(_root / "Pellucor");
    std::filesystem::create_directories(_root / "animators");
    const std::filesystem::path shipped(GYMKEEPER_SOURCE_CONTENT_DIR);
    std::filesystem::copy_file(shipped / "scenes/loader.json", _root / "scenes/loader.json");
    std::filesystem::copy_file(shipped / "animators/logo.json", _root / "animators/logo.json");
    std::filesystem::copy_file(shipped / "GameConfig.json", _root / "GameConfig.json");
    Write("scenes/main.json", {{"nodes", {{{"name", "Main"}}}}});
    // Bare gyms, one for each gym of the shipped configuration: the start-up check wants them after the
    // loader, each with its level view.
    Write("scenes/gym.json", {{"nodes", {{{"name", "Gym"}, {"components", {{{"type", "LevelView"}}}}}}}});
    Write("build.json",
          {{"version", build.version},
           {"scenes", {"scenes/main.json", "scenes/loader.json", "scenes/gym.json", "scenes/gym.json"}}});
    Write("Pellucor/BuildSetting.json",
          {{"_dev", build.dev}, {"_code", build.code}, {"_slack", build.slack}, {"_partnerLogo", ""}});
  }
  ~ShellContent() {
    std::error_code ignored;
    std::filesystem::remove_all(_root, ignored);
  }
  ShellContent(const ShellContent&) = delete;
  ShellContent& operator=(const ShellContent&) = delete;

  const std::filesystem::path& root() const { return _root; }

  void Write(const std::string& file, const nlohmann::json& document) const {
    std::ofstream(_root / file) << document.dump(2);
  }

 private:
  std::filesystem::path _root;
};

// The analytics lines of a data dir, in order.
inline std::vector<nlohmann::json> AnalyticsLines(const std::filesystem::path& dataDir) {
  std::vector<nlohmann::json> lines;
  std::ifstream file(dataDir / "analytics.jsonl");
  for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

// How many analytics lines have that call and name.
inline int CountAnalytics(const std::filesystem::path& dataDir, const std::string& call,
                          const std::string& name) {
  int count = 0;
  for (const auto& line : AnalyticsLines(dataDir))
    if (line["call"] == call && line["name"] == name) ++count;
  return count;
}

}  // namespace testing_support
