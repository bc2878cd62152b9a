#include <gtest/gtest.h>

#include "engine/log/EngineLog.h"
#include "engine/scene/Resources.h"

// The test runner: the engine log stays off the console (tests read it through receivers), so a failing
// test's own output is what shows. Content comes from the source tree's content folder unless a test
// points elsewhere.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  engine::EngineLog::SetConsoleEnabled(false);
  engine::Resources::SetContentRoot(GYMKEEPER_SOURCE_CONTENT_DIR);
  return RUN_ALL_TESTS();
}
