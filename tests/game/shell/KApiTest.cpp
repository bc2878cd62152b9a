/*
 * Registers commands by name in KApi, executes them and checks results and warnings. Arguments
 * after the name are read in pairs of key and value and reach the handler as one table, and what
 * it returns comes back as std::any. The registry and the log switch are static and outlive a
 * test, so the fixture's destructor puts both back.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>

#include "game/shell/KApi.h"
#include "support/LogCapture.h"

namespace {

class KApiTest : public testing::Test {
 protected:
  ~KApiTest() override {
    KApi::RemoveCommand("Greet");
    KApi::enableLog = true;
  }
  testing_support::LogCapture log;
};

TEST_F(KApiTest, ExecutePassesPairsAsATableAndReturnsTheResult) {
  KApi::RegisterCommand("Greet", [](const KApi::Data& data) -> std::any {
    // Text() turns the string and the integer into plain text, while std::to_string prints a float
    // with six decimals, hence 0.500000.
    return KApi::Text(data.at("name")) + " x" + KApi::Text(data.at("times")) + " " +
           std::to_string(std::any_cast<float>(data.at("volume")));
  });
  const std::any result = KApi::Execute("Greet", "name", "Rita", "times", 3, "volume", 0.5f);
  EXPECT_EQ(std::any_cast<std::string>(result), "Rita x3 0.500000");
  // A key without its value throws to the caller, unlike an exception inside a handler, which is
  // turned into a warning.
  EXPECT_THROW(KApi::Execute("Greet", "name"), std::invalid_argument);
  EXPECT_TRUE(log.warnings.empty());
}

TEST_F(KApiTest, RegistrationKeepsTheFirstCommandUnlessRewritten) {
  auto answer = [](int value) { return [value](const KApi::Data&) -> std::any { return value; }; };
  KApi::RegisterCommand("Greet", answer(1));
  KApi::RegisterCommand("Greet", answer(2));
  EXPECT_EQ(std::any_cast<int>(KApi::Execute("Greet")), 1);
  // With the third argument true the command is replaced silently: the log below holds two
  // warnings, for the second registration and for the null command.
  KApi::RegisterCommand("Greet", answer(3), true);
  EXPECT_EQ(std::any_cast<int>(KApi::Execute("Greet")), 3);
  KApi::RegisterCommand("Greet", KApi::Command());
  EXPECT_EQ(log.warnings, (std::vector<std::string>{"CommandId Greet registered before!",
                                                    "Can not register a null cmd, commandId = Greet"}));
  KApi::RemoveCommand("Greet");
  EXPECT_FALSE(KApi::GetCommand("Greet"));
}

TEST_F(KApiTest, MissingAndThrowingCommandsWarnAndGiveNothing) {
  KApi::RegisterCommand("Greet", [](const KApi::Data& data) -> std::any { return data.at("name"); });
  EXPECT_FALSE(KApi::Execute("Wave").has_value());
  EXPECT_FALSE(KApi::Execute("Greet", "nick", "Rita").has_value());  // the handler throws out_of_range
  ASSERT_EQ(log.warnings.size(), 2u);
  EXPECT_EQ(log.warnings[0], "KApi command not found <Wave>");
  // Compares the beginning alone, since the rest is the exception's own text, which differs
  // between standard libraries.
  EXPECT_EQ(log.warnings[1].rfind("Exception when executing command Greet \n ", 0), 0u) << log.warnings[1];

  KApi::enableLog = false;
  // The missing command still does not throw; with the log off it just leaves no third warning.
  KApi::Execute("Wave");
  EXPECT_EQ(log.warnings.size(), 2u);
}

}  // namespace
