#pragma once

#include <cstdint>
#include <locale>
#include <string>

namespace Game {

class MathUtil {
 public:
  // The short cash text of price labels and the cash counter: 999, 45.6k, 1.23m, -1.5k. The decimal
  // separator is the user's.
  static std::string NiceCash(int32_t cash);
  // The same with the decimal separator of the given locale.
  static std::string NiceCash(int32_t cash, const std::locale& locale);
};

}  // namespace Game
