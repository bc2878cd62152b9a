/*
 * Writes clip lists into a temporary content root and checks how the library reads them: a good
 * list is found by name or by path, and a broken one is refused with the entry and field at fault.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/scene/ContentError.h"
#include "engine/scene/Resources.h"
#include "support/ScopedContentRoot.h"
#include "tests/engine/ScopedTempDir.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

class AudioClipLibraryTest : public testing::Test {
 protected:
  // An ofstream does not create folders, so this has to come before the first WriteList.
  AudioClipLibraryTest() { std::filesystem::create_directories(_dir.path() / "audio"); }

  void WriteList(const std::string& json) {
    // Each list goes to the same path, so a cached copy of the last one would otherwise be read
    // again.
    Resources::ClearCache();
    std::ofstream(_dir.path() / "audio" / "clips.json") << json;
  }

  // The order matters: the content root takes the folder's path, and both are in place before the
  // world is built.
  ScopedTempDir _dir;
  testing_support::ScopedContentRoot _contentRoot{_dir.path()};
  testing_support::TestWorld _world;
};

// Nothing loads the list here; the first FindByName does. A path is the clip's file without its
// extension and leads to the same object as the name. A clip with no file can still be found by
// name.
TEST_F(AudioClipLibraryTest, ShippedListIsReadOnFirstLookupByNameOrPath) {
  WriteList(R"([{"name": "SFX_MoneyCollect", "length": 0.4, "file": "audio/money_collect.wav"},
                {"name": "SFX_Silent", "length": 0}])");
  AudioClipLibrary& library = AudioClipLibrary::Instance();
  const AudioClip* coin = library.FindByName("SFX_MoneyCollect");
  ASSERT_NE(coin, nullptr);
  EXPECT_FLOAT_EQ(coin->length, 0.4f);
  EXPECT_EQ(library.LoadByPath("audio/money_collect"), coin);
  EXPECT_NE(library.FindByName("SFX_Silent"), nullptr);
  EXPECT_EQ(library.FindByName("SFX_Nothing"), nullptr);
  EXPECT_EQ(library.LoadByPath("audio/nothing"), nullptr);
}

TEST_F(AudioClipLibraryTest, BrokenListsNameFileEntryAndField) {
  struct Case {
    const char* json;
    const char* message;
  };
  // Entries are counted from 0, so the second of two clips called A is reported as [1].
  const Case cases[] = {
      {R"({"name": "A"})", "clips.json: expected an array of clips"},
      {R"([{"name": "A", "length": 1}, 5])", "clips.json: [1]: expected a clip object"},
      {R"([{"length": 1}])", "clips.json: [0] field \"name\": missing"},
      {R"([{"name": "", "length": 1}])", "clips.json: [0] field \"name\": expected a non-empty text"},
      {R"([{"name": "A", "length": "long"}])", "clips.json: [0] field \"length\": expected a number"},
      {R"([{"name": "A", "length": -1}])",
       "clips.json: [0] field \"length\": expected a length of 0 seconds or more"},
      {R"([{"name": "A", "length": 1, "file": 3}])", "clips.json: [0] field \"file\": expected a text"},
      {R"([{"name": "A", "length": 1, "volume": 3}])", "clips.json: [0] field \"volume\": unknown field"},
      {R"([{"name": "A", "length": 1}, {"name": "A", "length": 2}])",
       "clips.json: [1] field \"name\": clip \"A\" is defined twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    WriteList(c.json);
    testing_support::TestWorld world;  // a fresh library each time
    try {
      AudioClipLibrary::Instance().LoadList("audio/clips");
      // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would leave the test.
      ADD_FAILURE() << "loaded";
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    // A refused list must leave nothing behind, not even the good entries read before the bad one,
    // such as the first A of the duplicate case.
    EXPECT_EQ(AudioClipLibrary::Instance().size(), 0u);
  }
}

}  // namespace
}  // namespace engine
