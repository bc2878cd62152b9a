#include "game/framework/MathUtil.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace Game {

namespace {

constexpr std::array<const char*, 4> kSuffixes = {"", "k", "m", "b"};
constexpr std::array<float, 4> kScales = {1.0f, 1e3f, 1e6f, 1e9f};

int32_t DecimalDigits(int64_t value) {
  int32_t digits = 1;
  while (value >= 10) {
    value /= 10;
    ++digits;
  }
  return digits;
}

// The locale of the user's environment; the classic one if the environment names none we have.
const std::locale& UserLocale() {
  static const std::locale locale = [] {
    try {
      return std::locale("");
    } catch (const std::runtime_error&) {
      return std::locale::classic();
    }
  }();
  return locale;
}

// |value| with exactly `decimals` decimals, rounding the float's exact value half away from zero
// (so 1250 cash reads 1.3k, as a player expects).
std::string Fixed(float value, int decimals, char separator) {
  // 40 decimals hold the exact binary value of every float at or above 2^-16, far below what reaches us.
  std::array<char, 96> buffer{};
  auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                    std::chars_format::fixed, 40);
  if (error != std::errc()) throw std::logic_error("MathUtil: cannot format cash");
  std::string exact(buffer.data(), end);
  const size_t point = exact.find('.');
  std::string digits = exact.substr(0, point) + exact.substr(point + 1, static_cast<size_t>(decimals));
  const bool roundUp = exact[point + 1 + static_cast<size_t>(decimals)] >= '5';
  if (roundUp) {
    size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      digits.insert(digits.begin(), '1');
    } else {
      ++digits[i - 1];
    }
  }
  const size_t integerDigits = digits.size() - static_cast<size_t>(decimals);
  return digits.substr(0, integerDigits) + separator + digits.substr(integerDigits);
}

std::string Shortest(float value) {
  std::array<char, 32> buffer{};
  auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  if (error != std::errc()) throw std::logic_error("MathUtil: cannot format cash");
  return std::string(buffer.data(), end);
}

}  // namespace

std::string MathUtil::NiceCash(int32_t cash) {
  return NiceCash(cash, UserLocale());
}

std::string MathUtil::NiceCash(int32_t cash, const std::locale& locale) {
  if (cash == 0) return "0";
  const int64_t absolute = std::llabs(static_cast<int64_t>(cash));
  const int32_t digits = DecimalDigits(absolute);
  // The suffix comes from the amount as a float (just below a billion it may already be one), its
  // logarithm taken in double so that every other amount keeps the suffix of its digits.
  const float absoluteAsFloat = static_cast<float>(absolute);
  const auto n = static_cast<size_t>(std::log10(static_cast<double>(absoluteAsFloat)) / 3.0);
  const float value = static_cast<float>(cash) / kScales[n];
  if (digits <= 3) return Shortest(value) + kSuffixes[n];
  const char separator = std::use_facet<std::numpunct<char>>(locale).decimal_point();
  const std::string sign = value < 0.0f ? "-" : "";
  return sign + Fixed(value, digits <= 6 ? 1 : 2, separator) + kSuffixes[n];
}

}  // namespace Game
