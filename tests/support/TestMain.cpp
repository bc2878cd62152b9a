#include <gtest/gtest.h>

#include "engine/EngineLog.h"

// The test runner: the engine log stays off the console (tests read it through receivers), so a failing
// test's own output is what shows.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  engine::EngineLog::SetConsoleEnabled(false);
  return RUN_ALL_TESTS();
}
