/*
 * Passes each message or exception unchanged to the engine log's function for the same severity,
 * so formatting and output are left to the engine.
 */
#include "game/flow/Log.h"

#include "engine/EngineLog.h"

namespace Game {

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
