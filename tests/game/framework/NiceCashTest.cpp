/*
 * Checks how whole amounts are shortened to k, m and b texts, with the decimal separator taken
 * from a locale. Thousands get one decimal, millions and billions two.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <locale>
#include <string>

#include "game/framework/MathUtil.h"

namespace {

using Game::MathUtil;

struct Case {
  int32_t cash;
  const char* text;
};

TEST(NiceCash, FormatsAmountsWithTheirSuffix) {
  // The suffix is chosen before rounding: 999999 is still in the thousands, and 999.999 to one
  // decimal gives 1000.0k, not 1.00m.
  const Case cases[] = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {-999, "-999"},
      {1000, "1.0k"},
      {45600, "45.6k"},
      {1250, "1.3k"},  // a tie rounds away from zero
      {-1500, "-1.5k"},
      {999999, "1000.0k"},
      {-999999, "-1000.0k"},
      {1234567, "1.23m"},
      {999999935, "1000.00m"},  // its float is still below a billion
      {999999968, "1.00b"},     // its float is a billion
      {INT32_MAX, "2.15b"},
      {INT32_MIN, "-2.15b"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MathUtil::NiceCash(c.cash, std::locale::classic()), c.text) << c.cash;
  }
}

struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST(NiceCash, UsesTheLocaleDecimalSeparator) {
  // The locale takes ownership of the new facet and deletes it, so there is no delete here.
  const std::locale comma(std::locale::classic(), new CommaDecimals);
  EXPECT_EQ(MathUtil::NiceCash(45600, comma), "45,6k");
  EXPECT_EQ(MathUtil::NiceCash(-1234567, comma), "-1,23m");
  EXPECT_EQ(MathUtil::NiceCash(999, comma), "999");
  // Without a locale argument, the one set in the user's environment is used.
  EXPECT_EQ(MathUtil::NiceCash(45600), MathUtil::NiceCash(45600, std::locale("")));
}

}  // namespace
