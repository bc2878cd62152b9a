/*
 * Checks what EngineLog hands to its receivers and what it writes to its log file. Its receivers,
 * console switch and open file are static state shared by all tests, so the fixture adds a
 * recording receiver in SetUp and undoes everything in TearDown. The first tests compare the
 * recorded lines; the later ones open a log in a temporary directory, close it and read the files
 * back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/EngineLog.h"
#include "tests/engine/ScopedTempDir.h"

namespace engine {
namespace {

// Holds copies, since a receiver gets its strings by reference and they need not outlive the call.
struct LoggedLine {
  LogType type;
  std::string condition;
  std::string stackTrace;
};

namespace customs {
// Nested in a named namespace so that the test can check the fully qualified type name in the log.
struct MembershipExpired : std::runtime_error {
  using std::runtime_error::runtime_error;
};
}  // namespace customs

// Records what receivers hear; the console stays quiet so the test output stays readable.
class EngineLogTest : public testing::Test {
 protected:
  void SetUp() override {
    EngineLog::SetConsoleEnabled(false);
    _id =
        EngineLog::AddReceiver([this](LogType type, const std::string& condition, const std::string& trace) {
          _lines.push_back({type, condition, trace});
        });
  }
  // The receiver captures this, so it has to go before the fixture does. CloseFile also runs when
  // a test opened no file, or left early with one open.
  void TearDown() override {
    EngineLog::RemoveReceiver(_id);
    EngineLog::CloseFile();
    EngineLog::SetConsoleEnabled(true);
  }

  std::vector<LoggedLine> _lines;
  EngineLog::ReceiverId _id = 0;
};

TEST_F(EngineLogTest, ReceiversGetTypeAndText) {
  EngineLog::Info("gym opened");
  EngineLog::Warning("towel stock low");
  EngineLog::Error("no free machine");
  EngineLog::Exception("custom failure", "at Gym::Tick");

  // Stops the test here on a wrong count, because the checks below index into _lines.
  ASSERT_EQ(_lines.size(), 4u);
  const std::vector<std::pair<LogType, std::string>> expected = {{LogType::Log, "gym opened"},
                                                                 {LogType::Warning, "towel stock low"},
                                                                 {LogType::Error, "no free machine"},
                                                                 {LogType::Exception, "custom failure"}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(_lines[i].type, expected[i].first) << i;
    EXPECT_EQ(_lines[i].condition, expected[i].second) << i;
  }
  EXPECT_EQ(_lines[0].stackTrace, "");
  EXPECT_EQ(_lines[3].stackTrace, "at Gym::Tick");
}

TEST_F(EngineLogTest, ExceptionNamesItsTypeAndMessage) {
  try {
    // Caught as std::exception, so the log has to find the thrown type at run time; the static
    // type would only give the base class.
    throw customs::MembershipExpired("card 17 expired");
  } catch (const std::exception& error) {
    EngineLog::Exception(error);
  }
  EngineLog::Exception(std::out_of_range("slot 9"));

  ASSERT_EQ(_lines.size(), 2u);
  EXPECT_EQ(_lines[0].type, LogType::Exception);
  EXPECT_EQ(_lines[0].condition,
            "engine::(anonymous namespace)::customs::MembershipExpired: card 17 expired");
  EXPECT_FALSE(_lines[0].stackTrace.empty());
  EXPECT_EQ(_lines[1].condition, "std::out_of_range: slot 9");
}

TEST_F(EngineLogTest, BracesInMessagesAreText) {
  // Used as a format string without arguments, this text could not come through unchanged.
  EngineLog::Info("{} {0} {:>10}");
  ASSERT_EQ(_lines.size(), 1u);
  EXPECT_EQ(_lines[0].condition, "{} {0} {:>10}");
}

TEST_F(EngineLogTest, ReceiversMayChangeTheReceiverListWhileCalled) {
  std::vector<std::string> heard;
  EngineLog::ReceiverId selfRemoving = 0;
  EngineLog::ReceiverId added = 0;
  // The lambda reads selfRemoving by reference because the id is assigned only after AddReceiver
  // returns. It goes on using its captures after removing itself, so the log must keep the
  // callable alive until the call ends.
  selfRemoving = EngineLog::AddReceiver([&](LogType, const std::string& condition, const std::string&) {
    heard.push_back("self-removing: " + condition);
    EngineLog::RemoveReceiver(selfRemoving);
    added = EngineLog::AddReceiver(
        [&](LogType, const std::string& text, const std::string&) { heard.push_back("added: " + text); });
  });

  EngineLog::Info("first");
  EngineLog::Info("second");
  EngineLog::RemoveReceiver(added);
  EngineLog::Info("third");

  // The receiver added during "first" does not hear that message, only "second"; by "third" it is
  // removed as well. The fixture's receiver hears all three.
  EXPECT_EQ(heard, (std::vector<std::string>{"self-removing: first", "added: second"}));
  EXPECT_EQ(_lines.size(), 3u);
}

TEST_F(EngineLogTest, FileSinkWritesTheLogFile) {
  ScopedTempDir dir;
  EngineLog::Info("before the file");
  EngineLog::OpenFile(dir.path());
  EngineLog::Warning("written to file");
  EngineLog::Exception("broken routine", "frame 1\nframe 2");
  EngineLog::CloseFile();
  EngineLog::Info("after the file");

  std::ifstream stream(dir.path() / "logs" / "gymkeeper.log");
  ASSERT_TRUE(stream) << "no log file";
  const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("[warning] written to file"), std::string::npos) << text;
  // An exception is filed under the error level, with its trace on the lines after the message.
  EXPECT_NE(text.find("[error] broken routine\nframe 1\nframe 2"), std::string::npos) << text;
  EXPECT_EQ(text.find("before the file"), std::string::npos) << text;
  EXPECT_EQ(text.find("after the file"), std::string::npos) << text;
}

// Each run appends to the log until it passes its size; then it moves aside and only a few old ones stay,
// however large a log the data dir held.
TEST_F(EngineLogTest, ALogPastItsSizeMovesAsideAndOnlyAFewOldOnesAreKept) {
  ScopedTempDir dir;
  const auto logs = dir.path() / "logs";
  const auto current = logs / "gymkeeper.log";
  EngineLog::OpenFile(dir.path());
  EngineLog::Info("run 0");
  EngineLog::CloseFile();
  // Each pass pads the log to 104857600 bytes, so the next OpenFile finds it too large and starts
  // a new one. Padding only extends the file, so its first line stays readable.
  for (int run = 1; run <= 5; ++run) {
    // The run before left 100 MB of log (a sparse file: no disk is spent on it).
    std::filesystem::resize_file(current, 100 << 20);
    EngineLog::OpenFile(dir.path());
    EngineLog::Info("run " + std::to_string(run));
    EngineLog::CloseFile();
  }
  // How each file begins: which run wrote it.
  auto firstLine = [&logs](const char* name) {
    std::ifstream stream(logs / name);
    std::string line;
    std::getline(stream, line);
    // Drops the prefix up to the first ']' and the character after it, leaving text such as "run
    // 5".
    return line.substr(line.find(']') + 2);
  };
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(logs))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  // Six runs wrote six files, but only four remain: the current one and three old ones, so runs 0
  // and 1 are gone.
  EXPECT_EQ(names, (std::vector<std::string>{"gymkeeper.1.log", "gymkeeper.2.log", "gymkeeper.3.log",
                                             "gymkeeper.log"}));
  // The current file holds just the line of run 5, without any of the padding.
  EXPECT_LT(std::filesystem::file_size(current), 100u);
  EXPECT_EQ(firstLine("gymkeeper.log"), "run 5");
  EXPECT_EQ(firstLine("gymkeeper.1.log"), "run 4");
  EXPECT_EQ(firstLine("gymkeeper.3.log"), "run 2");

  // Short runs share one file.
  EngineLog::OpenFile(dir.path());
  EngineLog::Info("run 6");
  EngineLog::CloseFile();
  // Run 6 was appended, so the file still begins with run 5 and nothing moved to the numbered
  // names.
  EXPECT_EQ(firstLine("gymkeeper.log"), "run 5");
  EXPECT_EQ(firstLine("gymkeeper.1.log"), "run 4");
}

}  // namespace
}  // namespace engine
