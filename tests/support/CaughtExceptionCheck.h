#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/log/EngineLog.h"

namespace testing_support {

// Fails the running test when the engine loop caught another number of exceptions than the test expects:
// none, unless the test says otherwise. A healthy game never throws into the loop, so every test that
// runs frames checks it without writing it; the failure lists what the engine log saw, so it shows the
// game's own error rather than just a count.
class CaughtExceptionCheck {
 public:
  CaughtExceptionCheck();
  ~CaughtExceptionCheck();
  CaughtExceptionCheck(const CaughtExceptionCheck&) = delete;
  CaughtExceptionCheck& operator=(const CaughtExceptionCheck&) = delete;

  // For a test that provokes exceptions on purpose: how many the loop catches in the whole test.
  void Expect(int64_t count) { _expected = count; }
  // Adds a failure to the running test unless the loop caught the expected number.
  void Verify(int64_t caught) const;

 private:
  int64_t _expected = 0;
  std::vector<std::string> _logged;
  engine::EngineLog::ReceiverId _receiver = 0;
};

}  // namespace testing_support
