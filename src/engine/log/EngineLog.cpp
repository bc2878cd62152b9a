#include "engine/log/EngineLog.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <utility>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::shared_ptr<spdlog::sinks::sink> console;
  std::shared_ptr<spdlog::sinks::sink> file;
  std::unique_ptr<spdlog::logger> logger;
  std::vector<std::pair<EngineLog::ReceiverId, EngineLog::Receiver>> receivers;
  EngineLog::ReceiverId nextReceiverId = 1;
  std::atomic<bool> errorsOnly{false};
};

constexpr const char* kPattern = "%Y-%m-%d %H:%M:%S.%e [%l] %v";

// Rebuilds the logger over the current sinks; called with the state's mutex held.
void RebuildLogger(LogState& state) {
  std::vector<spdlog::sink_ptr> sinks{state.console};
  if (state.file) sinks.push_back(state.file);
  state.logger = std::make_unique<spdlog::logger>("engine", sinks.begin(), sinks.end());
  state.logger->set_pattern(kPattern);
  state.logger->set_level(spdlog::level::info);
  // Every line reaches the file at once, so the log tells what happened right before a crash.
  state.logger->flush_on(spdlog::level::info);
}

// Never destroyed: a line logged from a static destructor late in shutdown still has a logger.
LogState& State() {
  static LogState* state = [] {
    auto* created = new LogState;
    created->console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    RebuildLogger(*created);
    return created;
  }();
  return *state;
}

spdlog::level::level_enum LevelOf(LogType type) {
  switch (type) {
    case LogType::Log:
      return spdlog::level::info;
    case LogType::Warning:
      return spdlog::level::warn;
    case LogType::Error:
    case LogType::Assert:
    case LogType::Exception:
      return spdlog::level::err;
  }
  return spdlog::level::err;
}

void Write(LogType type, std::string_view condition, std::string_view stackTrace) {
  LogState& state = State();
  if (state.errorsOnly && (type == LogType::Log || type == LogType::Warning)) return;
  std::vector<std::pair<EngineLog::ReceiverId, EngineLog::Receiver>> snapshot;
  {
    std::lock_guard lock(state.mutex);
    if (stackTrace.empty()) {
      state.logger->log(LevelOf(type), condition);
    } else {
      state.logger->log(LevelOf(type), fmt::format("{}\n{}", condition, stackTrace));
    }
    snapshot = state.receivers;
  }
  // Receivers run on a copy taken when the line was written, outside the lock: one that adds or removes
  // receivers (itself included) or logs again does not disturb this round.
  const std::string conditionText(condition);
  const std::string stackTraceText(stackTrace);
  for (auto& [id, receiver] : snapshot) receiver(type, conditionText, stackTraceText);
}

std::string Demangled(const std::string& mangled) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : mangled;
}

// "module(_ZN6engine4NodeD1Ev+0x1a) [0x...]" reads better as "module(engine::Node::~Node()+0x1a) [0x...]".
std::string DemangledFrame(const std::string& frame) {
  const size_t open = frame.find('(');
  const size_t plus = open == std::string::npos ? std::string::npos : frame.find('+', open);
  if (plus == std::string::npos || plus == open + 1) return frame;
  return frame.substr(0, open + 1) + Demangled(frame.substr(open + 1, plus - open - 1)) + frame.substr(plus);
}

// The trace where the exception is reported (the catch site), one frame a line; names need -rdynamic to be
// resolved, addresses are always there.
[[gnu::noinline]] std::string CurrentStackTrace() {
  constexpr int kMaxFrames = 64;
  void* frames[kMaxFrames];
  const int count = backtrace(frames, kMaxFrames);
  std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
  if (!symbols) return {};
  std::string trace;
  // Frame 0 is this function, which tells the reader nothing.
  for (int i = 1; i < count; ++i) {
    if (!trace.empty()) trace += '\n';
    trace += DemangledFrame(symbols.get()[i]);
  }
  return trace;
}

}  // namespace

void EngineLog::OpenFile(const std::filesystem::path& dataDir) {
  const std::filesystem::path logsDir = dataDir / "logs";
  std::filesystem::create_directories(logsDir);
  auto file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>((logsDir / "gymkeeper.log").string(),
                                                                     kMaxLogBytes, kKeptOldLogs);
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.file = std::move(file);
  RebuildLogger(state);
}

void EngineLog::CloseFile() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  if (!state.file) return;
  state.logger->flush();
  state.file.reset();
  RebuildLogger(state);
}

void EngineLog::SetConsoleEnabled(bool enabled) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.console->set_level(enabled ? spdlog::level::trace : spdlog::level::off);
}

void EngineLog::SetErrorsOnly(bool errorsOnly) {
  State().errorsOnly = errorsOnly;
}

bool EngineLog::ErrorsOnly() {
  return State().errorsOnly;
}

void EngineLog::Info(std::string_view message) {
  Write(LogType::Log, message, {});
}

void EngineLog::Warning(std::string_view message) {
  Write(LogType::Warning, message, {});
}

void EngineLog::Error(std::string_view message) {
  Write(LogType::Error, message, {});
}

void EngineLog::Exception(const std::exception& exception) {
  const std::string condition = Demangled(typeid(exception).name()) + ": " + exception.what();
  Write(LogType::Exception, condition, CurrentStackTrace());
}

void EngineLog::Exception(std::string_view condition, std::string_view stackTrace) {
  Write(LogType::Exception, condition, stackTrace);
}

EngineLog::ReceiverId EngineLog::AddReceiver(Receiver receiver) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  const ReceiverId id = state.nextReceiverId++;
  state.receivers.emplace_back(id, std::move(receiver));
  return id;
}

void EngineLog::RemoveReceiver(ReceiverId id) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  std::erase_if(state.receivers, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
