#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/SystemInfo.h"
#include "engine/graphics/ScreenCapture.h"
#include "engine/log/EngineLog.h"
#include "support/GameHarness.h"
#include "support/LoopbackHttpServer.h"
#include "tests/game/shell/ShellContent.h"

namespace {

using testing_support::GameHarness;
using testing_support::LoopbackHttpServer;
using testing_support::ShellBuild;
using testing_support::ShellContent;

constexpr const char* kToken = "xoxb-test-token-7731";
constexpr const char* kStack = "Game::Level::Room::RoomController::Tick () (at RoomController.cpp:88)\n";

// Sets the chat service's two variables for one test.
class ScopedChatEnvironment {
 public:
  ScopedChatEnvironment(const std::string& url, const std::string& token) {
    Set("GYMKEEPER_CHAT_URL", url);
    Set("GYMKEEPER_CHAT_TOKEN", token);
  }
  ~ScopedChatEnvironment() {
    unsetenv("GYMKEEPER_CHAT_URL");
    unsetenv("GYMKEEPER_CHAT_TOKEN");
  }

 private:
  static void Set(const char* name, const std::string& value) {
    if (value.empty()) {
      unsetenv(name);
    } else {
      setenv(name, value.c_str(), 1);
    }
  }
};

class SlackLoggerTest : public testing::Test {
 protected:
  // A development build with a channel, reporting to the loopback server that answers with `reply` (or
  // to another address).
  void Start(LoopbackHttpServer::Replier reply,
             ShellBuild build = ShellBuild{"1.0.0", true, "#gym-errors", "gk"}, bool withToken = true,
             const std::string& url = "") {
    _game.reset();
    _content.reset();
    _environment.reset();
    _server = std::make_unique<LoopbackHttpServer>(std::move(reply));
    _environment =
        std::make_unique<ScopedChatEnvironment>(url.empty() ? _server->url() : url, withToken ? kToken : "");
    // A content root of its own for each start: the settings are read once per root.
    _content = std::make_unique<ShellContent>(build, std::to_string(++_starts));
    GameHarness::Options options;
    options.contentRoot = _content->root();
    options.startScene = 1;
    _game = std::make_unique<GameHarness>(options);
    _game->Boot();
    _game->RunFrames(1);
  }

  // A screen of 2x2 pixels, a new shade for every capture, so each report's picture is its own.
  void PlugScreen() {
    _game->engine().Service<engine::ScreenCapture>().SetReader([this]() -> std::optional<engine::RgbImage> {
      const auto shade = static_cast<uint8_t>(40 * ++_captures);
      return engine::RgbImage{2, 2, std::vector<uint8_t>(12, shade)};
    });
  }

  // Runs frames, giving the server real time to answer, until `done` holds or the frames run out.
  void RunUntil(const std::function<bool()>& done, int frames = 400) {
    for (int i = 0; i < frames && !done(); ++i) {
      _game->RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  void RunFor(int frames) {
    RunUntil([] { return false; }, frames);
  }
  size_t RequestCount() const { return _server->requests().size(); }

  std::unique_ptr<LoopbackHttpServer> _server;
  std::unique_ptr<ScopedChatEnvironment> _environment;
  std::unique_ptr<ShellContent> _content;
  std::unique_ptr<GameHarness> _game;
  int _captures = 0;
  int _starts = 0;
};

std::string Accepted(const std::string& ts) {
  return nlohmann::json({{"ok", true}, {"ts", ts}}).dump();
}

TEST_F(SlackLoggerTest, AnExceptionIsPostedAsAMessageThenItsScreenshotFollowsInTheThread) {
  Start([](const LoopbackHttpServer::Request& request) {
    return request.path == "/api/chat.postMessage" ? Accepted("1700000000.0001")
                                                   : std::string("{\"ok\":true}");
  });
  PlugScreen();
  // Quotes, a backslash and a line break: the attachments must stay valid JSON.
  const std::string condition = "std::runtime_error: room \"3\" has no machine \\ at all\nsecond line";
  engine::EngineLog::Exception(condition, kStack);
  RunUntil([this] { return RequestCount() >= 2; }, 600);
  const auto requests = _server->requests();
  ASSERT_EQ(requests.size(), 2u);

  const auto& message = requests[0];
  EXPECT_EQ(message.path, "/api/chat.postMessage");
  EXPECT_EQ(message.FieldNames(),
            (std::vector<std::string>{"token", "channel", "text", "attachments", "icon_emoji", "username"}));
  EXPECT_EQ(message.Field("token").data, kToken);
  EXPECT_EQ(message.Field("channel").data, "#gym-errors");
  EXPECT_EQ(message.Field("text").data,
            "Exception Occured : aos v1.0.0 " + engine::Application::ProductName());
  EXPECT_EQ(message.Field("icon_emoji").data, ":gk:");
  EXPECT_EQ(message.Field("username").data, engine::Application::ProductName());
  const nlohmann::json attachments = nlohmann::json::parse(message.Field("attachments").data);
  const nlohmann::json expected = {
      {{"color", "ff5040"}, {"title", "Exception type"}, {"text", condition}},
      {{"color", "50ff40"}, {"title", "Callstack"}, {"text", kStack}},
      {{"color", "5040ff"}, {"title", "Device Name"}, {"text", engine::SystemInfo::DeviceName()}},
      {{"color", "5040ff"}, {"title", "Device Model"}, {"text", engine::SystemInfo::DeviceModel()}},
      {{"color", "5040ff"}, {"title", "Operating System"}, {"text", engine::SystemInfo::OperatingSystem()}}};
  EXPECT_EQ(attachments, expected);

  const auto& upload = requests[1];
  EXPECT_EQ(upload.path, "/api/files.upload");
  EXPECT_EQ(upload.FieldNames(),
            (std::vector<std::string>{"token", "thread_ts", "channels", "icon_emoji", "username", "file"}));
  EXPECT_EQ(upload.Field("thread_ts").data, "1700000000.0001");
  EXPECT_EQ(upload.Field("channels").data, "#gym-errors");
  EXPECT_EQ(upload.Field("file").fileName, "screenshot.png");
  EXPECT_EQ(upload.Field("file").contentType, "image/png");
  const std::string& png = upload.Field("file").data;
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  std::ifstream stored(_game->dataDir() / "screen_shot.png", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stored), {}), png)
      << "the screenshot is kept as a file";

  // The token goes to the chat service and nowhere else: no file of the data dir, no log line.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(_game->dataDir())) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    EXPECT_EQ(bytes.find(kToken), std::string::npos) << entry.path();
  }
  for (auto type : {engine::LogType::Log, engine::LogType::Warning, engine::LogType::Error})
    for (const std::string& line : _game->LogLines(type))
      EXPECT_EQ(line.find(kToken), std::string::npos) << line;
}

TEST_F(SlackLoggerTest, EachCallStackIsReportedOnce) {
  Start([](const LoopbackHttpServer::Request&) { return std::string("{\"ok\":false}"); });
  engine::EngineLog::Exception("std::logic_error: first", kStack);
  engine::EngineLog::Exception("std::logic_error: same place, other words", kStack);
  engine::EngineLog::Error("an error from the same place");  // no call stack: told apart by its text
  engine::EngineLog::Exception("std::logic_error: first", "Game::Other () (at Other.cpp:3)\n");
  engine::EngineLog::Warning("a warning is no report");
  RunFor(120);
  const auto requests = _server->requests();
  ASSERT_EQ(requests.size(), 3u);
  std::vector<std::string> stacks;
  for (const auto& request : requests)
    stacks.push_back(nlohmann::json::parse(request.Field("attachments").data)[1]["text"]);
  std::sort(stacks.begin(), stacks.end());
  EXPECT_EQ(stacks, (std::vector<std::string>{
                        "", "Game::Level::Room::RoomController::Tick () (at RoomController.cpp:88)\n",
                        "Game::Other () (at Other.cpp:3)\n"}));
}

TEST_F(SlackLoggerTest, AReplyThatDoesNotAcceptTheMessageEndsTheReport) {
  const std::vector<std::string> replies{
      "{\"ok\":false,\"error\":\"invalid_auth\"}", "{\"ok\":true}", "<html>bad gateway</html>", "",
      "{\"ok\":\"yes\",\"ts\":\"1\"}", "{\"ok\":true,\"ts\":1}", "[true]",
      // accepted, but nested far past what any reader of the game takes
      "{\"ok\":true,\"ts\":\"1\",\"x\":" + std::string(100000, '[') + std::string(100000, ']') + "}"};
  for (const std::string& reply : replies) {
    SCOPED_TRACE("reply '" + reply.substr(0, 40) + "'");
    _captures = 0;
    Start([reply](const LoopbackHttpServer::Request&) { return reply; });
    PlugScreen();
    engine::EngineLog::Exception("std::runtime_error: boom", kStack);
    RunUntil([this] { return RequestCount() >= 1; });
    RunFor(200);  // past the screenshot's two seconds
    EXPECT_EQ(RequestCount(), 1u) << "no screenshot without an accepted message";
    EXPECT_EQ(_captures, 0);
  }
}

// Whatever the service answers reaches the log only as a short line of its own: never the token (a
// reply may echo the request), never a line break (a reply may forge log lines), never megabytes; and a
// reply past the web client's cap leaves the reporter working for the next report.
TEST_F(SlackLoggerTest, TheLogShowsAShortEscapedExcerptOfTheReplyAndNeverTheToken) {
  const std::string hidden = "bytes that repeat the token, not shown)";
  struct Case {
    std::string name;
    LoopbackHttpServer::Replier reply;
    std::string logged;  // the whole line, or (ending in `hidden`) its end
  };
  const std::vector<Case> cases{
      {"the request echoed", [](const LoopbackHttpServer::Request& request) { return request.raw; }, hidden},
      {"the token where the JSON parser quotes it",
       [](const LoopbackHttpServer::Request&) { return "{\"ok\" \"" + std::string(kToken) + "\"}"; }, hidden},
      {"a forged log line",
       [](const LoopbackHttpServer::Request&) {
         return std::string("{\"ok\":false}\r\n2030-01-01 00:00:00.000 [error] \x1b[31mgym on fire");
       },
       "{\"ok\":false}\\r\\n2030-01-01 00:00:00.000 [error] \\x1b[31mgym on fire"},
      {"a megabyte", [](const LoopbackHttpServer::Request&) { return std::string(1 << 20, 'x'); },
       std::string(200, 'x') + "... (65536 bytes in all)"},
      {"an endless reply",
       [](const LoopbackHttpServer::Request&) {
         return LoopbackHttpServer::Reply::Endless(std::string(512, 'y'));
       },
       std::string(200, 'y') + "... (65536 bytes in all)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    _captures = 0;
    // The first message gets the case's reply, the next one is accepted.
    auto messages = std::make_shared<std::atomic<int>>(0);
    Start(
        [first = c.reply, messages](const LoopbackHttpServer::Request& request) -> LoopbackHttpServer::Reply {
          if (request.path != "/api/chat.postMessage") return std::string("{\"ok\":true}");
          return ++*messages == 1 ? first(request) : Accepted("1700000000.0003");
        });
    PlugScreen();
    engine::EngineLog::Exception("std::runtime_error: first", kStack);
    RunUntil([this] { return RequestCount() >= 1; });
    RunFor(30);
    engine::EngineLog::Exception("std::runtime_error: later", "Game::Later () (at Later.cpp:1)\n");
    RunUntil([this] { return RequestCount() >= 3; }, 600);
    ASSERT_EQ(RequestCount(), 3u);
    EXPECT_EQ(_server->requests()[2].path, "/api/files.upload") << "the reporter still works";
    EXPECT_EQ(_captures, 1);

    const std::vector<std::string> info = _game->LogLines(engine::LogType::Log);
    const bool shown = std::any_of(info.begin(), info.end(), [&c, &hidden](const std::string& line) {
      return c.logged == hidden ? line.ends_with(hidden) : line == c.logged;
    });
    EXPECT_TRUE(shown) << "expected the line " << c.logged;
    for (auto type : {engine::LogType::Log, engine::LogType::Warning, engine::LogType::Error}) {
      for (const std::string& line : _game->LogLines(type)) {
        EXPECT_EQ(line.find(kToken), std::string::npos) << line;
        EXPECT_EQ(line.find_first_of("\r\n\x1b"), std::string::npos) << line;
      }
    }
  }
}

TEST_F(SlackLoggerTest, WithoutAScreenTheMessageStillGoesAndNoUploadFollows) {
  Start([](const LoopbackHttpServer::Request&) { return Accepted("1700000000.0002"); });  // headless
  engine::EngineLog::Exception("std::runtime_error: headless", kStack);
  RunUntil([this] { return RequestCount() >= 1; });
  RunFor(200);
  EXPECT_EQ(RequestCount(), 1u);
  EXPECT_FALSE(std::filesystem::exists(_game->dataDir() / "screen_shot.png"));
  EXPECT_EQ(testing_support::CountAnalytics(_game->dataDir(), "log",
                                            std::string("std::runtime_error: headless") + kStack),
            1)
      << "the crash reporter keeps the condition followed by the call stack";
}

TEST_F(SlackLoggerTest, AnUnreachableServiceEndsTheReportWithoutAnError) {
  std::string closedUrl;
  {
    LoopbackHttpServer gone([](const LoopbackHttpServer::Request&) { return std::string(); });
    closedUrl = gone.url();
  }
  Start([](const LoopbackHttpServer::Request&) { return Accepted("1"); },
        ShellBuild{"1.0.0", true, "#gym-errors", "gk"}, true, closedUrl);
  PlugScreen();
  engine::EngineLog::Exception("std::runtime_error: offline", kStack);
  RunUntil([this] { return _game->Logged("ERROR"); }, 2000);
  EXPECT_TRUE(_game->Logged("ERROR")) << "a request without an answer logs ERROR";
  RunFor(200);
  EXPECT_EQ(_captures, 0);
  EXPECT_TRUE(_game->LogLines(engine::LogType::Error).empty());
}

TEST_F(SlackLoggerTest, TwoReportsInFlightEachUploadTheirOwnPicture) {
  std::atomic<int> messages{0};
  Start([&messages](const LoopbackHttpServer::Request& request) {
    if (request.path != "/api/chat.postMessage") return std::string("{\"ok\":true}");
    return Accepted("ts-" + std::to_string(++messages));
  });
  PlugScreen();
  engine::EngineLog::Exception("std::runtime_error: one", "Game::A () (at A.cpp:1)\n");
  engine::EngineLog::Exception("std::runtime_error: two", "Game::B () (at B.cpp:2)\n");
  RunUntil([this] { return RequestCount() >= 4; }, 600);
  std::map<std::string, std::string> pictures;  // thread -> picture
  for (const auto& request : _server->requests())
    if (request.path == "/api/files.upload")
      pictures[request.Field("thread_ts").data] = request.Field("file").data;
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_EQ(_captures, 2);
  EXPECT_NE(pictures["ts-1"], pictures["ts-2"]);
}

TEST_F(SlackLoggerTest, WithoutAChannelOrWithoutTheTokenNothingIsPosted) {
  Start([](const LoopbackHttpServer::Request&) { return Accepted("1"); },
        ShellBuild{"1.0.0", true, "", "gk"});
  engine::EngineLog::Exception("std::runtime_error: no channel", kStack);
  RunFor(60);
  EXPECT_EQ(RequestCount(), 0u);

  Start([](const LoopbackHttpServer::Request&) { return Accepted("1"); },
        ShellBuild{"1.0.0", true, "#gym-errors", "gk"}, /*withToken=*/false);
  engine::EngineLog::Exception("std::runtime_error: no token", kStack);
  engine::EngineLog::Exception("std::runtime_error: no token again", "Game::C ()\n");
  RunFor(60);
  EXPECT_EQ(RequestCount(), 0u);
  int notices = 0;
  for (const std::string& line : _game->LogLines(engine::LogType::Warning))
    if (line.find("error reports are off") != std::string::npos) ++notices;
  EXPECT_EQ(notices, 1) << "the reporter says once that it is off";
}

TEST_F(SlackLoggerTest, AReleaseBuildHasNoReporter) {
  Start([](const LoopbackHttpServer::Request&) { return Accepted("1"); },
        ShellBuild{"1.0.0", false, "#gym-errors", "gk"});
  engine::EngineLog::Exception("std::runtime_error: in release", kStack);
  RunFor(60);
  EXPECT_EQ(RequestCount(), 0u);
}

}  // namespace
