// Reads every include of src/ and checks it against the directions the code may depend in: the layers
// (app -> game, render -> engine), and inside the game the framework at the bottom, the shared kinds above
// it, and places that share only through places/entity and places/items. A new include that runs against them
// fails here, naming the file, the line and the rule; a deliberate exception goes into the table below with
// its reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.rfind(prefix, 0) == 0;
}

// A rule: a file under `from` may include, of what lies under `scope`, only what lies under one of `allowed`.
struct Rule {
  std::string from;
  std::string scope;
  std::vector<std::string> allowed;
  std::string why;
};

const std::vector<Rule> kRules = {
    {"engine/", "", {"engine/"}, "the engine knows nothing above it"},
    {"render/", "", {"engine/", "render/"}, "the platform backends stand on the engine only"},
    {"game/", "", {"engine/", "game/"}, "the game never includes a platform backend or the app"},
    {"game/framework/", "game/", {"game/framework/"}, "the framework is the bottom of the game"},
    {"game/kinds/",
     "game/",
     {"game/framework/", "game/kinds/"},
     "the shared kinds stand on the framework only"},
    {"game/places/entity/",
     "game/places/",
     {"game/places/entity/", "game/places/items/"},
     "what every place is made of knows no particular place"},
};

// One rule for each place's folder: it reaches other places only through what they all share.
std::vector<Rule> PlaceRules(const fs::path& src) {
  std::vector<Rule> rules;
  for (const auto& entry : fs::directory_iterator(src / "game/places")) {
    const std::string place = "game/places/" + entry.path().filename().string() + "/";
    if (place == "game/places/entity/" || place == "game/places/items/") continue;
    rules.push_back({place,
                     "game/places/",
                     {place, "game/places/entity/", "game/places/items/"},
                     "a place shares with the others only through places/entity and places/items"});
  }
  return rules;
}

// Known crossings, each with why it stays.
struct Exception {
  std::string file;
  std::string header;
};

const std::vector<Exception> kExceptions = {
    // Areas are the gym's floor plan: a place hears AREA_PURCHASED, whose argument is the area bought.
    {"game/places/elevator/states/ElevatorHiddenState.cpp", "game/places/areas/AreaController.h"},
    {"game/places/rooms/states/RoomUpdateState.cpp", "game/places/areas/AreaController.h"},
    {"game/places/toilets/states/ToiletPurchasedState.cpp", "game/places/areas/AreaController.h"},
    {"game/places/entity/AreaPurchase.cpp", "game/places/areas/AreaController.h"},
    {"game/places/entity/HotelWallView.cpp", "game/places/areas/AreaController.h"},
    // The reception sends each checked-in customer to the room it reserved for them.
    {"game/places/reception/ReceptionModule.cpp", "game/places/rooms/RoomController.h"},
};

bool IsException(const std::string& file, const std::string& header) {
  for (const Exception& exception : kExceptions)
    if (exception.file == file && exception.header == header) return true;
  return false;
}

struct Include {
  std::string file;
  int line;
  std::string header;
};

std::vector<Include> IncludesOf(const fs::path& src) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::vector<Include> includes;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    std::ifstream in(entry.path());
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
      ++line;
      std::smatch match;
      if (std::regex_search(text, match, kInclude))
        includes.push_back({fs::relative(entry.path(), src).generic_string(), line, match[1]});
    }
  }
  return includes;
}

// What a rule says of one include: empty when it may, the broken rule's reason when not.
std::string Broken(const Rule& rule, const Include& include) {
  if (!StartsWith(include.file, rule.from) || !StartsWith(include.header, rule.scope)) return {};
  for (const std::string& allowed : rule.allowed)
    if (StartsWith(include.header, allowed)) return {};
  return rule.why;
}

TEST(IncludeDirections, EveryIncludeOfTheSourcesPointsTheWayTheLayersAllow) {
  const fs::path src = fs::path(GYMKEEPER_SOURCE_CONTENT_DIR).parent_path() / "src";
  std::vector<Rule> rules = kRules;
  for (Rule& rule : PlaceRules(src)) rules.push_back(std::move(rule));

  const std::vector<Include> includes = IncludesOf(src);
  ASSERT_GT(includes.size(), 1000u) << "the sources were not found under " << src;
  for (const Include& include : includes) {
    if (IsException(include.file, include.header)) continue;
    for (const Rule& rule : rules) {
      const std::string why = Broken(rule, include);
      EXPECT_TRUE(why.empty()) << include.file << ":" << include.line << " includes " << include.header
                               << ": " << why;
    }
  }
}

// The rules catch what they are for: a table of includes that must be refused and some that must pass.
TEST(IncludeDirections, TheRulesRefuseIncludesAgainstTheLayers) {
  const fs::path src = fs::path(GYMKEEPER_SOURCE_CONTENT_DIR).parent_path() / "src";
  std::vector<Rule> rules = kRules;
  for (Rule& rule : PlaceRules(src)) rules.push_back(std::move(rule));
  const auto refused = [&](const std::string& file, const std::string& header) {
    for (const Rule& rule : rules)
      if (!Broken(rule, {file, 1, header}).empty()) return true;
    return false;
  };
  struct Case {
    std::string file;
    std::string header;
    bool refused;
  };
  const std::vector<Case> cases = {
      {"engine/scene/Node.cpp", "game/flow/Log.h", true},
      {"engine/scene/Node.cpp", "render/GlWindow.h", true},
      {"render/GlWindow.cpp", "game/flow/GameManager.h", true},
      {"game/flow/GameManager.cpp", "render/GlWindow.h", true},
      {"game/flow/GameManager.cpp", "app/App.h", true},
      {"game/framework/StateManager.h", "game/flow/Log.h", true},
      {"game/kinds/ItemType.h", "game/places/items/ItemView.h", true},
      {"game/places/entity/PlaceState.h", "game/places/rooms/RoomController.h", true},
      {"game/places/toilets/ToiletView.cpp", "game/places/reception/ReceptionView.h", true},
      {"game/places/toilets/ToiletView.cpp", "game/places/entity/RouteView.h", false},
      {"game/places/rooms/RoomView.cpp", "game/kinds/MachineType.h", false},
      {"app/Run.cpp", "render/WindowBackend.h", false},
      {"render/GlWindow.cpp", "engine/core/Engine.h", false},
  };
  for (const Case& c : cases) EXPECT_EQ(refused(c.file, c.header), c.refused) << c.file << " -> " << c.header;
}

}  // namespace
