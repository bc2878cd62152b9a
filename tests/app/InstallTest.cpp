/*
 * Installs the build into a temporary folder, checks the files laid down, moves the whole tree and
 * plays the game from its new place, then deletes the content and expects a helpful failure. The
 * steps build on one another, so their order matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/GameBinary.h"
#include "tests/engine/ScopedTempDir.h"

namespace {

using CommandRun = testing_support::GameRun;
using testing_support::RunCommand;

TEST(Install, TheInstalledGameRunsFromWhereverItsFolderIsMoved) {
  engine::ScopedTempDir temp;
  const auto prefix = temp.path() / "prefix";
  const CommandRun install =
      RunCommand("cmake --install " + std::string(GYMKEEPER_BUILD_DIR) + " --prefix " + prefix.string());
  ASSERT_EQ(install.exitCode, 0) << install.output;
  for (const char* file :
       {"bin/gymkeeper", "share/gymkeeper/content/build.json", "share/gymkeeper/content/scenes/loader.json",
        "share/gymkeeper/content/Pellucor/BuildSetting.json", "share/applications/gymkeeper.desktop",
        "share/icons/hicolor/scalable/apps/gymkeeper.svg"})
    EXPECT_TRUE(std::filesystem::is_regular_file(prefix / file)) << file;

  // Moved elsewhere and started from another folder, it still finds its own content.
  const auto moved = temp.path() / "elsewhere";
  // Renaming leaves nothing at the install prefix, so a content path fixed at install time would
  // no longer lead anywhere.
  std::filesystem::rename(prefix, moved);
  // Starting from the root folder keeps the working directory from helping the game to find its
  // content.
  const CommandRun game =
      RunCommand("cd / && " + (moved / "bin/gymkeeper").string() + " --headless --frames 300 --data-dir " +
                 (temp.path() / "data").string());
  EXPECT_EQ(game.exitCode, 0) << game.output;
  EXPECT_NE(game.output.find("Change state Game.States.GamePlayState"), std::string::npos) << game.output;

  // Without its content next to it, it says so and where it looked.
  std::filesystem::remove_all(moved / "share/gymkeeper/content");
  const CommandRun bare = RunCommand((moved / "bin/gymkeeper").string() +
                                     " --headless --frames 1 --data-dir " + (temp.path() / "data").string());
  // A missing install part ends in 1, while the command line tests expect 2 for bad arguments.
  EXPECT_EQ(bare.exitCode, 1);
  EXPECT_NE(bare.output.find("no content next to the program"), std::string::npos) << bare.output;
  EXPECT_NE(bare.output.find("--content DIR"), std::string::npos) << bare.output;
}

}  // namespace
