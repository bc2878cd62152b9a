/*
 * Gathers exception texts from the engine log between construction and destruction. Only the count
 * handed to Verify decides the outcome; the texts merely explain a mismatch.
 */
#include "support/CaughtExceptionCheck.h"

#include <gtest/gtest.h>

namespace testing_support {

CaughtExceptionCheck::CaughtExceptionCheck() {
  _receiver = engine::EngineLog::AddReceiver(
      [this](engine::LogType type, const std::string& condition, const std::string&) {
        if (type == engine::LogType::Exception) _logged.push_back(condition);
      });
}

// The receiver captures this, so it has to be removed before the members it writes to go.
CaughtExceptionCheck::~CaughtExceptionCheck() {
  engine::EngineLog::RemoveReceiver(_receiver);
}

void CaughtExceptionCheck::Verify(int64_t caught) const {
  if (caught == _expected) return;
  std::string logged;
  for (const std::string& line : _logged) logged += "\n  " + line;
  ADD_FAILURE() << "the engine loop caught " << caught << " exception(s), the test expected " << _expected
                << (logged.empty() ? std::string() : "; the engine log's exceptions:" + logged);
}

}  // namespace testing_support
