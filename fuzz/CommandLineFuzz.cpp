// The command line, one argument per NUL-separated piece: a bad one is a usage error, nothing else.
#include <vector>

#include "FuzzInput.h"
#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz::Text(data, size);
  std::vector<std::string> args;
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find('\0', start), text.size());
    args.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  try {
    const app::Options options = app::ParseCommandLine(args);
    // Whatever passes is within the ranges the run loop relies on.
    if (options.dt && !(*options.dt > 0.0f && *options.dt <= 1.0f)) __builtin_trap();
    if (options.seconds && !(*options.seconds > 0.0 && *options.seconds <= 1.0e7)) __builtin_trap();
    if (options.frames && *options.frames < 1) __builtin_trap();
  } catch (const app::UsageError&) {
  }
  return 0;
}
