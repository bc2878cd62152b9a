/*
 * Appends one JSON line to the journal per call, opening and closing the file each time. The time
 * stamp falls back to 0 while no engine is current.
 */
#include "game/shell/AnalyticsJournal.h"

#include <fstream>
#include <mutex>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/log/EngineLog.h"

void AnalyticsJournal::Write(const std::string& service, const std::string& call, const std::string& name,
                             const nlohmann::ordered_json& params) {
  static std::mutex mutex;
  const auto& dataDir = engine::Application::DataDir();
  if (dataDir.empty()) return;
  nlohmann::ordered_json line = {{"t", engine::Engine::HasCurrent() ? engine::Time::time() : 0.0f},
                                 {"service", service},
                                 {"call", call},
                                 {"name", name},
                                 {"params", params.is_null() ? nlohmann::ordered_json::object() : params}};
  // Declared before the file, so the file is flushed and closed while the mutex is still held.
  std::lock_guard lock(mutex);
  std::ofstream file(dataDir / FileName(), std::ios::app);
  file << line.dump() << '\n';
}
