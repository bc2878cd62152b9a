#include "game/flow/Log.h"

#include "engine/log/EngineLog.h"
#include "game/framework/StateLog.h"
#include "game/framework/TypeName.h"

namespace Game {
namespace {

// The name is only worked out for a line that is written: a full gym switches states every frame.
void WriteStateChange(const std::type_info& state) {
  if (Log::IsLogsEnabled) Log::Info("Change state " + TypeName::Dotted(state));
}

// Every state machine's changes reach the log from the start, before any machine is made.
const bool kStateLogPluggedIn = (StateLog::Write = &WriteStateChange, true);

}  // namespace

void Log::Info(const std::string& message) {
  if (!IsLogsEnabled) return;
  engine::EngineLog::Info(message);
}

void Log::Warning(const std::string& message) {
  engine::EngineLog::Warning(message);
}

void Log::Error(const std::string& message) {
  engine::EngineLog::Error(message);
}

void Log::Exception(const std::exception& exception) {
  engine::EngineLog::Exception(exception);
}

}  // namespace Game
