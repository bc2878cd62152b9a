#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace app {

// How long this process has been running, counted from the kernel's record of its start (the start time in
// /proc/self/stat against CLOCK_BOOTTIME), so the figure includes what happens before main: exec, loading
// the shared libraries and the static initialisers, which a clock read in main would miss. The kernel
// keeps that start in clock ticks (10 ms on most systems) and rounds it down, so the age is counted from the
// start of the tick the process began in: up to one tick more than the truth, never less.
class ProcessAge {
 public:
  // The start time (field 22) of a /proc/<pid>/stat line, in clock ticks since boot; nullopt when the line
  // does not read as one. The command name (field 2) is read past its last ')', as it may hold spaces and
  // parentheses itself.
  static std::optional<uint64_t> StartTicks(std::string_view statLine);
  // The milliseconds from a start in clock ticks to a boot-clock time in nanoseconds.
  static double Milliseconds(uint64_t startTicks, int64_t ticksPerSecond, int64_t bootNanoseconds);
  // This process's age now in milliseconds; nullopt where the system does not tell its start.
  static std::optional<double> MillisecondsNow();
};

}  // namespace app
