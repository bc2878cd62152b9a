/*
 * Reports exceptions to a chat service over HTTP, each distinct call stack once. SendToRemote
 * decides whether a report is due and starts Upload on the runner; Upload posts the message, waits
 * for the answer and, if it was accepted, adds a screenshot to the same thread. The address and
 * token come from environment variables read at construction. Whether reporting is on is settled
 * at the first report and kept from then on.
 */
#include "game/shell/SlackLogger.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/graphics/ScreenCapture.h"
#include "engine/net/HttpClient.h"
#include "engine/routine/RoutineRunner.h"
#include "game/flow/Log.h"
#include "game/shell/BuildSetting.h"
#include "game/shell/SlackReply.h"

namespace {

// getenv gives null for an unset variable, from which a std::string must not be built. Unset and
// empty therefore look the same to IsEnabled.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

nlohmann::json Attachment(const char* color, const std::string& title, const std::string& text) {
  return {{"color", color}, {"title", title}, {"text", text}};
}

// The request paths begin with their own slash, so a base ending in one or more would double it.
std::string TrimmedUrl(std::string url) {
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

}  // namespace

SlackLogger::SlackLogger(engine::RoutineRunner& runner)
    : _runner(runner), _baseUrl(TrimmedUrl(Environment(kUrlVariable))), _token(Environment(kTokenVariable)) {}

// Entries are added and not replaced: the same title given twice appears twice. They go with each
// report whose message is built afterwards.
void SlackLogger::SetupAdditionalData(const std::string& inTitle, const std::string& inContents) {
  additionalDataList.push_back(Attachment("5040ff", inTitle, inContents));
}

bool SlackLogger::IsEnabled() {
  // The optional is empty until the first call, so the settings are checked, and the warning
  // given, just once. A build with no channel turns reports off without a warning.
  if (!_enabled) {
    _enabled = !BuildSetting::SLACK().empty();
    if (*_enabled && (_baseUrl.empty() || _token.empty())) {
      _enabled = false;
      // A warning, not an error: an error would come straight back here to be reported.
      Game::Log::Warning(std::string("SlackLogger: error reports are off: ") + kUrlVariable + " and " +
                         kTokenVariable + " must both be set");
    }
  }
  return *_enabled;
}

void SlackLogger::SendToRemote(const std::string& inCondition, const std::string& inStackTrace) {
  if (!IsEnabled()) return;
  // Reporting raises nothing into the game: a runner that cannot run routines now (an app being torn
  // down) takes no report, and the call stack may be reported later.
  if (!_runner.isActiveAndEnabled()) return;
  // The stack identifies the report when there is one: "index 3 out of range" and "index 7 out of
  // range" from the same stack count as one. Without a stack the condition's text is used.
  const size_t hash = std::hash<std::string>{}(inStackTrace.empty() ? inCondition : inStackTrace);
  if (std::find(reportHashValue.begin(), reportHashValue.end(), hash) != reportHashValue.end()) return;
  // Recorded before the upload starts, so the same error raised meanwhile starts no second report;
  // a failed upload is not tried again either.
  reportHashValue.push_back(hash);
  _runner.StartRoutine(Upload(inCondition, inStackTrace));
}

nlohmann::json SlackLogger::Attachments(const std::string& condition, const std::string& stackTrace) const {
  // Built as JSON and written by the JSON writer, so whatever an exception's text holds is escaped.
  nlohmann::json attachments = nlohmann::json::array();
  attachments.push_back(Attachment("ff5040", "Exception type", condition));
  attachments.push_back(Attachment("50ff40", "Callstack", stackTrace));
  for (const auto& entry : additionalDataList) attachments.push_back(entry);
  return attachments;
}

// The texts are taken by value because the routine runs on after SendToRemote has returned, when
// references could dangle. The logger itself is held just by pointer and must outlive the routine.
engine::Routine SlackLogger::Upload(std::string condition, std::string stackTrace) {
  const std::string channel = BuildSetting::SLACK();
  const std::string icon = ":" + BuildSetting::CODE() + ":";
  const std::string product = engine::Application::ProductName();
  auto& http = engine::Engine::Current().Service<engine::HttpClient>();

  engine::HttpRequest message = http.PostMultipart(
      _baseUrl + "/api/chat.postMessage",
      {engine::FormField::Text("token", _token), engine::FormField::Text("channel", channel),
       engine::FormField::Text(
           "text", "Exception Occured : " + os + " v" + engine::Application::Version() + " " + product),
       engine::FormField::Text("attachments", Attachments(condition, stackTrace).dump()),
       engine::FormField::Text("icon_emoji", icon), engine::FormField::Text("username", product)});
  // Checks for completion without blocking the game; message lives in the routine's frame, so the
  // captured reference holds across the wait.
  co_await engine::Until{[&message] { return message.isDone(); }};

  const engine::HttpResponse& reply = message.response();
  LogReply(reply);
  // LogReply has already logged the outcome, so a failed or empty answer just ends the report.
  if (!reply.ok || reply.text.empty()) co_return;
  // Only a reply that accepted the message goes on to the screenshot; a rejected report is not delivered.
  const SlackReply answer = SlackReply::Read(reply.text, _token);
  if (!answer.accepted()) {
    Game::Log::Warning("SlackLogger: " + answer.refusal() + "; the report ends here");
    co_return;
  }
  // Sent below as thread_ts, which files the picture under the message it belongs to.
  const std::string threadId = answer.threadId();

  co_await engine::EndOfFrame{};
  std::optional<engine::RgbImage> screen =
      engine::Engine::Current().Service<engine::ScreenCapture>().Capture();
  co_await engine::EndOfFrame{};

  // This report's own picture: the file is shared by every report, the bytes are not.
  std::vector<uint8_t> png;
  if (screen) png = engine::ScreenCapture::EncodePng(*screen);
  // Frees the raw pixels now; the routine's frame would otherwise hold them through the waits that
  // follow.
  screen.reset();
  // The file is just a local copy: the upload sends the bytes in memory, so it goes ahead without
  // a data directory too.
  if (!png.empty() && !engine::Application::DataDir().empty()) {
    std::ofstream file(engine::Application::DataDir() / "screen_shot.png",
                       std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }
  co_await engine::Seconds{2.0f};
  if (png.empty()) {
    Game::Log::Info("SlackLogger: no screenshot to upload");
    co_return;
  }

  // The picture goes in as a std::string built from a range, which keeps the zero bytes a PNG
  // contains.
  engine::HttpRequest upload = http.PostMultipart(
      _baseUrl + "/api/files.upload",
      {engine::FormField::Text("token", _token), engine::FormField::Text("thread_ts", threadId),
       engine::FormField::Text("channels", channel), engine::FormField::Text("icon_emoji", icon),
       engine::FormField::Text("username", product),
       engine::FormField::File("file", std::string(png.begin(), png.end()), "screenshot.png", "image/png")});
  co_await engine::Until{[&upload] { return upload.isDone(); }};
  // The answer to the picture is logged and nothing more; the message stands whether or not the
  // upload worked.
  LogReply(upload.response());
}

void SlackLogger::LogReply(const engine::HttpResponse& reply) const {
  // An empty body is logged as "ERROR" even when the request itself succeeded.
  Game::Log::Info(reply.text.empty() ? std::string("ERROR") : SlackReply::LogExcerpt(reply.text, _token));
  if (!reply.ok && !reply.error.empty())
    Game::Log::Warning("SlackLogger: no whole answer from the chat service (" + reply.error + ")");
}
