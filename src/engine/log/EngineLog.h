#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The kind of a line in the engine log, as message receivers see it.
enum class LogType : int32_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// The engine log: console and <data-dir>/logs/gymkeeper.log through spdlog, plus message receivers
// (the shell's error reporter listens here). One per process; the file sink opens with the data dir.
class EngineLog {
 public:
  // The file log goes on across runs until it would pass kMaxLogBytes; then it moves aside as
  // gymkeeper.1.log (the older ones one number up) and the oldest past kKeptOldLogs is dropped. An hour
  // of play logs a few MB, so the last hours are always there and the data dir never fills with log.
  static constexpr size_t kMaxLogBytes = 5 * 1024 * 1024;
  static constexpr size_t kKeptOldLogs = 3;

  using Receiver =
      std::function<void(LogType type, const std::string& condition, const std::string& stackTrace)>;
  using ReceiverId = int32_t;

  // Adds the file sink <dataDir>/logs/gymkeeper.log (creating the folder), rotated as above. Safe to call
  // again with another dir.
  static void OpenFile(const std::filesystem::path& dataDir);
  // Drops the file sink (tests that remove their temp data dir call this first).
  static void CloseFile();
  // Console output on or off (tests turn it down to keep their output readable).
  static void SetConsoleEnabled(bool enabled);
  // Release builds keep only errors, asserts and exceptions: other lines are neither written nor handed
  // to the receivers.
  static void SetErrorsOnly(bool errorsOnly);
  static bool ErrorsOnly();

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  // An exception: its type and what() as the condition, its trace (as much as we know) as the stack trace.
  static void Exception(const std::exception& exception);
  static void Exception(std::string_view condition, std::string_view stackTrace);

  static ReceiverId AddReceiver(Receiver receiver);
  static void RemoveReceiver(ReceiverId id);
};

}  // namespace engine
