#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/routine/Routine.h"

namespace engine {
class RoutineRunner;
struct HttpResponse;
}  // namespace engine

// Development builds post every distinct error and exception to a chat channel: a message with the
// exception, its call stack and the device's data, then a screenshot of the moment in the message's
// thread. The chat service's address comes from $GYMKEEPER_CHAT_URL and the bot's token from
// $GYMKEEPER_CHAT_TOKEN; the token is only ever sent to that service, never logged or stored.
class SlackLogger {
 public:
  static constexpr const char* kUrlVariable = "GYMKEEPER_CHAT_URL";
  static constexpr const char* kTokenVariable = "GYMKEEPER_CHAT_TOKEN";

  // Reports run as routines on the runner (the app), which must outlive the reporter's uploads.
  explicit SlackLogger(engine::RoutineRunner& runner);

  // Adds an attachment ("5040ff") sent after the exception and the call stack, in the order added.
  void SetupAdditionalData(const std::string& inTitle, const std::string& inContents);
  // Reports one error, once per distinct call stack in this process (an error logged without a call
  // stack is told apart by its text).
  void SendToRemote(const std::string& inCondition, const std::string& inStackTrace);

  // The channel is set and the service's address and token are there.
  bool IsEnabled();

  std::string os = "aos";

 private:
  engine::Routine Upload(std::string condition, std::string stackTrace);
  // What the service said, as far as the log may show it (never the token, never a line of its own).
  void LogReply(const engine::HttpResponse& reply) const;
  nlohmann::json Attachments(const std::string& condition, const std::string& stackTrace) const;

  engine::RoutineRunner& _runner;
  std::vector<size_t> reportHashValue;
  nlohmann::json additionalDataList = nlohmann::json::array();
  std::optional<bool> _enabled;
  std::string _baseUrl;
  std::string _token;
};
