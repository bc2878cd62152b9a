/*
 * Checks how the game's Log passes messages to the engine log, and that its on/off switch holds
 * back Info alone. Both tests write the same four messages and compare what a LogCapture received,
 * in order.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/flow/Log.h"
#include "support/LogCapture.h"

namespace Game {
namespace {

using testing_support::LogCapture;

class LogTest : public testing::Test {
 protected:
  // IsLogsEnabled is static, so a test that turned it off would otherwise silence the tests after
  // it, even when it stopped early.
  void TearDown() override { Log::IsLogsEnabled = true; }

  // Writes one line of each kind.
  static void WriteEveryKind() {
    Log::Info("gym opened");
    Log::Warning("towel stock low");
    Log::Error("Error. Area 4 not found");
    Log::Exception(std::runtime_error("bench broke"));
  }

  // Built anew with the fixture, so each test starts with no lines and can count from index 0.
  LogCapture _log;
};

TEST_F(LogTest, EnabledWritesEveryKindToTheEngineLog) {
  WriteEveryKind();

  ASSERT_EQ(_log.lines.size(), 4u);
  EXPECT_EQ(_log.lines[0].type, engine::LogType::Log);
  EXPECT_EQ(_log.lines[0].condition, "gym opened");
  EXPECT_EQ(_log.lines[1].type, engine::LogType::Warning);
  EXPECT_EQ(_log.lines[1].condition, "towel stock low");
  EXPECT_EQ(_log.lines[2].type, engine::LogType::Error);
  EXPECT_EQ(_log.lines[2].condition, "Error. Area 4 not found");
  EXPECT_EQ(_log.lines[3].type, engine::LogType::Exception);
  // Only the exception's message has to appear; the text around it is left open.
  EXPECT_NE(_log.lines[3].condition.find("bench broke"), std::string::npos);
}

TEST_F(LogTest, DisabledSilencesInfoOnly) {
  Log::IsLogsEnabled = false;
  WriteEveryKind();

  ASSERT_EQ(_log.lines.size(), 3u);
  // With the Info line gone, the others move up by one index.
  EXPECT_EQ(_log.lines[0].type, engine::LogType::Warning);
  EXPECT_EQ(_log.lines[1].type, engine::LogType::Error);
  EXPECT_EQ(_log.lines[2].type, engine::LogType::Exception);

  // The switch is read at each call, so turning it on works at once for the next message.
  Log::IsLogsEnabled = true;
  Log::Info("back on");
  ASSERT_EQ(_log.lines.size(), 4u);
  EXPECT_EQ(_log.lines[3].condition, "back on");
}

}  // namespace
}  // namespace Game
