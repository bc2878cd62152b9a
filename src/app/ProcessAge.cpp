/*
 * Works out the age of the process by subtracting its start from the time since boot. Parsing and
 * arithmetic are kept apart from the system calls, so both can be run on made-up values.
 */
#include "app/ProcessAge.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <string>

namespace app {

namespace {
// The fields after the command name start with the state, field 3; the start time is field 22.
constexpr int kFieldsFromStateToStart = 22 - 3;
}  // namespace

std::optional<uint64_t> ProcessAge::StartTicks(std::string_view statLine) {
  const size_t nameEnd = statLine.rfind(')');
  if (nameEnd == std::string_view::npos) return std::nullopt;
  std::string_view rest = statLine.substr(nameEnd + 1);
  // Pass 0 stands on the state, field 3, so pass 19 stands on field 22; the passes before it only
  // skip their field.
  for (int field = 0; field <= kFieldsFromStateToStart; ++field) {
    const size_t begin = rest.find_first_not_of(' ');
    if (begin == std::string_view::npos) return std::nullopt;
    rest.remove_prefix(begin);
    // find returns npos when the field ends the text; min turns that into the length that is left.
    const size_t end = std::min(rest.find(' '), rest.size());
    if (field == kFieldsFromStateToStart) {
      uint64_t ticks = 0;
      const std::string_view text = rest.substr(0, end);
      const auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
      if (error != std::errc() || last != text.data() + text.size()) return std::nullopt;
      return ticks;
    }
    rest.remove_prefix(end);
  }
  return std::nullopt;
}

// 250 ticks at 100 per second are 2500 ms; with the boot clock at 3,000,000,000 ns, or 3000 ms,
// the age is 500 ms.
double ProcessAge::Milliseconds(uint64_t startTicks, int64_t ticksPerSecond, int64_t bootNanoseconds) {
  const double startMs = static_cast<double>(startTicks) * 1000.0 / static_cast<double>(ticksPerSecond);
  return static_cast<double>(bootNanoseconds) / 1e6 - startMs;
}

std::optional<double> ProcessAge::MillisecondsNow() {
  std::ifstream file("/proc/self/stat");
  const std::string line((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const std::optional<uint64_t> ticks = StartTicks(line);
  const long ticksPerSecond = sysconf(_SC_CLK_TCK);
  timespec now{};
  // A file that could not be read gives an empty line, for which StartTicks returns nullopt, so it
  // needs no check of its own.
  if (!ticks || ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return std::nullopt;
  return Milliseconds(*ticks, ticksPerSecond,
                      static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + static_cast<int64_t>(now.tv_nsec));
}

}  // namespace app
