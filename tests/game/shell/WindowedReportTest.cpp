#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "support/LoopbackHttpServer.h"
#include "tests/game/shell/ShellContent.h"

namespace {

using testing_support::LoopbackHttpServer;
using testing_support::ShellBuild;
using testing_support::ShellContent;

constexpr const char* kToken = "xoxb-windowed-token-5150";

std::string RunInWindow(const std::string& environment, const std::string& args, int& exitCode) {
  const std::string command = "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 " + environment +
                              " xvfb-run -a -s '-screen 0 1280x1024x24' " + GYMKEEPER_BINARY + " " + args +
                              " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    exitCode = -1;
    return "popen failed";
  }
  std::string output;
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) output += buffer.data();
  const int status = pclose(pipe);
  exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return output;
}

uint32_t BigEndian(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The whole path in the real program: a development build in a window posts the exception the game logs,
// then the screenshot of the window in the message's thread.
TEST(WindowedReport, TheScreenshotOfTheWindowFollowsTheMessageInItsThread) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run on this machine";
  int messages = 0;
  LoopbackHttpServer server([&messages](const LoopbackHttpServer::Request& request) {
    if (request.path == "/api/chat.postMessage")
      return nlohmann::json({{"ok", true}, {"ts", "ts-" + std::to_string(++messages)}}).dump();
    return std::string("{\"ok\":true}");
  });
  ShellContent content(ShellBuild{"1.0.0", true, "#gym-errors", "gk"});
  // The main scene's animator poses bones its node does not have: an exception the engine logs as it wakes.
  content.Write("animators/arm.json", nlohmann::json::parse(R"({"bones": ["Arm"],
      "clips": [{"name": "Rest", "length": 1, "tracks": []}],
      "layers": [{"name": "Base", "states": [{"name": "Rest", "clip": "Rest"}]}]})"));
  content.Write(
      "scenes/main.json",
      {{"nodes", {{{"name", "Main"}, {"components", {{{"type", "Animator"}, {"controller", "arm"}}}}}}}});
  const auto data = content.root() / "data";
  int exitCode = 0;
  const std::string output = RunInWindow(
      "GYMKEEPER_CHAT_URL=" + server.url() + " GYMKEEPER_CHAT_TOKEN=" + kToken,
      "--frames 420 --dt 0.0166667 --content " + content.root().string() + " --data-dir " + data.string(),
      exitCode);
  ASSERT_EQ(exitCode, 0) << output;
  ASSERT_EQ(output.find("running headless"), std::string::npos) << output;

  const auto requests = server.requests();
  ASSERT_GE(requests.size(), 2u) << output;
  EXPECT_EQ(requests[0].path, "/api/chat.postMessage");
  const auto attachments = nlohmann::json::parse(requests[0].Field("attachments").data);
  EXPECT_NE(attachments[0]["text"].get<std::string>().find("under the animator's node"), std::string::npos)
      << attachments.dump();
  const LoopbackHttpServer::Request* upload = nullptr;
  for (const auto& request : requests)
    if (request.path == "/api/files.upload" && upload == nullptr) upload = &request;
  ASSERT_NE(upload, nullptr);
  EXPECT_EQ(upload->Field("thread_ts").data, "ts-1");
  const std::string& png = upload->Field("file").data;
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(BigEndian(png, 16), 540u) << "the window's width";
  EXPECT_EQ(BigEndian(png, 20), 960u) << "the window's height";
  // The picture is the drawn frame, not an empty buffer.
  const auto picture = content.root() / "uploaded.png";
  std::ofstream(picture, std::ios::binary) << png;
  const std::string check = std::string(GYMKEEPER_BUILD_DIR) + "/tools/gymkeeper_pngcheck " +
                            picture.string() + " --size 540x960 --min-colors 16 >/dev/null 2>&1";
  EXPECT_EQ(std::system(check.c_str()), 0) << check;

  EXPECT_EQ(output.find(kToken), std::string::npos) << output;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    EXPECT_EQ(bytes.find(kToken), std::string::npos) << entry.path();
  }
}

}  // namespace
