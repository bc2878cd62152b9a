// Included first in every file of the browser build. Debian's emscripten 3.1.6 ships libc++ 13, which lacks
// a few C++20 library pieces the game uses; each is filled here only while the library does not have it,
// so a newer emscripten drops these by itself.
#pragma once

#ifdef __cplusplus
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>
// libstdc++ brings these in with <string> and <map>; files of the game that use them without including
// them compile on the desktop, and so they are here too.
#include <vector>

#if !defined(__cpp_lib_ranges)
namespace std::ranges {

// ranges::find over a whole range, as the game's constants look up a device id.
struct find_fn {
  template <class Range, class Value>
  constexpr auto operator()(Range&& range, const Value& value) const {
    return std::find(std::begin(range), std::end(range), value);
  }
};
inline constexpr find_fn find{};

}  // namespace std::ranges
#endif

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif

// libc++ 13 converts integers only; the game formats floats (cash, state dumps) with to_chars. musl's
// printf prints the exact decimal value of a double, which gives both forms the game uses.
#if _LIBCPP_VERSION < 14000
namespace std {
namespace libcxx_gaps {

inline to_chars_result Copied(char* first, char* last, const char* text, size_t length) {
  if (static_cast<size_t>(last - first) < length) return {last, errc::value_too_large};
  std::memcpy(first, text, length);
  return {first + length, errc()};
}

}  // namespace libcxx_gaps

inline to_chars_result to_chars(char* first, char* last, float value, chars_format format, int precision) {
  char text[512];
  const char* pattern = format == chars_format::fixed        ? "%.*f"
                        : format == chars_format::scientific ? "%.*e"
                                                             : "%.*g";
  const int length = std::snprintf(text, sizeof text, pattern, precision, static_cast<double>(value));
  if (length < 0 || static_cast<size_t>(length) >= sizeof text) return {last, errc::value_too_large};
  return libcxx_gaps::Copied(first, last, text, static_cast<size_t>(length));
}

// The shortest text that reads back as the same float, fixed or scientific, whichever is shorter (fixed
// on a tie), as C++17 asks.
inline to_chars_result to_chars(char* first, char* last, float value) {
  if (std::isnan(value) || std::isinf(value) || value == 0.0f) {
    const char* text = std::isnan(value)   ? (std::signbit(value) ? "-nan" : "nan")
                       : std::isinf(value) ? (value < 0 ? "-inf" : "inf")
                                           : (std::signbit(value) ? "-0" : "0");
    return libcxx_gaps::Copied(first, last, text, std::strlen(text));
  }
  char scientific[32];
  for (int precision = 0; precision < 9; ++precision) {
    std::snprintf(scientific, sizeof scientific, "%.*e", precision, static_cast<double>(value));
    if (std::strtof(scientific, nullptr) == value) break;
  }
  const std::string sci = scientific;
  const bool negative = sci[0] == '-';
  const size_t e = sci.find('e');
  std::string digits;
  for (size_t i = negative ? 1 : 0; i < e; ++i)
    if (sci[i] != '.') digits += sci[i];
  const int exponent = std::atoi(sci.c_str() + e + 1);
  std::string fixed = negative ? "-" : "";
  const int count = static_cast<int>(digits.size());
  if (exponent >= 0) {
    if (count <= exponent + 1) {
      fixed += digits + std::string(static_cast<size_t>(exponent + 1 - count), '0');
    } else {
      fixed += digits.substr(0, static_cast<size_t>(exponent + 1)) + "." +
               digits.substr(static_cast<size_t>(exponent + 1));
    }
  } else {
    fixed += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  }
  const std::string& shortest = fixed.size() <= sci.size() ? fixed : sci;
  return libcxx_gaps::Copied(first, last, shortest.data(), shortest.size());
}

// Reads a float or double as the command line gives it: no leading space or plus sign, no hexadecimal.
template <class T>
requires std::is_floating_point_v<T> from_chars_result from_chars(const char* first, const char* last,
                                                                  T& value) {
  if (first == last || *first == '+' || std::isspace(static_cast<unsigned char>(*first)))
    return {first, errc::invalid_argument};
  const std::string text(first, last);
  if (text.find_first_of("xX") != std::string::npos) return {first, errc::invalid_argument};
  char* end = nullptr;
  errno = 0;
  const T read = static_cast<T>(std::strtod(text.c_str(), &end));
  if (end == text.c_str()) return {first, errc::invalid_argument};
  const char* stop = first + (end - text.c_str());
  if (errno == ERANGE) return {stop, errc::result_out_of_range};
  value = read;
  return {stop, errc()};
}

}  // namespace std
#endif
#endif
