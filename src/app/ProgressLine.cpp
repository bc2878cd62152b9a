/*
 * Keeps one status line current on a terminal, drawn from the live game's state after frames and
 * closed by Finish at the end of the run.
 */
#include "app/ProgressLine.h"

#include <unistd.h>

#include <cmath>

#include "game/flow/StateDump.h"

namespace app {

namespace {
constexpr std::chrono::milliseconds kRedrawEvery{200};
}

// A null _out marks an output that is no terminal; AfterFrame then returns before it takes a state
// dump.
ProgressLine::ProgressLine(std::FILE* out) : _out(isatty(fileno(out)) ? out : nullptr) {}

std::string ProgressLine::Text(double seconds, const nlohmann::ordered_json& dump) {
  // 725.9 seconds floor to 725 and print as 12:05. Keys the dump lacks print as 0.
  const long whole = static_cast<long>(std::floor(seconds));
  char text[160];
  std::snprintf(text, sizeof text, "%ld:%02ld gym %d level %d progress %d cash %d", whole / 60, whole % 60,
                dump.value("hotel", 0), dump.value("level", 0), dump.value("progress", 0),
                dump.value("cash", 0));
  return text;
}

void ProgressLine::AfterFrame(double seconds) {
  if (_out == nullptr) return;
  const auto now = std::chrono::steady_clock::now();
  // _drawn lets the first frame through, when _lastDrawn holds no real time yet.
  if (_drawn && now - _lastDrawn < kRedrawEvery) return;
  _lastDrawn = now;
  _drawn = true;
  // Back to the line's start, the text, then clear what a longer line left behind.
  std::fprintf(_out, "\r%s\033[K", Text(seconds, Game::StateDump::OfLiveGame().root()).c_str());
  std::fflush(_out);
}

void ProgressLine::Finish() {
  if (_out != nullptr && _drawn) std::fputc('\n', _out);
}

}  // namespace app
