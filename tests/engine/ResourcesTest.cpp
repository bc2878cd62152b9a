/*
 * Checks how Resources turns a content path into parsed JSON, caches it and reports files it
 * cannot read. The fixture points the content root at a temporary folder, Write puts files there,
 * and LoadError turns an expected ContentError into its message so that tests can search the text.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/scene/ContentError.h"
#include "engine/scene/Resources.h"
#include "tests/engine/ScopedTempDir.h"

namespace engine {
namespace {

class ResourcesTest : public testing::Test {
 protected:
  // The content root is static state, so a test that left it changed would affect later ones.
  // TearDown runs before the members are destroyed, so the old root is back before _dir goes away.
  void SetUp() override {
    _previousRoot = Resources::ContentRoot();
    Resources::SetContentRoot(_dir.path());
  }
  void TearDown() override { Resources::SetContentRoot(_previousRoot); }

  void Write(const std::string& relative, const std::string& text) {
    const std::filesystem::path file = _dir.path() / relative;
    std::filesystem::create_directories(file.parent_path());
    // The unnamed stream is closed at the end of this statement, so the text is on disk before a
    // test loads it.
    std::ofstream(file) << text;
  }

  // The message of the ContentError that loading path raises.
  std::string LoadError(std::string_view path) {
    try {
      Resources::Load(path);
    } catch (const ContentError& error) {
      return error.what();
    }
    // ADD_FAILURE records the failure without returning; the fatal macros cannot be used in a
    // function that returns a value.
    ADD_FAILURE() << "no ContentError for " << path;
    return "";
  }

  ScopedTempDir _dir;
  std::filesystem::path _previousRoot;
};

TEST_F(ResourcesTest, LoadsOnceAndServesTheCachedDocument) {
  Write("templates/customer.json", R"({"name": "Customer", "speed": 2.5})");
  const nlohmann::json& first = Resources::Load("templates/customer");
  EXPECT_EQ(first.at("name"), "Customer");
  EXPECT_EQ(first.at("speed"), 2.5);

  Write("templates/customer.json", R"({"name": "Changed"})");
  const nlohmann::json& second = Resources::Load("templates/customer");
  // Equal addresses show that the second load parsed nothing and that the first reference still
  // holds.
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(second.at("name"), "Customer") << "the file is read once";

  Resources::ClearCache();
  EXPECT_EQ(Resources::Load("templates/customer").at("name"), "Changed");
}

TEST_F(ResourcesTest, MissingFileNamesThePath) {
  const std::string message = LoadError("GameConfig");
  EXPECT_NE(message.find((_dir.path() / "GameConfig.json").string()), std::string::npos) << message;
  EXPECT_NE(message.find("not found"), std::string::npos) << message;
}

TEST_F(ResourcesTest, MalformedJsonNamesTheFileAndWhere) {
  Write("broken.json", "{\"rooms\": [1, 2,,]}");
  const std::string message = LoadError("broken");
  EXPECT_NE(message.find((_dir.path() / "broken.json").string()), std::string::npos) << message;
  // The 17th byte is the second comma.
  EXPECT_NE(message.find("at byte 17"), std::string::npos) << message;
  // The text has a single line, so the column equals the byte position.
  EXPECT_NE(message.find("line 1, column 17"), std::string::npos) << message;
  EXPECT_NE(message.find("syntax error"), std::string::npos) << message;

  // A failed load caches nothing: once the file is fixed it loads.
  Write("broken.json", R"({"rooms": [1, 2]})");
  EXPECT_EQ(Resources::Load("broken").at("rooms").size(), 2u);
}

TEST_F(ResourcesTest, ReadJsonFileReportsEmptyFilesAndFolders) {
  Write("empty.json", "");
  EXPECT_THROW(Resources::ReadJsonFile(_dir.path() / "empty.json"), ContentError);
  std::filesystem::create_directories(_dir.path() / "folder.json");
  // The folder exists and has the right extension, so a check for existence alone would not catch
  // it.
  EXPECT_THROW(Resources::ReadJsonFile(_dir.path() / "folder.json"), ContentError);
}

}  // namespace
}  // namespace engine
