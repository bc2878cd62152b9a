/*
 * Checks how the query of a page's address becomes the argument list that the command-line parser
 * reads. FromQuery splits and decodes the query and refuses names the page does not take;
 * ParseCommandLine then turns the arguments into options. Refusals from either step arrive as
 * UsageError.
 */
#include "app/BrowserFlags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace app {
namespace {

using Args = std::vector<std::string>;

// The leading question mark is optional and empty parts between ampersands are dropped. %35
// decodes to 5, and a name with an equals sign but nothing after it still yields two arguments,
// the second one empty.
TEST(BrowserFlagsTest, TheAddressParametersAreTheCommandLinesFlags) {
  const struct {
    const char* query;
    Args args;
  } cases[] = {
      {"", {}},
      {"?", {}},
      {"?autoplay&seed=5", {"--autoplay", "--seed", "5"}},
      {"seconds=2.5&&frames=100", {"--seconds", "2.5", "--frames", "100"}},
      {"?seed=%35", {"--seed", "5"}},
      {"?seed=", {"--seed", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(BrowserFlags::FromQuery(c.query), c.args) << c.query;
}

TEST(BrowserFlagsTest, ParametersAPageHasNoUseForAreRefusedByName) {
  const struct {
    const char* query;
    const char* message;
  } cases[] = {
      {"?dt=0.1", "the page does not take 'dt'"},
      {"?autoplay&window-size=540x960", "the page does not take 'window-size'"},
      {"?data-dir=/tmp", "the page does not take 'data-dir'"},
      {"?headless", "the page does not take 'headless'"},
      {"?autoplay=1", "'autoplay' takes no value"},
  };
  for (const auto& c : cases) {
    try {
      BrowserFlags::FromQuery(c.query);
      // Reached only when nothing was thrown; without it, a query wrongly accepted would pass the
      // case.
      ADD_FAILURE() << c.query << " was taken";
    } catch (const UsageError& e) {
      EXPECT_EQ(std::string(e.what()), c.message) << c.query;
    }
  }
}

// The values go through the command line's own checks, as they would typed in a terminal.
TEST(BrowserFlagsTest, ValuesAreCheckedAsOnTheCommandLine) {
  const Options options = ParseCommandLine(BrowserFlags::FromQuery("?autoplay&seed=5&frames=100"));
  EXPECT_TRUE(options.autoplay);
  EXPECT_EQ(options.seed, 5u);
  EXPECT_EQ(options.frames, 100);
  EXPECT_THROW(ParseCommandLine(BrowserFlags::FromQuery("?seed=five")), UsageError);
  EXPECT_THROW(ParseCommandLine(BrowserFlags::FromQuery("?frames=0")), UsageError);
}

}  // namespace
}  // namespace app
