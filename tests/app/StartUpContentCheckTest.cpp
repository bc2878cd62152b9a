/*
 * Breaks copies of the shipped content one way at a time, starts the real game binary on each, and
 * checks that it exits 1 with one exact error line and an untouched store. Edit, Replace and
 * Remove return functions that a Corruption carries until its test runs, when ExpectRefused
 * applies them to a fresh copy. One normal run before the suite makes the store that the cases
 * copy. The table at the end pairs each kind of damage with its message and feeds both the
 * headless and the windowed test.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Resources.h"
#include "support/GameBinary.h"
#include "tests/engine/ScopedTempDir.h"

namespace {

using nlohmann::json;
using testing_support::ReadBytes;
using testing_support::RunCommand;
using testing_support::RunGame;

// One way to break a copy of the shipped content; the game must refuse it at start-up.
struct Corruption {
  // Serves as the case's printed value and, with its punctuation replaced, as the last part of its
  // test name, so it must differ from that of every other case.
  const char* what;
  // Gets the root of the copied content, never the source directory, so it may change or delete
  // files freely.
  std::function<void(const std::filesystem::path& content)> apply;
  std::string line;  // the whole error line after "gymkeeper: "; * stands for the content root
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failing case would be shown as raw bytes.
void PrintTo(const Corruption& corruption, std::ostream* out) {
  *out << corruption.what;
}

// Ways to break one file of the copy: its document changed, replaced by a text, or taken away.
std::function<void(const std::filesystem::path&)> Edit(std::string file, std::function<void(json&)> change) {
  // Both arguments are moved into the lambda because the table is built when the tests are
  // registered, long after which the function runs; references to the parameters would dangle by
  // then.
  return [file = std::move(file), change = std::move(change)](const std::filesystem::path& content) {
    // The file is read and parsed in full before the stream below truncates it.
    json document = json::parse(ReadBytes(content / file));
    change(document);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the game is started on the copy.
    std::ofstream(content / file, std::ios::trunc) << document.dump();
  };
}
std::function<void(const std::filesystem::path&)> Replace(std::string file, std::string text) {
  // The text is written as it stands, with no parsing, which is what lets a case put malformed or
  // overly deep JSON in place.
  return [file = std::move(file), text = std::move(text)](const std::filesystem::path& content) {
    std::ofstream(content / file, std::ios::trunc) << text;
  };
}

std::function<void(const std::filesystem::path&)> Remove(std::string file) {
  return [file = std::move(file)](const std::filesystem::path& content) {
    // Removing a file that isn't there returns false, so a renamed content file fails here by
    // name. The ASSERT leaves only this lambda; the caller still goes on to run the game.
    ASSERT_TRUE(std::filesystem::remove(content / file)) << file;
  };
}

// The node called name in a scene document or a template's node tree, depth first.
json* FindNode(json& tree, const std::string& name) {
  // A node is tested before its descendants, so of two nodes with the same name the outer or
  // earlier one wins. The pointer leads into the tree itself, so changes made through it end up in
  // the document that Edit writes back.
  if (tree.contains("name") && tree["name"] == name) return &tree;
  // A scene document keeps its roots under "nodes" and a node keeps its own under "children";
  // trying both lets one function walk either kind of file.
  for (const char* list : {"nodes", "children"}) {
    if (!tree.contains(list)) continue;
    for (json& child : tree[list])
      if (json* found = FindNode(child, name)) return found;
  }
  return nullptr;
}
// The first component of that type on the node called name.
json& Component(json& tree, const std::string& name, const std::string& type) {
  json* node = FindNode(tree, name);
  // Throwing makes the test fail with the missing name when the shipped content has been
  // reorganised, instead of changing nothing and then blaming the game for accepting it.
  if (node == nullptr) throw std::runtime_error("the shipped content has no node " + name);
  for (json& component : (*node)["components"])
    if (component["type"] == type) return component;
  throw std::runtime_error("the shipped node " + name + " has no " + type);
}

// The shipped content's gym scene 3 with its LevelView taken off.
void DropLevelView(json& scene) {
  // Only root nodes are searched, which matches the refusal this provokes: "no root node has a
  // LevelView component".
  for (json& root : scene["nodes"]) {
    json& components = root["components"];
    // The loop header has no increment because erase already returns the element after the removed
    // one; stepping again would skip it.
    for (auto it = components.begin(); it != components.end();)
      it = (*it)["type"] == "LevelView" ? components.erase(it) : it + 1;
  }
}

// Builds the text by appending, so no deep JSON tree has to exist in the test itself. For levels =
// 2 it gives {"nodes": [{"name": "N", "children": [{"name": "N", "children": []}]}]}: each level
// adds two layers of nesting, an object and an array.
std::string DeepScene(int levels) {
  std::string text = R"({"nodes": [)";
  for (int i = 0; i < levels; ++i) text += R"({"name": "N", "children": [)";
  for (int i = 0; i < levels; ++i) text += "]}";
  return text + "]}";
}

// Twelve small templates, each using the next ten times (10^11 leaves, no cycle), used once in gym 2.
void MultiplyingTemplates(const std::filesystem::path& content) {
  std::filesystem::create_directories(content / "templates/many");
  for (int i = 0; i < 12; ++i) {
    json node = {{"name", "T" + std::to_string(i)}, {"children", json::array()}};
    // The condition on i stays the same throughout this inner loop: it leaves t11 without
    // children, which ends the chain, while t0 to t10 each get ten uses of their successor. The
    // expected limit of 50000 nodes is passed five steps down, where 1 + 10 + 100 + 1000 + 10000 +
    // 100000 makes 111111.
    for (int use = 0; i < 11 && use < 10; ++use)
      node["children"].push_back({{"template", "templates/many/t" + std::to_string(i + 1) + ".json"}});
    std::ofstream(content / ("templates/many/t" + std::to_string(i) + ".json")) << node.dump();
  }
  // Edit only returns a function, so it is called with content at once; without that call the
  // templates would lie in the copy unused.
  Edit("scenes/gym2.json", [](json& scene) {
    scene["nodes"].push_back({{"name", "Many"}, {"template", "templates/many/t0.json"}});
  })(content);
}

class StartUpContentCheck : public testing::TestWithParam<Corruption> {
 protected:
  static void SetUpTestSuite() {
    // One store made by a normal run; every case starts from a copy of it.
    // Past the logo and the loading gauge, so the game itself has stored its model.
    ASSERT_EQ(RunGame("--headless --frames 300 --data-dir " + StoreDir().string()).exitCode, 0);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((StoreDir() / "prefs.sqlite3").c_str(), &db), SQLITE_OK);
    int rows = 0;
    // The callback runs once for each matching row and adds to rows; returning 0 lets the query go
    // on, as any other value would abort it.
    sqlite3_exec(
        db, "SELECT 1 FROM prefs WHERE key = 'model'",
        [](void* count, int, char**, char**) {
          ++*static_cast<int*>(count);
          return 0;
        },
        &rows, nullptr);
    sqlite3_close(db);
    // A stored model gives the later byte comparisons something to protect; with an empty store,
    // "left as it was" would prove little.
    ASSERT_EQ(rows, 1);
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(StoreDir()); }
  static std::filesystem::path StoreDir() {
    // The process id keeps test processes that run side by side out of each other's store, and
    // within one process each call yields the same path.
    return std::filesystem::temp_directory_path() / ("gymkeeper-content-check-" + std::to_string(getpid()));
  }

  // Starts the game on the corrupted copy with the given extra arguments and environment; it must exit 1 with
  // the one line and leave the store as it was.
  void ExpectRefused(const std::string& environment, const std::string& arguments) {
    const Corruption& corruption = GetParam();
    const auto data = _dir.path() / "data";
    const auto content = _dir.path() / "content";
    // Store and content are both copied for each case, so neither the damage nor anything the game
    // writes can reach the next one.
    std::filesystem::copy(StoreDir(), data, std::filesystem::copy_options::recursive);
    std::filesystem::copy(GYMKEEPER_SOURCE_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    corruption.apply(content);
    // Read after the copy and before the start, so the comparison below covers just what this run
    // did. The frame limit in the command ends the run even if the game wrongly accepts the
    // content.
    const std::string storeBefore = ReadBytes(data / "prefs.sqlite3");

    const auto run = RunCommand(environment + " " + GYMKEEPER_BINARY + " " + arguments +
                                " --frames 5 --data-dir " + data.string() + " --content " + content.string());

    EXPECT_EQ(run.exitCode, 1) << run.output;
    std::string expected = "gymkeeper: " + corruption.line + "\n";
    // Only the first star is replaced, so a line can name the content root once; lines without a
    // star are compared as written.
    if (const size_t star = expected.find('*'); star != std::string::npos)
      expected.replace(star, 1, content.string());
    // Comparing the whole output, not searching in it, also fails the case when the game prints a
    // second error or a stray warning.
    EXPECT_EQ(run.output, expected);
    EXPECT_EQ(ReadBytes(data / "prefs.sqlite3"), storeBefore) << "the store is byte for byte as it was";
    // In SQLite's write-ahead mode a change can sit in this side file while the main file keeps
    // its bytes, so the comparison above isn't enough alone.
    EXPECT_FALSE(std::filesystem::exists(data / "prefs.sqlite3-wal"));
  }

  engine::ScopedTempDir _dir;
};

TEST_P(StartUpContentCheck, ExitsOneNamingTheFileAndStoresNothing) {
  ExpectRefused("", "--headless");
}

#ifdef GYMKEEPER_HAS_WINDOW
// The content is read on a worker while the window opens: what the worker finds is reported the same way.
// SDL's offscreen video driver gives a real GL context without a display; --screenshot makes sure the run
// had its window (without one it would exit 2). The GL driver's own leaks are not the game's.
TEST_P(StartUpContentCheck, AWindowedStartRefusesItTheSameWayWhileTheWindowOpens) {
  ExpectRefused("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0",
                "--screenshot " + (_dir.path() / "shot.png").string());
}
#endif

// The messages are matched exactly, so rewording one in the game means changing it here too. The
// byte positions count from 1 and point just past a truncated text: the broken gym scene is 22
// bytes long and fails at byte 23, the broken configuration is 16 long and fails at byte 17.
INSTANTIATE_TEST_SUITE_P(
    Content, StartUpContentCheck,
    testing::Values(
        Corruption{
            "build list without a gym",
            Edit("build.json",
                 [](json& build) {
                   // Keeps the first two entries, the main and the loader scene, so what is
                   // missing is the gym alone.
                   build["scenes"] = {build["scenes"][0], build["scenes"][1]};
                 }),
            "*/build.json: field \"scenes\": lists 2 scenes; the game needs the main scene, the loader "
            "scene and at least one gym"},
        Corruption{"gym scene without its LevelView", Edit("scenes/gym3.json", DropLevelView),
                   "scenes/gym3.json: no root node has a LevelView component (every gym scene needs one)"},
        Corruption{
            "spend duration of zero",
            Edit("GameConfig.json", [](json& config) { config["cashSpendDuration"] = 0; }),
            "GameConfig.json: field \"cashSpendDuration\": must be greater than 0 (the cash steps divide "
            "by it), not 0"},
        Corruption{
            "negative splash duration",
            Edit("GameConfig.json", [](json& config) { config["SplashScreenDuration"] = -1; }),
            "GameConfig.json: field \"SplashScreenDuration\": must be at least 0 (a duration), not -1"},
        Corruption{
            "gym list entry past the build list",
            Edit("GameConfig.json", [](json& config) { config["Hotels"][1]["SceneIndex"] = 7; }),
            "GameConfig.json: field \"Hotels[1].SceneIndex\": 7 is not a gym scene of the build list (2 "
            "to 3)"},
        Corruption{
            "truncated gym scene", Replace("scenes/gym3.json", R"({ "nodes": [ {"name": )"),
            "*/scenes/gym3.json: malformed JSON at byte 23: [json.exception.parse_error.101] parse error "
            "at line 1, column 23: syntax error while parsing value - unexpected end of input; expected "
            "'[', '{', or a literal"},
        Corruption{
            "truncated configuration", Replace("GameConfig.json", R"({"DefaultCash": )"),
            "*/GameConfig.json: malformed JSON at byte 17: [json.exception.parse_error.101] parse error at "
            "line 1, column 17: syntax error while parsing value - unexpected end of input; expected '[', "
            "'{', or a literal"},
        Corruption{"scene nested fifty thousand deep", Replace("scenes/gym2.json", DeepScene(50000)),
                   "*/scenes/gym2.json: nested deeper than 512 levels at nodes[0]" +
                       [] {
                         // The root object and its "nodes" array are levels 1 and 2, nodes[0] is
                         // level 3, and each .children[0] adds two more. After 255 of them the
                         // depth is 3 + 510 = 513, the first object beyond the limit of 512.
                         std::string path;
                         for (int i = 0; i < 255; ++i) path += ".children[0]";
                         return path;
                       }()},
        Corruption{"pool of a billion customers",
                   Edit("scenes/gym2.json",
                        [](json& scene) {
                          // The number is valid JSON and a valid integer, so only a range check
                          // made before the pool wakes can refuse it.
                          Component(scene, "CustomersA", "ComponentPoolFactory")["_count"] = 1000000000;
                        }),
                   "scenes/gym2.json: node \"Level/Pools/CustomersA\" component ComponentPoolFactory field "
                   "\"_count\": must be from 0 to 100 (items a pool makes as it wakes), not 1000000000"},
        Corruption{
            "effect of two billion particles",
            Edit("templates/places/reception.json",
                 [](json& reception) {
                   // The fault lies in a template that a scene uses, so the expected line names
                   // the template's node first and then the place that uses it.
                   Component(reception, "UpgradeVFX", "ParticleEffect")["maxParticles"] = 2000000000;
                 }),
            "templates/places/reception.json: node \"Reception/UpgradeVFX\" component ParticleEffect field "
            "\"maxParticles\": must be from 0 to 10000 (particles made as the effect wakes), not 2000000000 "
            "(in the template used at scenes/gym2.json node \"Level/Reception\")"},
        Corruption{
            "effect streaming a billion particles a second",
            Edit("templates/rooms/cabin.json",
                 [](json& cabin) { Component(cabin, "Steam", "ParticleEffect")["rate"] = 1e9; }),
            "templates/rooms/cabin.json: node \"Cabin/Steam\" component ParticleEffect field \"rate\": "
            "must be from 0 to 1000 (particles streamed a second), not 1000000000 (in the template used at "
            "templates/rooms/post_workout_room.json node \"PostWorkoutRoom/Meshes/Cabin0\") (in the "
            "template used at scenes/gym2.json node \"Level/Wc\")"},
        Corruption{
            "sound player of a million sources",
            Edit("scenes/main.json",
                 [](json& scene) { Component(scene, "SoundFX", "KSoundFX")["maxSFX"] = 1000000; }),
            "scenes/main.json: node \"SoundFX\" component KSoundFX field \"maxSFX\": must be from 1 to 64 "
            "(audio sources made as the player wakes), not 1000000"},
        Corruption{
            "templates that multiply", MultiplyingTemplates,
            "scenes/gym2.json: node \"Many\" field \"template\": the file builds more than 50000 nodes "
            "(each use of a template builds all of its nodes again)"},
        Corruption{"missing character animator", Remove("animators/humanoid.json"),
                   "scenes/main.json: node \"GameStart\" component GameView field \"Player\": "
                   "templates/characters/skin.json: node \"Skin\" component Animator field \"controller\": "
                   "*/animators/humanoid.json: file not found (in the template used at "
                   "templates/characters/humanoid.json "
                   "node \"Humanoid/Body/Male_Skinny\") (in the template used at templates/player.json node "
                   "\"Player/humanoid\")"},
        Corruption{
            "animator state without its clip",
            Edit("animators/humanoid.json",
                 [](json& animator) {
                   // Only the clip goes and the state that plays it stays, so the expected message
                   // points at the state's clip field.
                   json& clips = animator["clips"];
                   for (auto it = clips.begin(); it != clips.end();)
                     it = (*it)["name"] == "Walk" ? clips.erase(it) : it + 1;
                 }),
            "scenes/main.json: node \"GameStart\" component GameView field \"Player\": "
            "templates/characters/skin.json: node \"Skin\" component Animator field \"controller\": "
            "animators/humanoid.json: field \"layers[0].states[1].clip\": unknown clip \"Walk\" (in the "
            "template used at templates/characters/humanoid.json node \"Humanoid/Body/Male_Skinny\") (in the "
            "template used at templates/player.json node \"Player/humanoid\")"},
        Corruption{"missing build settings", Remove("Pellucor/BuildSetting.json"),
                   "*/Pellucor/BuildSetting.json: file not found"},
        Corruption{
            "garbage build settings", Replace("Pellucor/BuildSetting.json", "garbage"),
            "*/Pellucor/BuildSetting.json: malformed JSON at byte 1: [json.exception.parse_error.101] "
            "parse error at line 1, column 1: syntax error while parsing value - invalid literal; last "
            "read: 'g'"},
        Corruption{
            "unknown component in the pooled towel",
            Edit("templates/towel.json",
                 [](json& towel) {
                   // The bogus entry is appended after the towel's one existing component, hence
                   // components[1] in the message.
                   towel["components"].push_back({{"type", "Bogus"}});
                 }),
            "scenes/main.json: node \"GameStart/Towels\" component ComponentPoolFactory field \"_prefab\": "
            "templates/towel.json: node \"Towel\" field \"components[1]\": unknown component type "
            "\"Bogus\""}),
    [](const testing::TestParamInfo<Corruption>& param) {
      // GoogleTest accepts only letters, digits and underscores in a parameter name, so "pool of a
      // billion customers" becomes pool_of_a_billion_customers. The cast is needed because isalnum
      // is undefined for negative char values.
      std::string name = param.param.what;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

}  // namespace
