#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/input/InputReplay.h"
#include "game/flow/GameModel.h"
#include "support/GameBinary.h"

namespace {

// Inputs the fuzz targets found crashing a reader (tests/fixtures/fuzz); each reader must now refuse its
// input with its own error, whose whole message is given.
struct Finding {
  const char* fixture;
  std::function<void(const std::string&)> read;
  std::string message;
};

void PrintTo(const Finding& finding, std::ostream* out) {
  *out << finding.fixture;
}

class FuzzFinding : public testing::TestWithParam<Finding> {};

TEST_P(FuzzFinding, IsRefusedByItsReader) {
  const std::string text = testing_support::ReadBytes(std::filesystem::path(GYMKEEPER_TEST_FIXTURES_DIR) /
                                                      "fuzz" / GetParam().fixture);
  ASSERT_FALSE(text.empty());
  try {
    GetParam().read(text);
    ADD_FAILURE() << "accepted";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, FuzzFinding,
    testing::Values(
        // A number too large for a double escaped the JSON reader as the parser's own exception type.
        Finding{"model-record-number-overflow",
                [](const std::string& text) { Game::GameModel::FromRecord(text); },
                "not valid JSON: malformed JSON: [json.exception.out_of_range.406] number overflow parsing "
                "'1e400'"},
        Finding{
            "replay-number-overflow",
            [](const std::string& text) { engine::InputReplay::Parse(text, "walk.jsonl"); },
            "walk.jsonl:1: not valid JSON (malformed JSON: [json.exception.out_of_range.406] number overflow "
            "parsing '1e400')"}),
    [](const testing::TestParamInfo<Finding>& param) {
      std::string name = param.param.fixture;
      for (char& c : name)
        if (c == '-') c = '_';
      return name;
    });

}  // namespace
